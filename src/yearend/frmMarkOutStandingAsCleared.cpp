/*
 * Shows one party's bills of one side and sets or removes the cleared mark on the selected bill.
 * Picking a party changes txtCode, which fills the grid for the dates then shown; Clear and
 * UnClear read the bill back from the grid's cells, and MarkBill compares them with the database
 * before it writes. The side hangs on the global OnlineEditKey, read afresh at each use through
 * Purchase(), so the key must keep its value while the form is open. After a marking or a refusal
 * the grid is read again; a database error leaves it as it was.
 */
#include "yearend/frmMarkOutStandingAsCleared.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// Each pair is a list column and the box it fills: the code is in column 1, the name in column 0.
// The key matches the one cmdSelectParty sets.
static const LookupHandBackTable markClearedHandBacks{
    {"MarkOutStandingAsClearedParty",
     FillBoxes<frmMarkOutStandingAsCleared>({{1, "txtCode"}, {0, "txtName"}})},
};

frmMarkOutStandingAsCleared::frmMarkOutStandingAsCleared()
{
    auto* outer = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(lblTitle);

    auto* dates = new QGroupBox(QStringLiteral("Date Selection"), this);
    auto* dateRow = new QHBoxLayout(dates);
    dtFrom = new DTPicker(dates);
    dtFrom->setObjectName(QStringLiteral("dtFrom"));
    dtTo = new DTPicker(dates);
    dtTo->setObjectName(QStringLiteral("dtTo"));
    dateRow->addWidget(new QLabel(QStringLiteral("From :"), dates));
    dateRow->addWidget(dtFrom);
    dateRow->addWidget(new QLabel(QStringLiteral("To :"), dates));
    dateRow->addWidget(dtTo);
    outer->addWidget(dates);

    auto* party = new QGroupBox(QStringLiteral("Select Party"), this);
    auto* partyRow = new QHBoxLayout(party);
    txtCode = new QLineEdit(party);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setReadOnly(true);
    txtName = new QLineEdit(party);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    ShowWholeNames(txtName);
    cmdSelectParty = new QPushButton(QStringLiteral("..."), party);
    cmdSelectParty->setObjectName(QStringLiteral("cmdSelectParty"));
    partyRow->addWidget(new QLabel(QStringLiteral("Code :"), party));
    partyRow->addWidget(txtCode);
    partyRow->addWidget(new QLabel(QStringLiteral("Name :"), party));
    partyRow->addWidget(txtName, 1);
    partyRow->addWidget(cmdSelectParty);
    outer->addWidget(party);

    auto* bills = new QGroupBox(QStringLiteral("OutStanding Bills"), this);
    auto* billRows = new QVBoxLayout(bills);
    MSHFlexGrid1 = new FlexGrid(bills);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    billRows->addWidget(MSHFlexGrid1);
    auto* buttons = new QHBoxLayout;
    cmdClear = new QPushButton(QStringLiteral("&Clear"), bills);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdUnClear = new QPushButton(QStringLiteral("&UnClear"), bills);
    cmdUnClear->setObjectName(QStringLiteral("cmdUnClear"));
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdUnClear);
    billRows->addLayout(buttons);
    outer->addWidget(bills);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    outer->addWidget(cmdExit);
    GridDimAndTitle();

    On(cmdSelectParty).Click([] {
        HelpListKey = QStringLiteral("MarkOutStandingAsClearedParty");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    // An emptied code would turn into party 0 in FillGrid's query, so only a filled one loads
    // bills.
    On(txtCode).Change([this] {
        if (!txtCode->text().isEmpty())
            FillGrid();
    });
    On(cmdClear).Click([this] { MarkSelectedBill(QStringLiteral("Yes")); });
    On(cmdUnClear).Click([this] { MarkSelectedBill(QString()); });
    // The key is given up just before unloading and no sooner, since Purchase() needs it to tell
    // the side until then.
    On(cmdExit).Click([this] {
        OnlineEditKey.clear();
        Unload();
    });
}

void frmMarkOutStandingAsCleared::Form_Load()
{
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    const QString title = Purchase() ? QStringLiteral("Mark OutStanding Purchase")
                                     : QStringLiteral("Mark OutStanding Sales");
    SetCaption(title);
    lblTitle->setText(title);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

bool frmMarkOutStandingAsCleared::Purchase() const
{
    return OnlineEditKey == QStringLiteral("MarkOutStdPurchaseAsCleared");
}

// The column order is shared by BillCells, FillGrid and MarkBill, which all go by index. Type has
// width 0: out of the user's sight, but MarkBill reads it from column 5 to find the bill's table.
void frmMarkOutStandingAsCleared::GridDimAndTitle()
{
    static const struct
    {
        const char* Title;
        int Width;
    } columns[] = {{"SrNo", 1000},   {"Date", 1000},       {"Bill No.", 1500},
                   {"Amount", 1800}, {"Mark Clear", 1000}, {"Type", 0}};
    MSHFlexGrid1->SetCols(6);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(0);
    for (int c = 0; c < 6; ++c) {
        MSHFlexGrid1->SetTextMatrix(0, c, QString::fromLatin1(columns[c].Title));
        MSHFlexGrid1->SetColWidth(c, columns[c].Width);
    }
}

namespace {

// A bill's cells as the grid shows them: serial, date, number, amount, mark and type, from its
// row of the side's bill list.
QStringList BillCells(const std::function<QVariant(const QString&)>& field)
{
    // Besides filling the grid, these texts are what MarkBill compares, so both uses must get
    // their format here. An amount counts as changed only if its shown text changes: 1500.001 and
    // 1500.004 look alike at two decimals and are equal.
    return {field(QStringLiteral("SrNo")).toString(),
            FormatDate(field(QStringLiteral("InvoiceDate")).toDate()),
            field(QStringLiteral("InvoiceNo")).toString(),
            FormatNumber(field(QStringLiteral("InvoiceAmt")).toDouble(), 2),
            field(QStringLiteral("MarkOutStandingCleared")).toString(),
            field(QStringLiteral("Type")).toString()};
}

// Both queries select this list, so BillCells can read a row of either; a field BillCells asks for
// must be named here.
const QString BillColumns =
    QStringLiteral("SrNo, InvoiceDate, InvoiceNo, InvoiceAmt, MarkOutStandingCleared, Type");

// Opening bills are kept in a table of their own, where type and serial do not settle which bill
// is meant, so MarkBill has to tell them from the year's bills.
bool IsOpeningBill(const QString& type)
{
    return type == QLatin1String("OpSales") || type == QLatin1String("OpPurchase");
}

} // namespace

QString frmMarkOutStandingAsCleared::BillList() const
{
    return Purchase() ? QStringLiteral("qry_OpPlusPurchaseBillWise")
                      : QStringLiteral("qry_OpPlusSalesBillWise");
}

// The party's bills of the side dated in the form's dates, the opening bills with them.
void frmMarkOutStandingAsCleared::FillGrid()
{
    Recordset bills;
    // Both end dates are included. Only the name of the bill list changes with the side; party and
    // dates are bound as values.
    bills.Open(QStringLiteral("SELECT %1 FROM %2 WHERE AccCode = ? AND InvoiceDate >= ? AND "
                              "InvoiceDate <= ? ORDER BY InvoiceDate, InvoiceNo")
                   .arg(BillColumns, BillList()),
               *CompanyConnection, {txtCode->text().toLongLong(), dtFrom->date(), dtTo->date()});
    MSHFlexGrid1->ResetLines(bills.RecordCount());
    // Row 0 holds the headings, so the first bill goes to row 1; three bills fill rows 1 to 3.
    for (int row = 1; !bills.Eof(); bills.MoveNext(), ++row) {
        const QStringList cells =
            BillCells([&](const QString& name) { return bills.Fields(name).Value(); });
        for (int col = 0; col < cells.size(); ++col)
            MSHFlexGrid1->SetTextMatrix(row, col, cells[col]);
    }
    GridDimAndTitle();
}

// The bill of grid row `row` is marked or unmarked in one transaction: the bill shown there, by
// its type and serial (an opening bill by its number within its record as well), and only while
// the file holds it as shown, a bill of the party with that number, day and amount. A bill
// deleted or changed on another PC since it was shown (another bill may have taken its number)
// is not marked; the user is told so and sees the bills as they are now. The mark is the form's
// from now on: no voucher that settled the bill takes it off when it is updated or deleted.
bool frmMarkOutStandingAsCleared::MarkBill(int row, const QString& mark)
{
    QStringList shown;
    for (int col = 0; col < 6; ++col)
        shown << MSHFlexGrid1->TextMatrix(row, col);
    const qlonglong srNo = shown[0].toLongLong();
    const QString billNo = shown[2];
    const QString type = shown[5];
    Connection& db = *CompanyConnection;
    // Opened before the check and not just before the updates, so that the comparison and both
    // writes belong to one unit.
    Transaction transaction(db);
    const std::optional<QVariantMap> now = FirstRow(
        db,
        QStringLiteral("SELECT %1 FROM %2 WHERE Type = ? AND SrNo = ? AND InvoiceNo = ? AND "
                       "AccCode = ? LIMIT 1")
            .arg(BillColumns, BillList()),
        {type, srNo, billNo, txtCode->text().toLongLong()});
    // The mark may differ: another PC's mark is marked over.
    const auto asShown = [&](const QStringList& cells) {
        for (int col : {0, 1, 2, 3, 5})
            if (cells[col] != shown[col])
                return false;
        return true;
    };
    // No row means the bill is gone or now has another party or number; a row that reads otherwise
    // means it was changed. If the grid shows an amount of 1500.00 and the file now gives 1650.00,
    // column 3 differs and nothing is written.
    if (!now || !asShown(BillCells([&](const QString& name) { return now->value(name); }))) {
        transaction.Rollback();
        return false;
    }
    if (IsOpeningBill(type)) {
        // The bill number is needed in both statements: without it, marking one bill of an opening
        // record would mark the others under the same serial too.
        db.Execute(QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET "
                                  "MarkOutStandingCleared = ? WHERE Type = ? AND SrNo = ? AND "
                                  "BillNo = ?"),
                   {mark, type, srNo, billNo});
        // Setting MarkedCleared to NO on the bill's settlement rows is what parts the mark from
        // the vouchers. It happens when the mark is taken off as well as when it is set.
        db.Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                  "SalPurType = ? AND SalPurSrNo = ? AND BillNo = ?"),
                   {type, srNo, billNo});
    } else {
        // A sale bill, or a purchase or general purchase bill.
        const QString table = type == QLatin1String("SAL") ? QStringLiteral("tbl_SalMan")
                                                           : QStringLiteral("tbl_PurMan");
        db.Execute(QStringLiteral("UPDATE %1 SET MarkOutStandingCleared = ? WHERE Type = ? AND "
                                  "SrNo = ?")
                       .arg(table),
                   {mark, type, srNo});
        db.Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                  "SalPurType = ? AND SalPurSrNo = ?"),
                   {type, srNo});
    }
    transaction.Commit();
    return true;
}

void frmMarkOutStandingAsCleared::MarkSelectedBill(const QString& mark)
{
    // Without a party, or with an empty first line because no bill was found, there is nothing to
    // mark.
    if (txtName->text().isEmpty() || MSHFlexGrid1->TextMatrix(1, 0).isEmpty())
        return;
    // With the selection on the heading, row 0, the first bill is taken.
    const int row = std::max(1, MSHFlexGrid1->Row());
    bool marked = false;
    try {
        marked = MarkBill(row, mark);
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, Caption());
        return;
    }
    if (!marked)
        MsgBox(QStringLiteral("This Bill Has Been Deleted Or Changed On Another PC Since It Was "
                              "Shown. Nothing Is Marked: The Bills Are Shown Again..."),
               vbExclamation, Caption());
    // Read again after a refusal as after a success, so the next marking is compared with fresh
    // cells.
    FillGrid();
    // Keeps the user's place in the list. If the last of five bills is gone, Rows() is 5 with the
    // heading, and the selection moves from row 5 to row 4.
    MSHFlexGrid1->SetRow(std::min(row, MSHFlexGrid1->Rows() - 1));
}

// Registers the form under its class name during static initialization, ahead of any request to
// open it.
static const FormRegistration registration{"frmMarkOutStandingAsCleared",
                                           HooksOf<frmMarkOutStandingAsCleared>()};
