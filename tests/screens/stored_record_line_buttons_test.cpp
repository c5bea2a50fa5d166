// Every entry form whose lines are typed into boxes and moved into its grid by line buttons, opened
// in the main window as a user opens it: a stored entry is shown with the line buttons on its lines
// (New, Update, Delete), however the form opened, and "New" pressed by Enter starts a line.
#include "MainWindowFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "vouchers/VoucherStore.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

constexpr qlonglong kBillParty = 101;
constexpr qlonglong kItem = 1;

void SaveAPurchaseBill(const char* type, const char* billNo)
{
    PurchaseBill bill;
    bill.Type = QString::fromLatin1(type);
    bill.Date = YearStartDate;
    bill.BVno = QString::fromLatin1(billNo);
    bill.AccCode = kBillParty;
    bill.BookCode = 3;
    bill.Lines = {{kItem, {}, {}, 2, 10, 50, 500}, {kItem, {}, {}, 1, 4, 50, 200}};
    bill.BasicAmt = 700;
    bill.InvoiceAmt = 700;
    QString message;
    ASSERT_TRUE(SavePurchaseBill(*CompanyConnection, bill, message)) << message.toStdString();
}

void SaveASaleBill()
{
    SaleBill bill;
    bill.Date = YearStartDate;
    bill.BVno = QStringLiteral("A-1");
    bill.AccCode = kBillParty;
    bill.BookCode = 2;
    SaleLine line;
    line.ItemCode = kItem;
    line.Quantity = 10;
    line.Rate = 100;
    line.Amount = 1000;
    bill.Lines = {line};
    RecomputeSaleBill(bill, SaleSettings::FromCompany());
    QString message;
    ASSERT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
}

void SaveAJournal()
{
    Voucher journal;
    journal.Type = QStringLiteral("JOU");
    journal.Date = YearStartDate;
    journal.Rows = {{2, -1, 250, 0, {}, QStringLiteral("RATE DIFFERENCE"), {}},
                    {kBillParty, -1, 0, 250, {}, QStringLiteral("RATE DIFFERENCE"), {}}};
    SaveVoucher(*CompanyConnection, journal);
}

void SaveAnAttendance()
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name) values (1, 'RAMESH')"));
    CompanyConnection->Execute(QStringLiteral("insert into tbl_AttendanceMan (SrNo, AttenDt) "
                                              "values (1, ?)"),
                               {YearStartDate.toString(Qt::ISODate)});
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, "
                       "Rate, Amt) values (1, 1, 1, 1, 1, 300, 300)"));
}

void SaveATakaReceived()
{
    CompanyConnection->Execute(QStringLiteral("insert into tbl_LoomsTakaReturnMan (SrNo, "
                                              "ChallanNo, ChallanDate, PartyCode) values (1, "
                                              "'R-1', ?, ?)"),
                               {YearStartDate.toString(Qt::ISODate), kBillParty});
    CompanyConnection->Execute(QStringLiteral(
        "insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Rate, Amount) "
        "values (1, 1, 1, 'R1', 45.5, 20, 910), (1, 2, 1, 'R2', 40, 20, 800)"));
}

// One form with line buttons: the company type it opens in, how a user opens it (a menu leaf, or
// the form shown as its pad shows it), the entry stored, and where New puts the focus.
struct LineButtonForm
{
    const char* label;
    const char* companyType;
    const char* leaf; // nullptr: the form is shown by its pad
    const char* form;
    void (*store)();
    const char* newLineFocus;
};

const LineButtonForm kForms[] = {
    {"purchase", "ACCOUNT", "mnuCreditPurchaseEntry", "frmPurchaseEntry",
     [] { SaveAPurchaseBill("PUR", "P-1"); }, "cmdGetItemName"},
    {"general purchase", "LOOMSJOBWORK", "mnuGeneralPurchaseEntry", "frmPurchaseEntry",
     [] { SaveAPurchaseBill("GPR", "G-1"); }, "cmdGetItemName"},
    {"return purchase", "ACCOUNT", "mnuReturnPurchaseEntry", "frmPurchaseEntry",
     [] { SaveAPurchaseBill("RPR", "R-1"); }, "cmdGetItemName"},
    {"cash sale", "LOOMSJOBWORK", "mnuCashSalesEntry", "frmSaleEntry", SaveASaleBill,
     "cmdGetItemName"},
    {"journal", "ACCOUNT", "mnuJournalEntry", "frmJournalEntry", SaveAJournal, "cmdGetPartyName"},
    {"attendance", "LOOMSJOBWORK", nullptr, "frmAttendanceEntry", SaveAnAttendance,
     "cmdGetEmployeeName"},
    {"taka received", "LOOMSJOBWORK", "mnuLoomsEntries(250)", "frmLoomsTakaReturnEntry",
     SaveATakaReceived, "txtDesignNo"},
};

// New, Save, Update, Delete, Refresh: 1 where enabled.
QString LineButtons(QWidget& form)
{
    QString states;
    for (const char* button :
         {"cmdTrnNew", "cmdTrnSave", "cmdTrnUpdate", "cmdTrnDelete", "cmdTrnRefresh"})
        states += Control<QPushButton>(form, QString::fromLatin1(button)).isEnabled()
                      ? QLatin1Char('1')
                      : QLatin1Char('0');
    return states;
}

class StoredRecordLineButtons : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                           "(101, 'RAMA TEXTILES', 6500)"));
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) "
                           "values (1, 'GREY CLOTH', 50, 60)"));
    }
};

// Whichever way the form opens (on its stored entry, or on a new one left by Re&fresh for the
// stored one), the entry shown has the line buttons on its lines, and New pressed by Enter blanks
// the boxes for a line: Save and Refresh on, the focus where the line starts.
TEST_F(StoredRecordLineButtons, AStoredEntryOpensWithItsLineButtonsOnItsLines)
{
    const QString onTheLines = QStringLiteral("10110"), typingALine = QStringLiteral("01001");
    for (const LineButtonForm& entry : kForms) {
        SCOPED_TRACE(entry.label);
        entry.store();
        Form* opened = OpenInACompanyOf(entry.companyType, entry.form, entry.leaf);
        ASSERT_NE(opened, nullptr);
        Form& form = *opened;
        auto& srNo = Control<QLineEdit>(form, QStringLiteral("txtSrNo"));
        if (srNo.text().isEmpty()) {
            // A form that opens on a new entry: Re&fresh leaves it for the first stored one.
            EXPECT_EQ(LineButtons(form), typingALine);
            Focus(form, QStringLiteral("cmd(6)"));
            boxes->Answer(vbYes);
            Press(Qt::Key_Return);
            EXPECT_EQ(boxes->Prompts().last(),
                      QStringLiteral("Want To Continue Without Saving...?"));
        }
        ASSERT_EQ(srNo.text(), QStringLiteral("1"));
        EXPECT_GT(Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1")).Rows(), 1);
        EXPECT_EQ(LineButtons(form), onTheLines);

        if (Control<QPushButton>(form, QStringLiteral("cmdTrnNew")).isEnabled()) {
            Focus(form, QStringLiteral("cmdTrnNew"));
            Press(Qt::Key_Return);
            EXPECT_EQ(LineButtons(form), typingALine);
            EXPECT_EQ(FocusedName(), QString::fromLatin1(entry.newLineFocus));
        }
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

} // namespace
