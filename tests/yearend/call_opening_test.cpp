// Calling opening balances from the previous year: balance-sheet accounts and item stock by code,
// the question where a name differs, the refusal of the same company, the warnings on the pick.
#include "support/CompanyFixture.h"
#include "support/MastersFixture.h"

#include "bills/purchase/PurchaseBill.h"
#include "bills/sale/SaleBill.h"
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "yearend/YearEndBalances.h"
#include "yearend/frmCallOpeningBalFromLastYear.h"

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace {

class CallOpening : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        YearStartDate = QDate(2011, 4, 1);
        YearEndDate = QDate(2012, 3, 31);
        CompanyFolder = QStringLiteral("ABC");
        DbPassword = AppSettings::DbPassword();
        MakeCompanyFile(QStringLiteral("OLD"));
        auto old = OpenCompanyFile(QStringLiteral("OLD"));
        old->Execute("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                     "(105, 'PARTY A', '6500', 100), (106, 'PARTY B', '6500', 0), "
                     "(107, 'ONLY LAST YEAR', '6500', 50)");
        old->Execute("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                     "values (1, 'SAL', '2011-01-10', 105, 2, 400, 0), "
                     "(1, 'SAL', '2011-01-10', 2, 105, 0, 400), "
                     "(2, 'SAL', '2011-01-11', 106, 2, 70, 0)");
        old->Execute("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (1, 'POLY', 10)");
        old->Execute("insert into tbl_PurMan (SrNo, Type, Date) values (1, 'PUR', '2010-06-01')");
        old->Execute("insert into tbl_PurTrn (SrNo, Type, ItemCode, Quantity) values "
                     "(1, 'PUR', 1, 5)");
        old->Execute("insert into tbl_SalMan (SrNo, Type, Date) values (1, 'SAL', '2010-07-01')");
        old->Execute("insert into tbl_SalTrn (SrNo, Type, ItemCode, Quantity) values "
                     "(1, 'SAL', 1, 12)");
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
             "(105, 'PARTY A', '6500', 0), (106, 'PARTY B RENAMED', '6500', 9)");
        Exec("update tbl_AccountMaster set OpBal = 77 where Code = 2");
        Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (1, 'POLY', 0)");
    }

    // SILK moved every way last year, each kind of bill as its form types it: opening 10,
    // purchases 60 and 40 on one bill, a general purchase of 7.5, 30 sent back to the supplier, 20
    // sold and 5 sent back by a customer; it is in the open company too.
    void SilkMovedEveryWay()
    {
        auto old = OpenCompanyFile(QStringLiteral("OLD"));
        old->Execute("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (4, 'SILK', 10)");
        const struct
        {
            QString type;
            bool sale;
            std::vector<double> quantities;
        } bills[] = {
            {PurchaseTypeOfKind(QStringLiteral("Pur")), false, {60, 40}},
            {PurchaseTypeOfKind(QStringLiteral("GenPur")), false, {7.5}},
            {PurchaseTypeOfKind(QStringLiteral("ReturnPurchase")), false, {30}},
            {SaleTypeOfKind(QStringLiteral("Credit")), true, {20}},
            {SaleTypeOfKind(QStringLiteral("ReturnSales")), true, {5}},
        };
        for (const auto& bill : bills) {
            const QString side = bill.sale ? QStringLiteral("Sal") : QStringLiteral("Pur");
            old->Execute(QStringLiteral("insert into tbl_%1Man (SrNo, Type, Date) values "
                                        "(5, ?, '2010-09-01')")
                             .arg(side),
                         {bill.type});
            int row = 0;
            for (const double quantity : bill.quantities)
                old->Execute(QStringLiteral("insert into tbl_%1Trn (SrNo, Type, RowNo, ItemCode, "
                                            "Quantity) values (5, ?, ?, 4, ?)")
                                 .arg(side),
                             {bill.type, ++row, quantity});
        }
        Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (4, 'SILK', 0)");
    }

    frmCallOpeningBalFromLastYear& Open(const QString& folder)
    {
        frmCallOpeningBalFromLastYear& form = frmCallOpeningBalFromLastYear::Get();
        form.Show();
        form.txtCurrentCompanyName->setText(QStringLiteral("SHREE TEXTILES"));
        form.txtPreviousCompanyName->setText(QStringLiteral("SHREE TEXTILES"));
        form.txtPreviousFromDate->setText(FormatDate({2010, 4, 1}));
        form.txtPreviousToDate->setText(FormatDate({2011, 3, 31}));
        form.txtPreviousFolderName->setText(folder);
        return form;
    }
};

TEST_F(CallOpening, AccountsTakeLastYearsClosingBalances)
{
    frmCallOpeningBalFromLastYear& form = Open(QStringLiteral("OLD"));
    EXPECT_TRUE(boxes->Shown().empty()); // a year earlier, same name: no warning
    boxes->Answer(vbYes).Answer(vbNo);
    Click(form, QStringLiteral("cmdStart"));
    // PARTY A takes 100 + 400 without a question; PARTY B's differing name is asked and No keeps
    // its figure; the sales account opens at zero as year end opens it, its 400 going to the
    // capital group's profit and loss account; the account only last year had is left alone.
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 105").toDouble(), 500);
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 106").toDouble(), 9);
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 2").toDouble(), 0);
    EXPECT_EQ(
        Value("select OpBal from tbl_AccountMaster where Name = 'PROFIT & LOSS A/C'").toDouble(),
        -400);
    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where Code = 107"), 0);
    EXPECT_EQ(
        boxes->Prompts().back(),
        "Account Names For This Particular Code Differs.\r\n\nCurrent Code : 106     Current "
        "Name : PARTY B RENAMED\r\n\nPrevious Code : 106     Previous Name : PARTY B\r\n\nWant "
        "To Yet OverWrite The Current Opening Balance For This Account...");
    EXPECT_EQ(form.cmdStart->text(), "&Start");
}

// Entries made in the previous year after its year end: called again, the balances are those of
// its last day (an entry dated after it is not counted), and the profit and loss account takes
// the result with them, so that the new year balances as year end left it.
TEST_F(CallOpening, ALateEntryReachesTheProfitAndLossAccountAndLaterDatesDoNot)
{
    auto old = OpenCompanyFile(QStringLiteral("OLD"));
    old->Execute("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
                 "('CAPT', 'CAPITAL ACCOUNT', '1003', 9)");
    old->Execute("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                 "(110, 'PROFIT & LOSS A/C', 'CAPT', -30)");
    old->Execute("delete from tbl_TrnMan where AccCode = 106");
    old->Execute("update tbl_AccountMaster set OpBal = 0 where Code = 105");
    old->Execute("update tbl_AccountMaster set OpBal = 30 where Code = 107");
    old->Execute("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                 "values (3, 'SAL', '2011-03-31', 105, 2, 250.25, 0), "
                 "(3, 'SAL', '2011-03-31', 2, 105, 0, 250.25), "
                 "(4, 'SAL', '2011-04-02', 105, 2, 999, 0), "
                 "(4, 'SAL', '2011-04-02', 2, 105, 0, 999)");
    Exec("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
         "('CAPT', 'CAPITAL ACCOUNT', '1003', 9)");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(107, 'ONLY LAST YEAR', '6500', 0), (110, 'PROFIT & LOSS A/C', 'CAPT', -30)");
    Exec("update tbl_AccountMaster set Name = 'PARTY B' where Code = 106");

    frmCallOpeningBalFromLastYear& form = Open(QStringLiteral("OLD"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdStart"));
    QMap<qlonglong, double> opening;
    for (const QVariantMap& a : ReadRows(*CompanyConnection, "select Code, OpBal from "
                                                             "tbl_AccountMaster where Code > 0"))
        opening[a.value("Code").toLongLong()] = a.value("OpBal").toDouble();
    EXPECT_DOUBLE_EQ(opening.value(105), 650.25); // 400 + 250.25
    EXPECT_DOUBLE_EQ(opening.value(2), 0);
    EXPECT_DOUBLE_EQ(opening.value(110), -680.25); // -30 - 400 - 250.25
    EXPECT_DOUBLE_EQ(opening.value(107), 30);
    double total = 0;
    for (double balance : opening)
        total += balance;
    EXPECT_NEAR(total, 0, 0.001);
}

// SILK (SilkMovedEveryWay) opens at 10 + 100 + 7.5 - 30 - 20 + 5 = 72.5, by the call and by year
// end alike; a kind taken the wrong way or left out gives another figure (sending back 30 added:
// 132.5; the general purchase left out: 65).
TEST_F(CallOpening, EveryKindOfMovementCountsWithItsSign)
{
    SilkMovedEveryWay();
    frmCallOpeningBalFromLastYear& form = Open(QStringLiteral("OLD"));
    Click(form, QStringLiteral("optItemOpBal"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdStart"));
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 4").toDouble(), 72.5);

    Exec("update tbl_ItemMaster set OpQuantity = 0 where Code = 4");
    CarryClosingStock(*OpenCompanyFile(QStringLiteral("OLD")), *CompanyConnection);
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 4").toDouble(), 72.5);
}

// POLY: 10 + 5 - 12; NYLON: 10.3 bought and 0.2 sold, whose difference carries a trace of the
// binary fractions past the gram that its opening stock does not keep; JUTE: 10.3 bought and
// 0.175 sold, 10.125 kg to the gram, which it keeps.
TEST_F(CallOpening, ItemsTakeLastYearsClosingStock)
{
    {
        auto old = OpenCompanyFile(QStringLiteral("OLD"));
        old->Execute("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (2, 'NYLON', 0), "
                     "(3, 'JUTE', 0)");
        old->Execute("insert into tbl_PurTrn (SrNo, Type, ItemCode, Quantity) values "
                     "(1, 'PUR', 2, 10.3), (1, 'PUR', 3, 10.3)");
        old->Execute("insert into tbl_SalTrn (SrNo, Type, ItemCode, Quantity) values "
                     "(1, 'SAL', 2, 0.2), (1, 'SAL', 3, 0.175)");
    }
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (2, 'NYLON', 0), "
         "(3, 'JUTE', 0)");
    frmCallOpeningBalFromLastYear& form = Open(QStringLiteral("OLD"));
    Click(form, QStringLiteral("optItemOpBal"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdStart"));
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 1").toDouble(), 3);
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 2").toDouble(), 10.1);
    EXPECT_EQ(Value("select OpQuantity from tbl_ItemMaster where Code = 3").toDouble(), 10.125);
}

TEST_F(CallOpening, SameCompanyRefusedAndNoChangesNothing)
{
    frmCallOpeningBalFromLastYear& form = Open(QStringLiteral("ABC"));
    Click(form, QStringLiteral("cmdStart"));
    EXPECT_EQ(boxes->Prompts().back(), "Cannot Call Opening Balances from the Same Company (Same "
                                       "Financial Year)...\r\n\n");
    form.txtPreviousFolderName->setText(QStringLiteral("OLD"));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdStart"));
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 105").toDouble(), 0);
    EXPECT_TRUE(form.cmdStart->isEnabled());
}

TEST_F(CallOpening, PickOfAnotherYearOrNameWarns)
{
    frmCallOpeningBalFromLastYear& form = frmCallOpeningBalFromLastYear::Get();
    form.Show();
    form.txtCurrentCompanyName->setText(QStringLiteral("SHREE TEXTILES"));
    form.txtPreviousCompanyName->setText(QStringLiteral("OTHER MILLS"));
    form.txtPreviousFromDate->setText(FormatDate({2009, 4, 1}));
    form.txtPreviousToDate->setText(FormatDate({2011, 3, 31}));
    form.txtPreviousFolderName->setText(QStringLiteral("OLD"));
    EXPECT_EQ(boxes->Prompts().back(), "Selected COMPANY'S NAME is DIFFERENT...\r\n\nSelected FROM "
                                       "Date Appears the be WRONG...\r\n\n");
    EXPECT_EQ(form.txtPreviousFolderName->text(), "OLD");
}

} // namespace
