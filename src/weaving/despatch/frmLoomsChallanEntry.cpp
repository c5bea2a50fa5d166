// The taka challan entry: its layout, the record it writes and its hand-backs. The takas grid is
// in frmLoomsChallanEntry_lines.cpp.
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/TakaNumbers.h"
#include "weaving/despatch/common/ChallanHeader.h"
#include "weaving/despatch/common/ChallanNumbers.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/frmLoomsChallanPrinting.h"
#include "weaving/despatch/frmLoomsChallanPrintingNew.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString ChallanTitle = QStringLiteral("Challan Entry");
// Two table pairs of the same shape, one for each book. HeaderTable and LineTable choose between
// them, and the statements below take the name from there, so a column added to one pair is needed
// in the other too.
const QString ChallanHeaderTable = QStringLiteral("tbl_LoomsChallanMan");
const QString ChallanLineTable = QStringLiteral("tbl_LoomsChallanTrn");
const QString WithoutStockHeaderTable = QStringLiteral("tbl_LoomsChallanWithOutStkMan");
const QString WithoutStockLineTable = QStringLiteral("tbl_LoomsChallanWithOutStkTrn");
const QString SearchTitle = QStringLiteral("Search Entry");

// The table set here is that of the with-stock book; Form_Load replaces it once the mode is known.
RecordEntryOptions ChallanOptions()
{
    RecordEntryOptions options;
    options.Title = ChallanTitle;
    options.Table = ChallanHeaderTable;
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::WholeTable;
    options.Question = QStringLiteral("Are You Sure?");
    options.Declined = DeclinedDelete::Silent;
    options.Key = KeyRule::NextFromOne;
    options.FirstRecordText = QStringLiteral("You are already on the first record...");
    options.LastRecordText = QStringLiteral("You are already on the last record...");
    options.RecordName = QStringLiteral("Challan");
    options.ChangedMessage = QStringLiteral(
        "This Challan Has Been Changed On Another PC Since It Was Shown. Refresh It And Then "
        "Update...");
    return options;
}

QPushButton* HeaderButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named<QPushButton>(parent, name);
    button->setText(caption);
    // In a Qt dialog an auto-default button can be pressed by Enter. Switched off, Enter stays
    // free for the moves from field to field set up in Wire.
    button->setAutoDefault(false);
    return button;
}

// The text is stored in the header's print columns, and LoadFields and ClearFields tick a box only
// on exactly "YES". A different spelling here would come back unticked.
QString FlagText(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Opens the pick list of that key. The key goes into the shared HelpListKey first, because the
// opener takes no argument; the double call fetches the opener and then runs it. The choice comes
// back through takaChallanHandBacks, under the same key. With no opener set, nothing opens.
void ShowChallanList(const QString& key)
{
    HelpListKey = key;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

} // namespace

frmLoomsChallanEntry::frmLoomsChallanEntry()
{
    // The order matters: Wire connects widgets that BuildLayout creates, and would otherwise work
    // on pointers not yet set.
    BuildLayout();
    Wire();
    WireLines();
}

void frmLoomsChallanEntry::BuildLayout()
{
    SetCaption(ChallanTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 2, 6, 2);
    // The shared header maker creates these boxes; this form keeps pointers to them and places
    // them in its own grid further down.
    const ChallanHeaderBoxes boxes = MakeChallanHeader(this, layout, ChallanTitle);
    txtSrNo = boxes.SrNo;
    txtChallanNo = boxes.ChallanNo;
    dtChallanDt = boxes.ChallanDt;
    txtPartyCode = boxes.PartyCode;
    txtPartyName = boxes.PartyName;
    cmdGetPartyName = boxes.GetParty;
    txtRemarks = boxes.Remarks;

    txtBillNo = Named<QLineEdit>(this, QStringLiteral("txtBillNo"));
    dtBillDt = Named<DTPicker>(this, QStringLiteral("dtBillDt"));
    // Broker, firm and grey each have a code box, kept hidden, beside the name the user sees.
    // SaveColumns stores the broker and firm codes and not the names, so code and name have to be
    // set and cleared together.
    txtBrokerCode = Named<QLineEdit>(this, QStringLiteral("txtBrokerCode"));
    txtBrokerCode->setVisible(false);
    txtBrokerName = Named<QLineEdit>(this, QStringLiteral("txtBrokerName"));
    txtBrokerName->setEnabled(false);
    cmdGetBrokerName =
        HeaderButton(this, QStringLiteral("cmdGetBrokerName"), QStringLiteral("..."));
    cmdClearAgent = HeaderButton(this, QStringLiteral("cmdClearAgent"), QStringLiteral("&Clear"));
    dtRemovalTm = Named<DTPicker>(this, QStringLiteral("dtRemovalTm"));
    dtRemovalTm->SetFormat(dtpTime);
    // The check box makes the time optional: with no time set the value is null, and SaveColumns
    // then stores no removal time.
    dtRemovalTm->SetCheckBox(true);
    txtVehicleNo = Named<QLineEdit>(this, QStringLiteral("txtVehicleNo"));
    txtFirmCode = Named<QLineEdit>(this, QStringLiteral("txtFirmCode"));
    txtFirmCode->setVisible(false);
    txtFirmName = Named<QLineEdit>(this, QStringLiteral("txtFirmName"));
    txtFirmName->setEnabled(false);
    cmdGetFirmName = HeaderButton(this, QStringLiteral("cmdGetFirmName"), QStringLiteral("..."));
    cmdClearFirm = HeaderButton(this, QStringLiteral("cmdClearFirm"), QStringLiteral("&Clear"));
    chkPrnTakaNo = Named<QCheckBox>(this, QStringLiteral("chkPrnTakaNo"));
    chkPrnTakaNo->setText(QStringLiteral("&Taka No."));
    chkPrnDesignNo = Named<QCheckBox>(this, QStringLiteral("chkPrnDesignNo"));
    chkPrnDesignNo->setText(QStringLiteral("&Design No."));
    chkPrnWt = Named<QCheckBox>(this, QStringLiteral("chkPrnWt"));
    chkPrnWt->setText(QStringLiteral("&Taka Wt."));
    cmdChallanPrint =
        HeaderButton(this, QStringLiteral("cmdChallanPrint"), QStringLiteral("&Chl Print"));
    // "C" is also the "&Clear" of the broker, the firm and the transfer path: the letter prints.
    TakesItsLetterFirst(*cmdChallanPrint);
    cmdMakeBill = HeaderButton(this, QStringLiteral("cmdMakeBill"), QStringLiteral("&Make Bill"));

    auto* header = new QGridLayout;
    header->setVerticalSpacing(1);
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    header->addWidget(label("Serial No :"), 0, 0);
    header->addWidget(txtSrNo, 0, 1);
    header->addWidget(label("Challan No. :"), 0, 2);
    header->addWidget(txtChallanNo, 0, 3);
    header->addWidget(label("Challan Dt.:"), 0, 4);
    header->addWidget(dtChallanDt, 0, 5);
    header->addWidget(label("Bill No. :"), 1, 0);
    header->addWidget(txtBillNo, 1, 1);
    header->addWidget(label("Bill Dt.:"), 1, 2);
    header->addWidget(dtBillDt, 1, 3);
    header->addWidget(label("Removal Time :"), 1, 4);
    header->addWidget(dtRemovalTm, 1, 5);
    header->addWidget(label("Party Name :"), 2, 0);
    header->addWidget(txtPartyName, 2, 1, 1, 3);
    header->addWidget(cmdGetPartyName, 2, 4);
    header->addWidget(label("Vehicle No. :"), 3, 4);
    header->addWidget(txtVehicleNo, 3, 5);
    header->addWidget(label("Broker Name :"), 3, 0);
    header->addWidget(txtBrokerName, 3, 1, 1, 2);
    auto* brokerButtons = new QHBoxLayout;
    brokerButtons->addWidget(cmdGetBrokerName);
    brokerButtons->addWidget(cmdClearAgent);
    header->addLayout(brokerButtons, 3, 3);
    header->addWidget(label("Firm Name :"), 4, 0);
    header->addWidget(txtFirmName, 4, 1, 1, 2);
    auto* firmButtons = new QHBoxLayout;
    firmButtons->addWidget(cmdGetFirmName);
    firmButtons->addWidget(cmdClearFirm);
    header->addLayout(firmButtons, 4, 3);
    auto* flags = new QHBoxLayout;
    flags->addWidget(chkPrnTakaNo);
    flags->addWidget(chkPrnDesignNo);
    flags->addWidget(chkPrnWt);
    header->addLayout(flags, 4, 4, 1, 2);
    header->addWidget(label("Remakrs :"), 5, 0);
    header->addWidget(txtRemarks, 5, 1, 1, 5);
    layout->addLayout(header);

    // Places the takas frame between the header and the transfer box.
    BuildLinesFrame(layout);

    auto* transfer = new QGroupBox(QStringLiteral("Transfer Bill To Another Company"), this);
    auto* transferLayout = new QGridLayout(transfer);
    txtTransferToAnotherCmpPath =
        Named<QLineEdit>(transfer, QStringLiteral("txtTransferToAnotherCmpPath"));
    txtGrayCode = Named<QLineEdit>(transfer, QStringLiteral("txtGrayCode"));
    txtGrayCode->setVisible(false);
    txtGrayName = Tinted(Named<QLineEdit>(transfer, QStringLiteral("txtGrayName")));
    txtGrayRate = Named<QLineEdit>(transfer, QStringLiteral("txtGrayRate"));
    cmdGetGrayName =
        HeaderButton(transfer, QStringLiteral("cmdGetGrayName"), QStringLiteral("..."));
    cmdSelectTransferPath =
        HeaderButton(transfer, QStringLiteral("cmdSelectTransferPath"), QStringLiteral("..."));
    cmdClearTransferPath =
        HeaderButton(transfer, QStringLiteral("cmdClearTransferPath"), QStringLiteral("&Clear"));
    cmdTransferUtilityToAnotherCmp = HeaderButton(
        transfer, QStringLiteral("cmdTransferUtilityToAnotherCmp"), QStringLiteral("Make Bill"));
    transferLayout->setContentsMargins(4, 2, 4, 2);
    transferLayout->addWidget(new QLabel(QStringLiteral("Grey :"), transfer), 0, 0);
    transferLayout->addWidget(txtGrayName, 0, 1);
    transferLayout->addWidget(cmdGetGrayName, 0, 2);
    transferLayout->addWidget(new QLabel(QStringLiteral("Rate :"), transfer), 0, 3);
    transferLayout->addWidget(txtGrayRate, 0, 4);
    transferLayout->addWidget(new QLabel(QStringLiteral("To Path :"), transfer), 0, 5);
    transferLayout->addWidget(txtTransferToAnotherCmpPath, 0, 6);
    transferLayout->addWidget(cmdSelectTransferPath, 0, 7);
    transferLayout->addWidget(cmdClearTransferPath, 0, 8);
    transferLayout->addWidget(cmdTransferUtilityToAnotherCmp, 0, 9);
    txtGrayRate->setMaximumWidth(80);
    layout->addWidget(transfer);
    for (QLineEdit* name : {txtPartyName, txtBrokerName, txtFirmName, txtGrayName})
        ShowWholeNames(name);
    for (QPushButton* pick : {cmdGetBrokerName, cmdClearAgent, cmdGetFirmName, cmdClearFirm,
                              cmdGetGrayName, cmdSelectTransferPath, cmdClearTransferPath})
        NarrowToCaption(pick);

    // Ties the record handling to txtSrNo, the box that shows the key. Record() is used from
    // Form_Load on, so this has to happen during construction.
    RecordEntryForm& record = MakeRecord(ChallanOptions(), txtSrNo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(record.ButtonPanel());
    auto* print = new QVBoxLayout;
    print->addWidget(cmdChallanPrint);
    print->addWidget(cmdMakeBill);
    buttons->addLayout(print);
    layout->addLayout(buttons);
    // The list takes the widgets themselves, those of the header and of the takas grid alike, so
    // the call has to come after they have been created.
    record.HighlightOnFocus({txtChallanNo, dtChallanDt, dtRemovalTm, txtVehicleNo, txtTakaPrefix,
                             txtGridTextBox, cmdGetPartyName, cmdGetBrokerName, cmdGetFirmName,
                             cmdGetTakaNo, cmdSelectTakas, cmdTrnDelete, cmdClearAgent});
}

// Connects the header's fields and buttons; the grid's own wiring is in WireLines. Lists are
// opened here by key, and their answers arrive later in the hand-back table at the end.
void frmLoomsChallanEntry::Wire()
{
    // Challan numbers are typed in upper case.
    connect(txtChallanNo, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Setting the text sends the cursor to the end, so its place is kept and restored: with b
        // typed between A and C the cursor stays at 2 instead of jumping to 3. The signal is
        // textEdited, which setText does not raise, so the handler does not call itself.
        const int at = txtChallanNo->cursorPosition();
        txtChallanNo->setText(text.toUpper());
        txtChallanNo->setCursorPosition(at);
    });
    // Unlike textEdited, textChanged is also raised when the program sets the number, so the print
    // and bill buttons follow as records are shown or cleared.
    connect(txtSrNo, &QLineEdit::textChanged, this, [this] { SetBillButtons(); });
    // Enter runs in two chains: challan number, date, party button, taka button; and removal time,
    // vehicle, firm button. The pick lists carry the focus on from their buttons through the
    // hand-backs.
    EnterMovesTo(*this, txtChallanNo, dtChallanDt);
    EnterMovesTo(*this, dtChallanDt, cmdGetPartyName);
    EnterMovesTo(*this, cmdGetPartyName, cmdGetTakaNo);
    EnterMovesTo(*this, dtRemovalTm, txtVehicleNo);
    EnterMovesTo(*this, txtVehicleNo, cmdGetFirmName);
    On(cmdGetPartyName).Click([] { ShowChallanList(QStringLiteral("LoomsChallanParty")); });
    On(cmdGetBrokerName).Click([] { ShowChallanList(QStringLiteral("LoomsChallanBroker")); });
    On(cmdGetFirmName).Click([] { ShowChallanList(QStringLiteral("LoomsChallanEntryFirm")); });
    // The hidden code goes with the name; left behind, it would still be saved although the box
    // looks empty.
    On(cmdClearAgent).Click([this] {
        txtBrokerCode->clear();
        txtBrokerName->clear();
    });
    // An emptied firm code is what SaveColumns turns into a null FirmCode.
    On(cmdClearFirm).Click([this] {
        txtFirmCode->clear();
        txtFirmName->clear();
    });
    On(cmdChallanPrint).Click([this] { PrintChallan(); });
    On(cmdMakeBill).Click([this] { MakeBill(); });
    On(cmdGetGrayName).Click([] { ShowChallanList(QStringLiteral("LoomsChallanGray")); });
    On(cmdClearTransferPath).Click([this] { txtTransferToAnotherCmpPath->clear(); });
    On(cmdSelectTransferPath).Click([] {
        ShowReportForm(QStringLiteral("frmLoomsChallanTransferToAnotherCmp"));
    });
    On(cmdTransferUtilityToAnotherCmp).Click([this] { TransferBill(); });
}

void frmLoomsChallanEntry::Form_Load()
{
    // Read before anything else, since HeaderTable and LineTable depend on it. The match is exact:
    // a mode other than "WithOutStock" opens the with-stock book. The answer is kept in the form,
    // so a later change of the shared mode does not switch the tables under a loaded challan.
    withoutStock_ = ChallanStockMode == QLatin1String("WithOutStock");
    Record().Options().Table = HeaderTable();
    // The challan as shown is its header and its takas: an update of a challan another PC changed
    // since (a taka taken back would be put back) is refused.
    Record().Options().LineTables = {{LineTable(), {QStringLiteral("SrNo")}}};
    // The grid gets its columns before the record handling starts, because ClearFields and
    // LoadFields write into it.
    lines_->GridDimAndTitle();
    Record().Form_Load();
    // Called outright because textChanged is raised only by a real change: a number box that was
    // blank and stays blank would leave the buttons as they were built.
    SetBillButtons();
}

void frmLoomsChallanEntry::Form_QueryUnload(int& Cancel)
{
    // The base form decides first, and its answer in Cancel is left as it is.
    RecordEntryFormOf<frmLoomsChallanEntry>::Form_QueryUnload(Cancel);
    // Whatever the answer, both printing forms go.
    if (frmLoomsChallanPrinting::IsLoaded())
        frmLoomsChallanPrinting::Get().UnloadWithoutAsking();
    if (frmLoomsChallanPrintingNew::IsLoaded())
        frmLoomsChallanPrintingNew::Get().UnloadWithoutAsking();
}

// Together with LineTable the one place where the book is turned into table names. Both are valid
// only after Form_Load has read the mode.
QString frmLoomsChallanEntry::HeaderTable() const
{
    return withoutStock_ ? WithoutStockHeaderTable : ChallanHeaderTable;
}

QString frmLoomsChallanEntry::LineTable() const
{
    return withoutStock_ ? WithoutStockLineTable : ChallanLineTable;
}

// Finds a challan by its number within the book this form was opened for; the other book is not
// searched. An empty answer ends the search without a message.
void frmLoomsChallanEntry::SearchChallan()
{
    const QString answer = InputBox(QStringLiteral("Enter Challan Number :"), SearchTitle);
    if (answer.isEmpty())
        return;
    // Should a number stand on several headers, the one with the lowest SrNo is shown.
    const QVariant srNo =
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT SrNo FROM %1 WHERE ChallanNo = ? ORDER BY SrNo LIMIT 1")
                       .arg(HeaderTable()),
                   {answer.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Challan Number Does Not Exists..."), vbOKOnly, SearchTitle);
        return;
    }
    // The record handling finds by serial number, not by challan number, hence the lookup above.
    Record().FindRecord(PlainText(srNo));
}

QWidget* frmLoomsChallanEntry::FirstField()
{
    return txtChallanNo;
}

// The serial number as a value for queries, or null when the box is blank. Text that is not a
// number gives 0, which is not null.
QVariant frmLoomsChallanEntry::ShownSrNo() const
{
    const QString shown = txtSrNo->text().trimmed();
    return shown.isEmpty() ? QVariant() : QVariant(shown.toLongLong());
}

// Printing and billing need a serial number, so both buttons are off while none is shown. It is
// called after filling, clearing and loading, and on each change of the number box.
void frmLoomsChallanEntry::SetBillButtons()
{
    const bool saved = !ShownSrNo().isNull();
    cmdChallanPrint->setEnabled(saved);
    cmdMakeBill->setEnabled(saved);
}

// Prints the challan shown. The ticks for taka number, design and weight are taken from the boxes
// as they stand, so a change not yet saved already counts in the small format.
void frmLoomsChallanEntry::PrintChallan()
{
    const QString srNo = txtSrNo->text().trimmed();
    if (srNo.isEmpty())
        return;
    // Handed over through a shared variable and not as an argument, so it has to be set before
    // either printing form is called.
    ChallanPrintFirmCode = long(LeadingValue(txtFirmCode->text()));
    // Takas despatched without stock print in the small format only.
    if (withoutStock_) {
        // The book is named explicitly because the two books number their challans separately: the
        // same serial number can exist in both.
        frmLoomsChallanPrintingNew::Get().Print(srNo, FlagText(chkPrnTakaNo),
                                                FlagText(chkPrnDesignNo), FlagText(chkPrnWt),
                                                TakaChallanBook::WithOutStock);
        return;
    }
    if (MsgBox(QStringLiteral("Small Format?"), vbYesNo + vbQuestion,
               QStringLiteral("Challan Printing")) == vbYes) {
        frmLoomsChallanPrintingNew::Get().Print(srNo, FlagText(chkPrnTakaNo),
                                                FlagText(chkPrnDesignNo), FlagText(chkPrnWt));
        return;
    }
    // Reached on an answer other than Yes. This format receives the serial number alone, without
    // the ticks.
    frmLoomsChallanPrinting::Get().Printing().Print(srNo);
}

// ---- The record ---------------------------------------------------------------------------------

void frmLoomsChallanEntry::ClearFields()
{
    // A new challan takes its print ticks and transfer path from the challan with the highest SrNo
    // in the same book. In an empty book there is no row, and the boxes start unticked and the
    // path blank.
    const std::optional<QVariantMap> last =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT ChallanNo, PrintTakaNo, PrintDesignNo, PrintWt, "
                                "TransferToAnotherCmpPath FROM %1 ORDER BY SrNo DESC LIMIT 1")
                     .arg(HeaderTable()));
    // Tests for a row first, so an empty book yields false instead of reading a missing value.
    auto ticked = [&](const char* column) {
        return last && PlainText(last->value(QString::fromLatin1(column))) == QLatin1String("YES");
    };
    // Proposed from the same book's header table. It is only a proposal: the user may overtype it,
    // and ValidateFields checks it again on saving.
    txtChallanNo->setText(ProposedChallanNo(*CompanyConnection, HeaderTable()));
    chkPrnTakaNo->setChecked(ticked("PrintTakaNo"));
    chkPrnDesignNo->setChecked(ticked("PrintDesignNo"));
    chkPrnWt->setChecked(ticked("PrintWt"));
    txtTransferToAnotherCmpPath->setText(
        last ? PlainText(last->value(QStringLiteral("TransferToAnotherCmpPath"))) : QString());
    dtChallanDt->setDate(QDate::currentDate());
    dtBillDt->setDate(QDate::currentDate());
    for (QLineEdit* box : {txtBillNo, txtPartyCode, txtPartyName, txtBrokerCode, txtBrokerName,
                           txtVehicleNo, txtFirmCode, txtFirmName})
        box->clear();
    // A null value stands for no removal time, the state that SaveColumns stores as null.
    dtRemovalTm->SetValue(QVariant());
    // The grid is emptied before the totals are worked out, or they would still show the previous
    // challan's sums.
    lines_->ClearGrid();
    GridTotals();
    txtGridTextBox->hide();
    SetBillButtons();
}

// Fills the form from a header row and then reads the challan's lines itself. The row needs SrNo
// as well as the shown columns, since the lines are fetched by it.
void frmLoomsChallanEntry::LoadFields(const QVariantMap& row)
{
    // The editing box floats over a grid cell; left open, it would lie on a line of the newly
    // shown challan.
    txtGridTextBox->hide();
    txtChallanNo->setText(PlainText(row.value(QStringLiteral("ChallanNo"))));
    // The first ten characters are the yyyy-MM-dd part, so a value stored with a time behind it is
    // read as well.
    dtChallanDt->setDate(QDate::fromString(
        PlainText(row.value(QStringLiteral("ChallanDate"))).left(10), Qt::ISODate));
    txtBillNo->setText(PlainText(row.value(QStringLiteral("BillNo"))));
    dtBillDt->setDate(
        QDate::fromString(PlainText(row.value(QStringLiteral("BillDate"))).left(10), Qt::ISODate));
    // Returns the name for a code in the given master table. A null or zero code means nothing
    // chosen and gives an empty name without a query.
    auto nameOf = [](const QVariant& code, const QString& table) {
        if (code.isNull() || code.toLongLong() == 0)
            return QString();
        return PlainText(FirstValue(*CompanyConnection,
                                    QStringLiteral("SELECT Name FROM %1 WHERE Code = ?").arg(table),
                                    {code.toLongLong()}));
    };
    const QVariant party = row.value(QStringLiteral("PartyCode"));
    txtPartyCode->setText(PlainText(party));
    txtPartyName->setText(nameOf(party, QStringLiteral("tbl_AccountMaster")));
    const QVariant broker = row.value(QStringLiteral("BrokerCode"));
    // A challan without a broker is saved with code 0; it is shown as blank, so the hidden box
    // looks the same as after Clear.
    txtBrokerCode->setText(broker.isNull() || broker.toLongLong() == 0 ? QString()
                                                                       : PlainText(broker));
    txtBrokerName->setText(nameOf(broker, QStringLiteral("tbl_AccountMaster")));
    // Stored as date and time together, but only the time is shown: a stored time of 14:30:00
    // comes back as 14:30. SaveColumns joins it to the challan date again, so moving the challan
    // to another day moves the removal with it.
    const QString removal = PlainText(row.value(QStringLiteral("RemovalTime")));
    if (removal.isEmpty())
        dtRemovalTm->SetValue(QVariant());
    else
        dtRemovalTm->SetValue(QDateTime::fromString(removal, Qt::ISODate).time());
    txtVehicleNo->setText(PlainText(row.value(QStringLiteral("VehicleNo"))));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    const QVariant firm = row.value(QStringLiteral("FirmCode"));
    txtFirmCode->setText(firm.isNull() ? QString() : PlainText(firm));
    txtFirmName->setText(nameOf(firm, QStringLiteral("tbl_LoomsFirmMaster")));
    chkPrnTakaNo->setChecked(PlainText(row.value(QStringLiteral("PrintTakaNo"))) == "YES");
    chkPrnDesignNo->setChecked(PlainText(row.value(QStringLiteral("PrintDesignNo"))) == "YES");
    chkPrnWt->setChecked(PlainText(row.value(QStringLiteral("PrintWt"))) == "YES");
    txtTransferToAnotherCmpPath->setText(
        PlainText(row.value(QStringLiteral("TransferToAnotherCmpPath"))));

    // An outer join: a line whose item has gone is still shown, so an update keeps it.
    QList<QStringList> lines;
    // The lines are gathered as text first and handed to the grid in one go.
    Recordset rs;
    // The column order is the grid's order from colSrNo on, so the two must change together. Of
    // the percent signs only %1 and %2 are filled in, with the table and the rate's decimals: 2
    // decimals would make the format %.2f. The rowid settles the order of lines that share a
    // RowNo.
    rs.Open(
        QStringLiteral("SELECT t.RowNo, t.TakaNo, t.ItemCode, i.Name, printf('%.2f', t.Mtrs), "
                       "printf('%.3f', t.Wt), printf('%.%2f', t.Rate), printf('%.2f', t.Amount), "
                       "t.Remarks FROM %1 t LEFT JOIN tbl_ItemMaster i ON i.Code = "
                       "t.ItemCode WHERE t.SrNo = ? ORDER BY t.RowNo, t.rowid")
            .arg(LineTable())
            .arg(kRateDecimals),
        *CompanyConnection, {row.value(QStringLiteral("SrNo"))});
    const int fields = rs.FieldCount();
    lines.reserve(rs.RecordCount());
    while (!rs.Eof()) {
        QStringList cells;
        cells.reserve(fields);
        for (int i = 0; i < fields; ++i)
            cells << rs.Fields(i).toString();
        lines << cells;
        rs.MoveNext();
    }
    // The lines' totals are worked out as they are loaded.
    lines_->LoadLines(lines, colSrNo);
    SetBillButtons();
}

// Collects its findings in the message instead of stopping at the first, so the user sees them
// together. The key is that of the challan being saved and keeps its own number from counting as
// taken.
void frmLoomsChallanEntry::ValidateFields(const QVariant& key, QString& message)
{
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    // Trimmed here as it is in SaveColumns, so the number checked is the number stored. A blank
    // one is reported as missing and not looked up.
    const QString challanNo = txtChallanNo->text().trimmed();
    if (challanNo.isEmpty())
        message += QStringLiteral("Challan No. Not Entered...") + MsgLineBreak;
    else if (ChallanNoTaken(*CompanyConnection, HeaderTable(), challanNo, key))
        message += QStringLiteral("This Challan No. Already Exists...") + MsgLineBreak;
    // The lines, checked again here, inside the writing transaction: another PC may have put a
    // taka on its challan since it was typed.
    firstLineOfTaka_ = FirstLineOfEachTaka();
    // The table of first lines serves this one check. The guard drops it on every way out,
    // including the early return for the without-stock book, so a later check does not work from
    // lines that have changed since.
    const auto forget = qScopeGuard([this] { firstLineOfTaka_.reset(); });
    if (!lines_->ValidateGrid())
        message += lines_->GridValidationMessage;
    // A taka the stock holds leaves no earlier than the day it came in; a taka taken without
    // stock, and the challans of the without-stock book, take nothing from the stock.
    if (withoutStock_)
        return;
    // Row 0 holds the titles, so the lines begin at 1. Blank lines are passed over, as they are in
    // WriteWithRecord.
    const FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!lines_->IsEmptyLine(r))
            TakaMovesAfterCameIn(*CompanyConnection, grid.TextMatrix(r, colTakaNo),
                                 dtChallanDt->date(), message);
}

// Sends the user to the challan date when the refusal concerns a taka's movement date, since that
// is the field to correct. Null means this form has no particular field to offer.
QWidget* frmLoomsChallanEntry::FocusAfterRefusal(const QString& refusal)
{
    return IsMovementDateFinding(refusal) ? dtChallanDt : nullptr;
}

// The header row as it will be stored. Codes are read from the hidden boxes, texts are trimmed,
// and the totals are taken from the boxes on screen, which have to be up to date when this runs.
ColumnValues frmLoomsChallanEntry::SaveColumns()
{
    const qlonglong broker = qlonglong(LeadingValue(txtBrokerCode->text()));
    const qlonglong firm = qlonglong(LeadingValue(txtFirmCode->text()));
    const QVariant removal = dtRemovalTm->Value();
    // Both stay null when no removal time is set, so the two columns are filled or empty together.
    QVariant removalTime;
    QVariant removalText;
    if (!removal.isNull()) {
        const QTime time = removal.toTime();
        // The time is joined to the challan's date, giving a full date and time that LoadFields
        // can parse again.
        removalTime =
            QDateTime(dtChallanDt->date(), time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The same time as short text, with no leading zero on the hour and no seconds: five past
        // nine becomes 9:05, and half past two in the afternoon 14:30.
        removalText = time.toString(QStringLiteral("h:mm"));
    }
    // A firm code of 0 is stored as null, while the broker keeps its 0; LoadFields accepts either
    // form as nothing chosen.
    return {
        {QStringLiteral("ChallanNo"), txtChallanNo->text().trimmed()},
        {QStringLiteral("ChallanDate"), dtChallanDt->date()},
        {QStringLiteral("BillNo"), txtBillNo->text().trimmed()},
        {QStringLiteral("BillDate"), dtBillDt->date()},
        {QStringLiteral("PartyCode"), qlonglong(LeadingValue(txtPartyCode->text()))},
        {QStringLiteral("BrokerCode"), broker},
        {QStringLiteral("FirmCode"), firm == 0 ? QVariant() : QVariant(firm)},
        // The totals of this save, kept for the file; what the challan holds later is read from
        // its lines (qry_LoomsChallanTotals): a taka taken back changes the lines only.
        {QStringLiteral("ChallanMtrs"), ValueOfText(txtMtrsTot->text())},
        {QStringLiteral("ChallanWt"), ValueOfText(txtWtTot->text())},
        {QStringLiteral("RemovalTime"), removalTime},
        {QStringLiteral("RemovalTimeForCR"), removalText},
        {QStringLiteral("VehicleNo"), txtVehicleNo->text().trimmed()},
        {QStringLiteral("Remarks"), txtRemarks->text().trimmed()},
        {QStringLiteral("PrintTakaNo"), FlagText(chkPrnTakaNo)},
        {QStringLiteral("PrintDesignNo"), FlagText(chkPrnDesignNo)},
        {QStringLiteral("PrintWt"), FlagText(chkPrnWt)},
        {QStringLiteral("TransferToAnotherCmpPath"), txtTransferToAnotherCmpPath->text().trimmed()},
    };
}

// Inserts the grid's lines under the given key, on the connection handed in, so that they belong
// to the same write as the header. It deletes nothing: for an existing challan the old lines must
// be gone before.
void frmLoomsChallanEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r) {
        // A blank line, such as one waiting for the next taka, is not stored.
        if (lines_->IsEmptyLine(r))
            continue;
        // Stored with the 2 decimals LoadFields shows, so 12.346 is kept as 12.35 and the lines
        // add up to what the user sees. Weights are rounded to 3 below for the same reason.
        const double mtrs = RoundAsFormatted(ValueOfText(grid.TextMatrix(r, colMtrs)), 2);
        const double rate = ValueOfText(grid.TextMatrix(r, colRate));
        // RowNo is the number shown in the grid's serial column, not the loop's r; LoadFields
        // sorts by it. The taka number is trimmed but keeps its case, which is why lookups have to
        // compare it without regard to case.
        connection.Execute(
            QStringLiteral("INSERT INTO %1 (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, Rate, Amount, "
                           "Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(LineTable()),
            {key.toLongLong(), grid.TextMatrix(r, colSrNo).trimmed().toLongLong(),
             grid.TextMatrix(r, colTakaNo).trimmed(),
             qlonglong(LeadingValue(grid.TextMatrix(r, colItemCode))), mtrs,
             RoundAsFormatted(ValueOfText(grid.TextMatrix(r, colWt)), 3), rate,
             ValueOfText(grid.TextMatrix(r, colAmount)), grid.TextMatrix(r, colRemarks).trimmed()});
    }
}

// Removes the challan's lines from this book. In the with-stock book that also frees the takas,
// since ChallanOfTaka finds them by these lines.
void frmLoomsChallanEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE SrNo = ?").arg(LineTable()),
                       {key.toLongLong()});
}

// Writes the lines again from the grid. It counts on ReleaseWithRecord having removed the old ones
// first; otherwise the challan would hold its takas twice.
void frmLoomsChallanEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteWithRecord(connection, key);
}

// Deleting a challan takes its lines along, so none is left without a header and still holding its
// taka.
void frmLoomsChallanEntry::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    ReleaseWithRecord(connection, key);
}

// ---- Hand-backs ---------------------------------------------------------------------------------

void frmLoomsChallanEntry::PartyPicked(const QString& code, const QString& name)
{
    txtPartyCode->setText(code);
    txtPartyName->setText(name);
    // A picked party leads on to the broker, although Enter on the party button itself leads to
    // the taka button.
    RecordEntryForm::FocusIfUsable(cmdGetBrokerName);
}

void frmLoomsChallanEntry::BrokerPicked(const QString& code, const QString& name)
{
    txtBrokerCode->setText(code);
    txtBrokerName->setText(name);
    OpenTakaCell(std::max(MSHFlexGrid1->Row(), 1));
}

void frmLoomsChallanEntry::FirmPicked(const QString& code, const QString& name)
{
    txtFirmCode->setText(code);
    txtFirmName->setText(name);
    // The firm is the last field of the header's entry order, so the focus goes on to saving or
    // updating.
    Record().FocusSaveElseUpdate();
}

void frmLoomsChallanEntry::FindRecordFromOnLine(const QString& tag)
{
    // The tag has to be a serial number as text, the same thing SearchChallan passes on.
    Record().FindRecord(tag.trimmed());
}

// The answers of the pick lists, keyed by the strings given to ShowChallanList. In these lists
// cell 0 is the name and cell 1 the code, hence the reversed order in the calls. Pick runs on a
// choice, and Skip says where to go on when the list is left without one.
static const LookupHandBackTable takaChallanHandBacks{
    {"LoomsChallanParty",
     {.Target = LoadedForm<frmLoomsChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsChallanEntry&>(form).PartyPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsChallanBroker",
     {.Target = LoadedForm<frmLoomsChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsChallanEntry&>(form).BrokerPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip =
          [](QWidget& form) {
              // Going on without a broker leads straight to the takas. Setting the focus is
              // followed by an explicit call, so the prefix box's entry step is asked for here and
              // not left to the focus change.
              auto& challan = static_cast<frmLoomsChallanEntry&>(form);
              challan.txtTakaPrefix->setFocus();
              challan.TakaPrefixEntered();
          },
      .ListParameters = {}}},
    {"LoomsChallanEntryFirm",
     {.Target = LoadedForm<frmLoomsChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsChallanEntry&>(form).FirmPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip =
          [](QWidget& form) {
              // Leaving out the firm ends in the same place as picking one.
              static_cast<frmLoomsChallanEntry&>(form).Record().FocusSaveElseUpdate();
          },
      .ListParameters = {}}},
    {"LoomsChallanGray",
     {.Target = LoadedForm<frmLoomsChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // Fills the transfer box's grey directly. Code and name are set together, and the
              // rate is the next thing to type.
              auto& challan = static_cast<frmLoomsChallanEntry&>(form);
              challan.txtGrayCode->setText(pick.Cell(1));
              challan.txtGrayName->setText(pick.Cell(0));
              challan.txtGrayRate->setFocus();
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsChallanItem",
     {.Target = LoadedForm<frmLoomsChallanEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsChallanEntry&>(form).ItemPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// The variable exists for its initializer, which registers the callback while the program starts,
// before a form can open the selection. The returned value carries no meaning.
static const bool takaSelectionRegistered = [] {
    SelectionCallback::Register(
        QStringLiteral("LoomsChallanEntrySelectTakas"),
        {.Target = LoadedForm<frmLoomsChallanEntry>(),
         .Pick =
             [](QWidget& form, const LookupPick&) {
                 // The pick itself is ignored: a multiple selection has no single row to hand
                 // over, so the form fetches the chosen takas on its own.
                 static_cast<frmLoomsChallanEntry&>(form).GetSelectiveData();
             },
         .Skip =
             [](QWidget& form) {
                 // The mode is shared, so leaving the selection resets it; otherwise the abandoned
                 // choice would still stand at the next use.
                 SelectTakasMode.clear();
                 static_cast<frmLoomsChallanEntry&>(form).txtTakaPrefix->setFocus();
             },
         .ListParameters = {}});
    return true;
}();

// Makes the form known by its name, the way ShowReportForm is given the name of the form to open.
static const FormRegistration registration{"frmLoomsChallanEntry", HooksOf<frmLoomsChallanEntry>()};
