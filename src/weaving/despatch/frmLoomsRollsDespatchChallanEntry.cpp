/*
 * Adds the yarn, weight, lot and count fields to a challan form whose common part comes from
 * ChallanFlat. The constructor describes the challan to ChallanFlat, puts its own boxes into the
 * grid and wires both to the shared record entry form. The overrides for clearing, loading,
 * checking and saving each call the common part first and then treat the fields here. The tables
 * at the end bring a picked party or yarn back into the loaded form and link the register's online
 * edit to FindRecord.
 */
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntry.h"

#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanEntryReport.h"
#include "weaving/despatch/frmLoomsRollsDespatchChallanPrinting.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("Rolls Despacth Challan Entry");

} // namespace

frmLoomsRollsDespatchChallanEntry::frmLoomsRollsDespatchChallanEntry()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Rolls Despatch Challan Entry");
    options.Title = Title;
    options.Table = QStringLiteral("tbl_LoomsRollsDespChlEntry");
    options.PartyList = QStringLiteral("LoomsRollsDespChlEntryPartyName");
    // This and the next two callbacks capture nothing and fetch the other form when they run, so
    // neither the printing form nor the register is needed while this form is built.
    options.PrintChallan = [](const QString& srNo) {
        frmLoomsRollsDespatchChallanPrinting::Get().Printing().Print(srNo);
    };
    options.ShowRegister = [] {
        auto& report = frmLoomsRollsDespatchChallanEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    options.UnloadPrinting = [] {
        // Asked first, so that the printing form is not fetched merely to be unloaded.
        if (frmLoomsRollsDespatchChallanPrinting::IsLoaded())
            frmLoomsRollsDespatchChallanPrinting::Get().UnloadWithoutAsking();
    };
    // Must exist before the fields below, which are laid into its grid from row 3 on.
    flat_ = new ChallanFlat(*this, options);

    QGridLayout* fields = flat_->Fields;
    txtItemCodeForYarn = Named<QLineEdit>(this, QStringLiteral("txtItemCodeForYarn"));
    // The hidden code is what gets saved and the name is what the user sees. LoadFields and
    // YarnPicked set the two together; the name box is disabled so that typing cannot part them.
    txtItemCodeForYarn->setVisible(false);
    txtItemNameForYarn = Named<QLineEdit>(this, QStringLiteral("txtItemNameForYarn"));
    txtItemNameForYarn->setEnabled(false);
    cmdGetItemNameForYarn = Named<QPushButton>(this, QStringLiteral("cmdGetItemNameForYarn"));
    cmdGetItemNameForYarn->setText(QStringLiteral("..."));
    cmdGetItemNameForYarn->setAutoDefault(true);
    fields->addWidget(new QLabel(QStringLiteral("Yarn :"), this), 3, 0);
    fields->addWidget(txtItemNameForYarn, 3, 1, 1, 3);
    fields->addWidget(cmdGetItemNameForYarn, 3, 4);
    // Holds the addresses of the member pointers, so that the loop can assign them. The names
    // array must keep the same order, since the two are matched by index.
    const std::pair<QLineEdit**, const char*> boxes[] = {
        {&txtGWt, "Gross Wt. :"}, {&txtTWt, "Tare Wt. :"}, {&txtNetWt, "Net Wt. :"},
        {&txtLotNo, "Lot No. :"}, {&txtCages, "Cages :"},  {&txtRolls, "Rolls :"}};
    const char* names[] = {"txtGWt", "txtTWt", "txtNetWt", "txtLotNo", "txtCages", "txtRolls"};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = Named<QLineEdit>(this, QString::fromLatin1(names[i]));
        *boxes[i].first = box;
        // Two boxes go on each row. Index 3, the lot number, lands in row 5 with its caption in
        // column 2 and its box in column 3; index 4, the cages, starts row 6 at column 0.
        fields->addWidget(new QLabel(QString::fromLatin1(boxes[i].second), this), 4 + i / 2,
                          (i % 2) * 2);
        fields->addWidget(box, 4 + i / 2, (i % 2) * 2 + 1);
        // Index 3 is the lot number, which is text; the other five hold numbers and are aligned
        // right.
        if (i != 3)
            box->setAlignment(Qt::AlignRight);
    }

    // Made once all the boxes exist: the wiring below passes the member pointers by value, and the
    // loop above is what fills them.
    RecordEntryForm& record = MakeRecord(flat_->RecordOptions(), flat_->txtSrNo);
    flat_->Attach(record);
    // The weight and count boxes take their focus colour with their wiring.
    record.HighlightOnFocus({cmdGetItemNameForYarn, txtLotNo});
    flat_->WireWeights(txtGWt, txtTWt, txtNetWt);
    flat_->WireCount(txtCages);
    flat_->WireCount(txtRolls);
    // Given before the frame's Enter order, so that these take Enter first.
    // Enter on the date goes to the party.
    On(flat_->dtChallanDt).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 13) {
            // Uses up the key, so that the Enter order set below does not also act on it.
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(flat_->cmdGetPartyName);
        }
    });
    flat_->EnterOrder({flat_->txtChallanNo, flat_->dtChallanDt});
    // The chain is split because the lists carry the focus in between: Enter on the date goes to
    // the party button, PartyPicked moves on to the yarn button, and YarnPicked moves on to the
    // gross weight, where this second chain starts.
    flat_->EnterOrder({txtGWt, txtTWt, txtNetWt, txtLotNo, txtCages, txtRolls});
    On(cmdGetItemNameForYarn).Click([] {
        // Names the list to open and must be set before the help is shown. The same text is a key
        // in rollsDespatchHandBacks, and a change to one without the other would lose the way back
        // to YarnPicked.
        HelpListKey = QStringLiteral("LoomsRollsDespChlEntryItemNameForYarn");
        // ShowHelp returns a callable that may be unset, so it is tested before it is called.
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
}

void frmLoomsRollsDespatchChallanEntry::Form_QueryUnload(int& Cancel)
{
    // The base goes first, so that its say on Cancel is settled before the common part is told.
    RecordEntryFormOf::Form_QueryUnload(Cancel);
    flat_->Form_QueryUnloaded();
}

void frmLoomsRollsDespatchChallanEntry::ClearFields()
{
    flat_->ClearChallanFields();
    for (QLineEdit* box : {txtItemCodeForYarn, txtItemNameForYarn, txtGWt, txtTWt, txtNetWt,
                           txtLotNo, txtCages, txtRolls})
        box->clear();
}

void frmLoomsRollsDespatchChallanEntry::LoadFields(const QVariantMap& row)
{
    flat_->LoadChallanFields(row);
    const QString yarn = PlainText(row.value(QStringLiteral("ItemCodeForYarn")));
    txtItemCodeForYarn->setText(yarn);
    // The name is read from the item master by code, not from the challan row, so an item renamed
    // later shows its present name. A code that is empty or not a number is looked up as 0.
    txtItemNameForYarn->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_ItemMaster WHERE Code = ?"),
        {yarn.toLongLong()})));
    auto number = [&row](const char* column, int decimals) {
        return FormatNumber(row.value(QString::fromLatin1(column)).toDouble(), decimals);
    };
    txtGWt->setText(number("GWt", 3));
    txtTWt->setText(number("TWt", 3));
    txtNetWt->setText(number("NetWt", 3));
    txtLotNo->setText(PlainText(row.value(QStringLiteral("LotNo"))));
    txtCages->setText(number("Cages", 0));
    txtRolls->setText(number("Rolls", 0));
}

// Each check adds its line to the same message and none stops the others, so all faults in the
// entry are reported together.
void frmLoomsRollsDespatchChallanEntry::ValidateFields(const QVariant& key, QString& message)
{
    flat_->CheckChallanNo(message);
    flat_->CheckParty(message);
    if (txtItemNameForYarn->text().trimmed().isEmpty())
        message += QStringLiteral("Yarn Not Entered...") + MsgLineBreak;
    const double net = LeadingValue(txtNetWt->text());
    // At most one of these two lines is added: a net weight of 0 gets the first, one of -2 the
    // second. The gross and tare weights are not tested here.
    if (net == 0)
        message += QStringLiteral("Net Wt. Not Entered...") + MsgLineBreak;
    else if (net < 0)
        message += QStringLiteral("Net Wt. Cannot Be Less Than Zero...") + MsgLineBreak;
    flat_->CheckUnique(key, message);
}

ColumnValues frmLoomsRollsDespatchChallanEntry::SaveColumns()
{
    // The common columns come first and this form's own follow. Remarks is added here too,
    // although its box belongs to the common part.
    ColumnValues columns = flat_->ChallanColumns();
    // Rounded to the three decimals LoadFields shows, so what is stored agrees with what is read
    // back: 12.3456 is saved as 12.346.
    auto weight = [](QLineEdit* box) { return RoundAsFormatted(LeadingValue(box->text()), 3); };
    // The code and the two counts are cast to whole numbers, which cuts a fraction off and does
    // not round it: 4.7 cages would be stored as 4.
    columns << QPair<QString, QVariant>{QStringLiteral("ItemCodeForYarn"),
                                        qlonglong(LeadingValue(txtItemCodeForYarn->text()))}
            << QPair<QString, QVariant>{QStringLiteral("GWt"), weight(txtGWt)}
            << QPair<QString, QVariant>{QStringLiteral("TWt"), weight(txtTWt)}
            << QPair<QString, QVariant>{QStringLiteral("NetWt"), weight(txtNetWt)}
            << QPair<QString, QVariant>{QStringLiteral("LotNo"), txtLotNo->text().trimmed()}
            << QPair<QString, QVariant>{QStringLiteral("Cages"),
                                        qlonglong(LeadingValue(txtCages->text()))}
            << QPair<QString, QVariant>{QStringLiteral("Rolls"),
                                        qlonglong(LeadingValue(txtRolls->text()))}
            << QPair<QString, QVariant>{QStringLiteral("Remarks"),
                                        flat_->txtRemarks->text().trimmed()};
    return columns;
}

QWidget* frmLoomsRollsDespatchChallanEntry::FirstField()
{
    return flat_->txtChallanNo;
}

void frmLoomsRollsDespatchChallanEntry::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(cmdGetItemNameForYarn);
}

void frmLoomsRollsDespatchChallanEntry::YarnPicked(const QString& code, const QString& name)
{
    txtItemCodeForYarn->setText(code);
    txtItemNameForYarn->setText(name);
    RecordEntryForm::FocusIfUsable(txtGWt);
}

static const LookupHandBackTable rollsDespatchHandBacks{
    {"LoomsRollsDespChlEntryPartyName",
     {.Target = LoadedForm<frmLoomsRollsDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list gives the name in cell 0 and the code in cell 1, while PartyPicked takes
              // the code first, hence the swapped order; the yarn list below works the same way.
              // The cast relies on Target naming this same form class.
              static_cast<frmLoomsRollsDespatchChallanEntry&>(form).PartyPicked(pick.Cell(1),
                                                                                pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsRollsDespChlEntryItemNameForYarn",
     {.Target = LoadedForm<frmLoomsRollsDespatchChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsRollsDespatchChallanEntry&>(form).YarnPicked(pick.Cell(1),
                                                                               pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The key must equal the OnlineEditKey that the register form sets in its options, or the
// register's online edit would not lead to this form.
static const OnLineEditTable rollsDespatchOnLine{
    {"LoomsRollsDespChlEntryReport",
     OpenThen<frmLoomsRollsDespatchChallanEntry>(&frmLoomsRollsDespatchChallanEntry::FindRecord)},
};

static const FormRegistration registration{"frmLoomsRollsDespatchChallanEntry",
                                           HooksOf<frmLoomsRollsDespatchChallanEntry>()};
