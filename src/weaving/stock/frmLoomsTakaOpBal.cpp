/*
 * Keeps the takas held as opening balance, one row each, keyed by a serial number, with item,
 * grade, design, shade, metres, weight and firm. Since the taka number is an ordinary column it
 * can be corrected, but only until a challan or T.P. entry uses it; TakaNumberFixed decides this
 * for the number box, for saving and for deleting. LoadFields turns stored codes into names and
 * SaveColumns writes only the codes back. Search and Delete find their row by taka number and then
 * go to it by serial number.
 */
#include "weaving/stock/frmLoomsTakaOpBal.h"

#include "masters/MasterFields.h"
#include "masters/MasterLayout.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/TakaNumbers.h"
#include "weaving/masters/FirmPick.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString TakaOpBalTitle = QStringLiteral("Taka Opening Balance");
const QString Table = QStringLiteral("tbl_LoomsTakaOpBal");

// With SrNo as the key, a changed taka number is a plain column update and the row stays the same
// row.
RecordEntryOptions TakaOptions()
{
    RecordEntryOptions options;
    options.Title = TakaOpBalTitle;
    options.Table = Table;
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    return options;
}

// The taka tables a number of this form must not stand in, in the order the form names them.
struct TakaClash
{
    // The table as TakaNumberClashes reports it.
    TakaTable Table;
    const char* Message;
};
// ValidateFields walks this array, so the messages come in this order whatever the order of the
// clashes found. A number held in two tables gives two messages.
constexpr TakaClash TakaClashes[] = {
    {TakaTable::OpeningStock, "This Taka No. Has Already Been Assigned Opening Balance..."},
    {TakaTable::Production, "This Taka No. Already Exists In Production Entry..."},
    {TakaTable::Received, "This Taka No. Already Exists In Return / Received Entry..."},
    {TakaTable::JobworkReceived,
     "This Taka No. Already Exists In Taka Received Entry (Jobwork)..."},
};

// A table name cannot be bound as a parameter, so it is joined into the text; callers pass only
// fixed names. The taka number is bound.
bool TableHoldsTaka(Connection& db, const QString& table, const QString& takaNo)
{
    return db.HasRow(QStringLiteral("select 1 from ") + table + QStringLiteral(" where TakaNo = ?"),
                     {takaNo});
}

// Reads the number from the table and not from txtTakaNo, which the user may have changed without
// saving.
QString StoredTaka(const QVariant& srNo)
{
    return PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("select TakaNo from tbl_LoomsTakaOpBal where SrNo = ?"), {srNo}));
}

// The query must select one value and have one placeholder, which takes the code.
QString NameOf(const QString& sql, const QVariant& code)
{
    return PlainText(FirstValue(*CompanyConnection, sql, {code}));
}

} // namespace

// Each pair names a list column and the box it fills: in these lists the code is in column 1 and
// the name in column 0. The keys must match those given to the pick buttons in the constructor.
static const LookupHandBackTable takaOpBalHandBacks{
    {"LoomsTakaOpBalItem", FillBoxes<frmLoomsTakaOpBal>({{1, "txtItemCode"}, {0, "txtItemName"}},
                                                        QStringLiteral("cmdGetGradeName"))},
    {"LoomsTakaOpBalGradeName",
     FillBoxes<frmLoomsTakaOpBal>({{1, "txtGradeCode"}, {0, "txtGradeName"}},
                                  QStringLiteral("txtDesignNo"), SkipFocus("txtDesignNo"))},
    {"LoomsTakaOpBalShadeName",
     FillBoxes<frmLoomsTakaOpBal>(
         {{1, "txtShadeCode"}, {0, "txtShadeName"}, {2, "txtShadeGroupName"}},
         QStringLiteral("txtMtrs"))},
    {"LoomsTakaOpBalFirm",
     {.Target = LoadedForm<frmLoomsTakaOpBal>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The firm is the last thing entered, so its pick goes on to Save or Update, which
              // the plain box-filling entries above do not do.
              auto& taka = static_cast<frmLoomsTakaOpBal&>(form);
              taka.txtFirmCode->setText(pick.Cell(1));
              taka.txtFirmName->setText(pick.Cell(0));
              taka.Record().FocusSaveElseUpdate();
          },
      .Skip = {},
      .ListParameters = {}}},
};

frmLoomsTakaOpBal::frmLoomsTakaOpBal()
{
    SetCaption(TakaOpBalTitle);
    MasterLayout layout(this);
    txtSrNo = Tinted(layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial No :")));
    // The serial number is the row's key and is shown only; the user never types it.
    txtSrNo->setEnabled(false);
    txtTakaNo = layout.AddLineEdit(QStringLiteral("txtTakaNo"), QStringLiteral("Taka No. :"));
    PickBoxes item =
        AddPickBoxes(*this, layout, QStringLiteral("Item Name :"), "txtItemCode", "txtItemName",
                     "cmdGetItemName", QStringLiteral("LoomsTakaOpBalItem"));
    txtItemCode = item.Code;
    txtItemName = Tinted(item.Name);
    cmdGetItemName = item.Button;
    PickBoxes grade =
        AddPickBoxes(*this, layout, QStringLiteral("Grade :"), "txtGradeCode", "txtGradeName",
                     "cmdGetGradeName", QStringLiteral("LoomsTakaOpBalGradeName"));
    txtGradeCode = grade.Code;
    txtGradeName = Tinted(grade.Name);
    cmdGetGradeName = grade.Button;
    txtDesignNo = layout.AddLineEdit(QStringLiteral("txtDesignNo"), QStringLiteral("Design :"));
    PickBoxes shade =
        AddPickBoxes(*this, layout, QStringLiteral("Shade :"), "txtShadeCode", "txtShadeName",
                     "cmdGetShadeName", QStringLiteral("LoomsTakaOpBalShadeName"));
    txtShadeCode = shade.Code;
    txtShadeName = Tinted(shade.Name);
    cmdGetShadeName = shade.Button;
    // A shade is optional, and this button takes one off again. It goes into the pick button's own
    // parent and layout so that it stands beside it.
    cmdClearShadeName = new QPushButton(QStringLiteral("Clear"), cmdGetShadeName->parentWidget());
    cmdClearShadeName->setObjectName(QStringLiteral("cmdClearShadeName"));
    cmdGetShadeName->parentWidget()->layout()->addWidget(cmdClearShadeName);
    txtShadeGroupName = Tinted(
        layout.AddLineEdit(QStringLiteral("txtShadeGroupName"), QStringLiteral("Shade Group :")));
    txtShadeGroupName->setFocusPolicy(Qt::NoFocus);
    txtMtrs = layout.AddLineEdit(QStringLiteral("txtMtrs"), QStringLiteral("Mtrs. :"));
    txtWt = layout.AddLineEdit(QStringLiteral("txtWt"), QStringLiteral("Wt. :"));
    PickBoxes firm = AddFirmPick(*this, layout, QStringLiteral("LoomsTakaOpBalFirm"));
    txtFirmCode = firm.Code;
    txtFirmName = Tinted(firm.Name);
    cmdGetFirmName = firm.Button;

    // The serial box must exist before this call, and the command buttons rewired below exist only
    // after it.
    RecordEntryForm& record = MakeRecord(TakaOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus(
        {txtTakaNo, txtDesignNo, cmdGetItemName, cmdGetGradeName, cmdGetShadeName, cmdGetFirmName});
    AmountBox(*this, txtMtrs, 2);
    AmountBox(*this, txtWt, 3);
    EnterMovesTo(*this, txtTakaNo, cmdGetItemName);
    EnterMovesTo(*this, txtDesignNo, cmdGetShadeName);
    EnterMovesTo(*this, txtMtrs, txtWt);
    EnterMovesTo(*this, txtWt, cmdGetFirmName);
    // Code, name and group go together: a code left behind would still be saved with no name on
    // screen.
    On(cmdClearShadeName).Click([this] {
        txtShadeCode->clear();
        txtShadeName->clear();
        txtShadeGroupName->clear();
    });

    // Delete shows the taka just before in taka-number order, not in the order of entry.
    QPushButton* del = record.cmd(RecordEntryForm::cmdDelete);
    // Takes the record form's own handler off the button. Without this one click would run its
    // delete as well as the one connected next.
    disconnect(del, &QPushButton::clicked, &record, nullptr);
    connect(del, &QPushButton::clicked, this, [this] { DeleteShowingNeighbour(); });
    connect(record.cmd(RecordEntryForm::cmdSearch), &QPushButton::clicked, this,
            [this] { SearchTaka(); });
}

void frmLoomsTakaOpBal::DeleteShowingNeighbour()
{
    const QString srNo = txtSrNo->text();
    if (srNo.isEmpty())
        return;
    // Must be read before the delete, because the inner select needs the row still there. With
    // takas 101 (SrNo 7), 105 (SrNo 3) and 110 (SrNo 5), deleting SrNo 5 finds SrNo 3, although 7
    // is the later entry.
    const QVariant neighbour =
        FirstValue(*CompanyConnection,
                   QStringLiteral("select SrNo from tbl_LoomsTakaOpBal where TakaNo < (select "
                                  "TakaNo from tbl_LoomsTakaOpBal where SrNo = ?) "
                                  "order by TakaNo desc limit 1"),
                   {srNo});
    // Whether the row went is learnt by looking for it again afterwards, which covers every way
    // the delete can end without removing it.
    Record().DeleteRecord();
    if (AnyRow(*CompanyConnection,
               QStringLiteral("select 1 from tbl_LoomsTakaOpBal where SrNo = ?"), {srNo}))
        return; // declined, refused or failed: the taka stays on screen
    // The lowest taka has none before it, so a blank new record follows even when higher numbers
    // remain.
    if (neighbour.isNull())
        Record().AddRecord();
    else
        FindRecord(PlainText(neighbour));
}

void frmLoomsTakaOpBal::SearchTaka()
{
    const QString taka =
        InputBox(QStringLiteral("Enter Taka Number :"), QStringLiteral("Search Entry"));
    if (taka.isEmpty())
        return;
    // The record form finds rows by serial number, so the typed taka number is first turned into
    // its SrNo.
    const QVariant srNo = FirstValue(
        *CompanyConnection, QStringLiteral("select SrNo from tbl_LoomsTakaOpBal where TakaNo = ?"),
        {taka.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Taka No. Does Not Exist in Taka Opening Balance..."),
               vbInformation, QStringLiteral("Search Entry"));
        return;
    }
    FindRecord(PlainText(srNo));
}

// A taka on a challan, or re-measured on the T.P. entry, keeps its number and stays.
bool frmLoomsTakaOpBal::TakaNumberFixed(const QString& takaNo, QString* reasons) const
{
    // Both tables are asked even when the first already holds the taka, so that the caller gets
    // every reason at once. Reasons may be null when only the answer is wanted, and text is added
    // to what it already holds.
    Connection& db = *CompanyConnection;
    bool fixed = false;
    if (TableHoldsTaka(db, QStringLiteral("tbl_LoomsChallanTrn"), takaNo)) {
        fixed = true;
        if (reasons)
            *reasons += QStringLiteral("Exists In Challan Entry...\r\n");
    }
    if (TableHoldsTaka(db, QStringLiteral("tbl_LoomsTPEntry"), takaNo)) {
        fixed = true;
        if (reasons)
            *reasons += QStringLiteral("Exists In T.P. Entry...\r\n");
    }
    return fixed;
}

void frmLoomsTakaOpBal::Form_Activate()
{
    // A challan or T.P. entry may have been made while another window was in front, so the box is
    // set again on each return. The stored number is tested, not the text on screen. An empty
    // serial number has no stored row to ask about, and the box is left as it is.
    if (!txtSrNo->text().isEmpty())
        txtTakaNo->setEnabled(!TakaNumberFixed(StoredTaka(txtSrNo->text())));
}

// A new taka proposes the grade of the last one entered.
void frmLoomsTakaOpBal::ClearFields()
{
    for (QLineEdit* box : {txtTakaNo, txtItemCode, txtItemName, txtDesignNo, txtShadeCode,
                           txtShadeName, txtShadeGroupName, txtFirmCode, txtFirmName})
        box->clear();
    // The last entry is the one with the highest SrNo. In an empty table there is none, and both
    // grade boxes are left empty.
    const QVariant grade =
        FirstValue(*CompanyConnection,
                   QStringLiteral("select GradeCode from tbl_LoomsTakaOpBal order by SrNo desc "
                                  "limit 1"));
    txtGradeCode->setText(grade.isNull() ? QString() : PlainText(grade));
    txtGradeName->setText(
        grade.isNull()
            ? QString()
            : NameOf(QStringLiteral("select Name from tbl_LoomsGradeMaster where Code = ?"),
                     grade));
    txtMtrs->setText(QStringLiteral("0"));
    txtWt->setText(QStringLiteral("0"));
    // The row shown before may have had its number locked; a new taka needs the box open.
    txtTakaNo->setEnabled(true);
}

void frmLoomsTakaOpBal::LoadFields(const QVariantMap& row)
{
    const QString takaNo = PlainText(row.value(QStringLiteral("TakaNo")));
    txtTakaNo->setText(takaNo);
    const QVariant item = row.value(QStringLiteral("ItemCode"));
    txtItemCode->setText(PlainText(item));
    txtItemName->setText(
        NameOf(QStringLiteral("select Name from tbl_ItemMaster where Code = ?"), item));
    const QVariant grade = row.value(QStringLiteral("GradeCode"));
    txtGradeCode->setText(PlainText(grade));
    txtGradeName->setText(
        NameOf(QStringLiteral("select Name from tbl_LoomsGradeMaster where Code = ?"), grade));
    txtDesignNo->setText(PlainText(row.value(QStringLiteral("DesignNo"))));
    const QVariant shade = row.value(QStringLiteral("ShadeCode"));
    // Cleared first, so that a row without a shade does not keep the shade of the row shown
    // before.
    txtShadeCode->clear();
    txtShadeName->clear();
    txtShadeGroupName->clear();
    // Null and 0 both mean that the taka has no shade.
    if (!shade.isNull() && shade.toLongLong() != 0) {
        const std::optional<QVariantMap> names = FirstRow(
            *CompanyConnection,
            QStringLiteral("select ShadeName, ShadeGroupName from qry_LoomsShadeMasterReport "
                           "where ShadeCode = ?"),
            {shade});
        // The code is shown even when the query finds no names for it, so saving the row again
        // keeps the shade it had.
        txtShadeCode->setText(PlainText(shade));
        if (names) {
            txtShadeName->setText(PlainText(names->value(QStringLiteral("ShadeName"))));
            txtShadeGroupName->setText(PlainText(names->value(QStringLiteral("ShadeGroupName"))));
        }
    }
    txtMtrs->setText(FormatNumber(row.value(QStringLiteral("Mtrs")).toDouble(), 2));
    txtWt->setText(FormatNumber(row.value(QStringLiteral("Wt")).toDouble(), 3));
    // Emptied for the same reason as the shade: a row with no firm must not show the last one's.
    txtFirmCode->clear();
    txtFirmName->clear();
    if (!row.value(QStringLiteral("FirmCode")).isNull())
        ShowFirm(txtFirmCode, txtFirmName, row.value(QStringLiteral("FirmCode")));
    // The number just loaded is the stored one, so it can be tested without reading it again.
    txtTakaNo->setEnabled(!TakaNumberFixed(takaNo));
}

// Inside the writing transaction, so that another PC cannot take the number in between. The
// number is looked up as it is stored, trimmed.
void frmLoomsTakaOpBal::ValidateFields(const QVariant& key, QString& message)
{
    Connection& db = *CompanyConnection;
    const QString takaNo = txtTakaNo->text().trimmed();
    // Nothing returns early here: each check adds its own line, and the user sees all that is
    // wanting in one message.
    if (takaNo.isEmpty())
        message += QStringLiteral("Taka No. Not Entered...") + MsgLineBreak;
    if (txtItemName->text().isEmpty())
        message += QStringLiteral("Item Name Not Entered...") + MsgLineBreak;
    // The grade is tested by its code and not its name, so an empty box and a code of 0 are both
    // refused.
    if (LeadingValue(txtGradeCode->text()) == 0)
        message += QStringLiteral("Grade Not Entered...") + MsgLineBreak;
    if (txtFirmName->text().isEmpty())
        message += QStringLiteral("Firm Name Not Entered...") + MsgLineBreak;
    // The table, key column and key identify the row being saved, so that its own number can be
    // told from a clash with another row.
    const QList<TakaTable> held =
        TakaNumberClashes(db, takaNo, {TakaTable::OpeningStock, QStringLiteral("SrNo"), key});
    for (const TakaClash& clash : TakaClashes)
        if (held.contains(clash.Table))
            message += QString::fromLatin1(clash.Message) + MsgLineBreak;
    // A taka on a challan or re-measured since it was shown keeps its number.
    if (!key.isNull()) {
        // The disabled box alone is not enough, since a challan may have come after the row was
        // loaded. If T15 is stored and now on a challan, T16 is refused, while t15 passes because
        // only the case differs. Other columns can still be changed as long as the number stays.
        const QString stored = StoredTaka(key);
        if (stored.compare(takaNo, Qt::CaseInsensitive) != 0 && TakaNumberFixed(stored))
            message += QStringLiteral("This Taka No. Cannot Be Changed...") + MsgLineBreak;
    }
}

ColumnValues frmLoomsTakaOpBal::SaveColumns()
{
    // Turns a box's text into the number stored for it. The names on screen are not saved;
    // LoadFields looks them up from these codes again.
    auto number = [](QLineEdit* box) { return LeadingValue(box->text().trimmed()); };
    return {{QStringLiteral("TakaNo"), txtTakaNo->text().trimmed()},
            {QStringLiteral("ItemCode"), number(txtItemCode)},
            {QStringLiteral("Mtrs"), number(txtMtrs)},
            {QStringLiteral("Wt"), number(txtWt)},
            {QStringLiteral("FirmCode"), number(txtFirmCode)},
            {QStringLiteral("GradeCode"), number(txtGradeCode)},
            {QStringLiteral("DesignNo"), txtDesignNo->text().trimmed()},
            {QStringLiteral("ShadeCode"), number(txtShadeCode)}};
}

bool frmLoomsTakaOpBal::VerifyTable(const QVariant& key, QString& reasons)
{
    // True when neither a challan nor a T.P. entry holds the taka; otherwise the reasons are
    // filled in for the user. The number is taken from the stored row of the key, so an unsaved
    // change in the box cannot alter the answer.
    return !TakaNumberFixed(StoredTaka(key), &reasons);
}

QWidget* frmLoomsTakaOpBal::FirstField()
{
    return txtTakaNo;
}

// Runs during static initialisation and enters the form in the directory under this name, by which
// other code can find it.
static const FormRegistration registration{"frmLoomsTakaOpBal", HooksOf<frmLoomsTakaOpBal>()};
