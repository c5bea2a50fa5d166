#include "yearend/frmMarkOutStandingAsCleared.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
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
    On(txtCode).Change([this] {
        if (!txtCode->text().isEmpty())
            FillGrid();
    });
    On(cmdClear).Click([this] { MarkSelectedBill(QStringLiteral("Yes")); });
    On(cmdUnClear).Click([this] { MarkSelectedBill(QString()); });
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

// The party's bills of the side dated in the form's dates, the opening bills with them.
void frmMarkOutStandingAsCleared::FillGrid()
{
    const bool purchase = Purchase();
    Recordset bills;
    bills.Open(
        QStringLiteral("SELECT SrNo, InvoiceDate, InvoiceNo, InvoiceAmt, "
                       "MarkOutStandingCleared, Type FROM %1 WHERE AccCode = ? AND "
                       "InvoiceDate >= ? AND InvoiceDate <= ? ORDER BY InvoiceDate, InvoiceNo")
            .arg(purchase ? QStringLiteral("qry_OpPlusPurchaseBillWise")
                          : QStringLiteral("qry_OpPlusSalesBillWise")),
        *CompanyConnection, {txtCode->text().toLongLong(), dtFrom->date(), dtTo->date()});
    MSHFlexGrid1->ResetLines(bills.RecordCount());
    for (int row = 1; !bills.Eof(); bills.MoveNext(), ++row) {
        MSHFlexGrid1->SetTextMatrix(row, 0, bills.Fields(QStringLiteral("SrNo")).toString());
        MSHFlexGrid1->SetTextMatrix(
            row, 1, FormatDate(bills.Fields(QStringLiteral("InvoiceDate")).toDate()));
        MSHFlexGrid1->SetTextMatrix(row, 2, bills.Fields(QStringLiteral("InvoiceNo")).toString());
        MSHFlexGrid1->SetTextMatrix(
            row, 3, FormatNumber(bills.Fields(QStringLiteral("InvoiceAmt")).toDouble(), 2));
        MSHFlexGrid1->SetTextMatrix(
            row, 4, bills.Fields(QStringLiteral("MarkOutStandingCleared")).toString());
        MSHFlexGrid1->SetTextMatrix(row, 5, bills.Fields(QStringLiteral("Type")).toString());
    }
    GridDimAndTitle();
}

// The bill is marked or unmarked in one transaction. A bill of the year (sale, purchase or
// general purchase) is found by its type, party and number; an opening bill by its number within
// the party's opening record, since two suppliers' carried bills may share a number. The mark is
// the form's from now on: no voucher that settled the bill takes it off when it is updated or
// deleted.
void frmMarkOutStandingAsCleared::MarkSelectedBill(const QString& mark)
{
    if (txtName->text().isEmpty() || MSHFlexGrid1->TextMatrix(1, 0).isEmpty())
        return;
    const int row = std::max(1, MSHFlexGrid1->Row());
    const QString bill = MSHFlexGrid1->TextMatrix(row, 2);
    const QString type = MSHFlexGrid1->TextMatrix(row, 5);
    const qlonglong party = txtCode->text().toLongLong();
    Connection& db = *CompanyConnection;
    Transaction transaction(db);
    if (type == QStringLiteral("OpSales") || type == QStringLiteral("OpPurchase")) {
        const QString ofParty = QStringLiteral(
            "IN (SELECT SrNo FROM tbl_OpSalPurBillWisePendingMan WHERE Type = ? AND PartyCode = "
            "?)");
        db.Execute(QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET "
                                  "MarkOutStandingCleared = ? WHERE Type = ? AND BillNo = ? AND "
                                  "SrNo %1")
                       .arg(ofParty),
                   {mark, type, bill, type, party});
        db.Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                  "SalPurType = ? AND BillNo = ? AND SalPurSrNo %1")
                       .arg(ofParty),
                   {type, bill, type, party});
    } else {
        // A sale bill, or a purchase or general purchase bill: each a bill of the party's.
        const QString table = type == QStringLiteral("SAL") ? QStringLiteral("tbl_SalMan")
                                                            : QStringLiteral("tbl_PurMan");
        db.Execute(QStringLiteral("UPDATE %1 SET MarkOutStandingCleared = ? WHERE Type = ? AND "
                                  "AccCode = ? AND BVno = ?")
                       .arg(table),
                   {mark, type, party, bill});
        db.Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                  "SalPurType = ? AND SalPurSrNo IN (SELECT SrNo FROM %1 WHERE "
                                  "Type = ? AND AccCode = ? AND BVno = ?)")
                       .arg(table),
                   {type, type, party, bill});
    }
    transaction.Commit();
    FillGrid();
    MSHFlexGrid1->SetRow(row);
}

static const FormRegistration registration{"frmMarkOutStandingAsCleared",
                                           HooksOf<frmMarkOutStandingAsCleared>()};
