// Year end: the new company row and file, the carried balances (the new trial balance balances),
// the pending bills with "Op " numbers, and a run that stops part-way leaving nothing behind.
#include "OutStandingFixture.h"

#include "payroll/frmEmployeeUparEntry.h"
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/AccountBalance.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "support/KeptBalances.h"
#include "vouchers/Settlements.h"
#include "yearend/YearEnd.h"
#include "yearend/YearEndBalances.h"
#include "yearend/frmYearEnd.h"

#include <QDir>
#include <QLineEdit>

namespace {

class YearEndRun : public OutStandingFixture
{
protected:
    void SetUp() override
    {
        OutStandingFixture::SetUp();
        // The counter sides of the fixture's ledger rows, and an opening cash balance that
        // balances the supplier's opening credit: the closing trial balance balances.
        Exec("update tbl_AccountMaster set OpBal = 2000 where Code = 1");
        Exec(
            "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
            "(1, 'SAL', '2010-05-10', 2, 101, 0, 10000), (1, 'CIR', '2010-06-01', 1, 101, 3000, "
            "0), "
            "(2, 'CIR', '2010-07-01', 1, 101, 2000, 0), (3, 'CIR', '2011-04-05', 1, 101, 1000, 0), "
            "(1, 'PUR', '2010-05-01', 3, 201, 8000, 0), (1, 'CEP', '2010-06-10', 1, 201, 0, 3000)");
        // An item: opening 100, bought 50, sold 70, 5 returned to the supplier, 2 by a customer.
        Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (1, 'POLY 75', 100)");
        Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(0, 'ZZZ', 0, 1, 0), (1, 'SAL', 1, 1, 70), (1, 'RSL', 1, 1, 2)");
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'RPR', '2010-06-01', 'R1', 201)");
        Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(1, 'PUR', 1, 1, 50), (1, 'RPR', 1, 1, 5)");
        CompanyListConnection = OpenCompanyList();
        CompanyListConnection->Execute(
            "insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, CompanyType, "
            "PasswordAdministrator, PasswordRead, BackupNo, FolderExists) values ('ABC', "
            "'SHREE TEXTILES', '2010-04-01', '2011-03-31', 'ACCOUNT', '$argon2id$admin', "
            "'$argon2id$read', 4, 'YES')");
        CompanyFolder = QStringLiteral("ABC");
        DbPassword = AppSettings::DbPassword();
        UserRights = QStringLiteral("Administrator");
    }
    void TearDown() override
    {
        CompanyListConnection.reset();
        OutStandingFixture::TearDown();
    }

    YearEndSource Source()
    {
        return {CompanyConnection.get(),
                CompanyListConnection.get(),
                CompanyFolder,
                YearStartDate,
                YearEndDate,
                DbPassword};
    }

    // Nothing of a run is left: no folder (temporary or named), no company row.
    void ExpectNothingLeft(const QString& folder)
    {
        const QStringList entries =
            QDir(ProgramFolder::Path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_FALSE(entries.contains(folder, Qt::CaseInsensitive))
            << entries.join(' ').toStdString();
        EXPECT_TRUE(entries.filter(QStringLiteral(".yearend")).isEmpty());
        EXPECT_EQ(CompanyListConnection
                      ->Scalar("select count(*) from CompanyMaster where FolderName = ?", {folder})
                      .toInt(),
                  0);
        EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "NO");
    }
};

TEST_F(YearEndRun, OpenBeamsCarryWhatIsLeftOfThemUnderOpNumbers)
{
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, Length, Takas, Width, NetWt, "
         "BeamPosition, BeamCompleted, ItemCodeForGrey, EmployeeCodeForWarper) values "
         "(1, 'B8', 500, 5, 44, 60, 'Not Loaded', 'YES', 1, 3), "
         "(2, 'B7', 1000, 10, 48, 120.5, 'Lower Beam', 'NO', 1, 3), "
         "(3, 'B9', 200, 2, 40, 20, 'Not Loaded', NULL, 1, 3)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, BeamNo, TakaMtrs) values "
         "(1, 'T1', 'B7', 150.25), (2, 'T2', 'B7', 100.25), (3, 'T3', 'B8', 500)");
    YearEnd run(Source(), QStringLiteral("ABC2011"));
    run.Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    const QList<QVariantMap> beams =
        ReadRows(*next, "select SrNo, BeamNo, Length, Takas, Width, NetWt, ItemCodeForGrey, "
                        "EmployeeCodeForWarper from tbl_LoomsBeamEntry order by SrNo");
    ASSERT_EQ(beams.size(), 2) << "the finished beam stays behind";
    EXPECT_EQ(beams[0].value("SrNo").toInt(), 1);
    EXPECT_EQ(beams[0].value("BeamNo").toString(), "OpB7");
    EXPECT_EQ(beams[0].value("Length").toDouble(), 749.5);
    EXPECT_EQ(beams[0].value("Takas").toDouble(), 8);
    EXPECT_EQ(beams[0].value("Width").toDouble(), 48);
    EXPECT_EQ(beams[0].value("NetWt").toDouble(), 120.5);
    EXPECT_EQ(beams[0].value("ItemCodeForGrey").toInt(), 1);
    EXPECT_EQ(beams[0].value("EmployeeCodeForWarper").toInt(), 3);
    EXPECT_EQ(beams[1].value("BeamNo").toString(), "OpB9") << "an empty flag is an open beam";
    EXPECT_EQ(beams[1].value("Length").toDouble(), 200);
    EXPECT_EQ(next->Scalar("select count(*) from tbl_LoomsProductionMan").toInt(), 0);
}

// Beams with jobworkers: finished lines stay behind with the challans they leave empty; open
// beams keep their line and loading under "Op" numbers.
TEST_F(YearEndRun, OpenBeamsWithJobworkersCarryTheirLinesUnderOpNumbers)
{
    Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, PartyCode) values "
         "(1, 'J1', 101), (2, 'J2', 101)");
    Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, LoomCode, BeamLoadedDate, "
         "BeamPosition, BeamCompleted) values (1, 1, 'B1', 4, '2010-06-01', 'Lower Beam', 'YES'), "
         "(2, 1, 'B2', 4, '2010-06-01', 'Top Beam', 'YES'), (2, 2, 'B3', 5, '2010-07-01', "
         "'Lower Beam', 'NO'), (2, 3, 'B4', NULL, NULL, '', '')");
    YearEnd(Source(), QStringLiteral("ABC2011")).Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    EXPECT_EQ(ReadRows(*next, "select SrNo, ChallanNo from tbl_LoomsJbwkBeamIssueMan"),
              (QList<QVariantMap>{{{"SrNo", 2}, {"ChallanNo", "J2"}}}));
    EXPECT_EQ(ReadRows(*next, "select SrNo, RowNo, BeamNo, LoomCode, BeamPosition, BeamCompleted "
                              "from tbl_LoomsJbwkBeamIssueTrn order by RowNo"),
              (QList<QVariantMap>{{{"SrNo", 2},
                                   {"RowNo", 2},
                                   {"BeamNo", "OpB3"},
                                   {"LoomCode", 5},
                                   {"BeamPosition", "Lower Beam"},
                                   {"BeamCompleted", "NO"}},
                                  {{"SrNo", 2},
                                   {"RowNo", 3},
                                   {"BeamNo", "OpB4"},
                                   {"LoomCode", QVariant()},
                                   {"BeamPosition", ""},
                                   {"BeamCompleted", ""}}}));
}

TEST_F(YearEndRun, NewCompanyCarriesBalancesAndPendingBills)
{
    // Despatch challans of the closing year: their beams and cartons may come again next year.
    Exec("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, PartyCode) values (1, '1', 201)");
    Exec("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo) values (1, 1, 'B1')");
    Exec("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, PartyCode) values (1, '1', 201)");
    Exec("insert into tbl_LoomsYarnDespChlTrn (SrNo, RowNo, CartonNo) values (1, 1, 'C1')");
    Exec(
        "insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, PartyCode) values (1, '1', 201)");
    std::vector<int> steps;
    YearEnd run(Source(), QStringLiteral("ABC2011"), [&](int value) { steps.push_back(value); });
    run.Run();
    EXPECT_EQ(steps, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 75, 80, 95, 100}));
    EXPECT_EQ(run.NetResult(), -2000); // sales 10000 less purchases 8000: a profit

    const QList<QVariantMap> row = ReadRows(
        *CompanyListConnection, "select * from CompanyMaster where FolderName = 'ABC2011'");
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0].value("FromDate").toString(), "2011-04-01");
    EXPECT_EQ(row[0].value("ToDate").toString(), "2012-03-31");
    EXPECT_EQ(row[0].value("CompanyName").toString(), "SHREE TEXTILES");
    EXPECT_EQ(row[0].value("PasswordAdministrator").toString(), "$argon2id$admin");
    EXPECT_EQ(row[0].value("PasswordRead").toString(), "$argon2id$read");
    EXPECT_EQ(row[0].value("BackupNo").toInt(), 0);

    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    const auto count = [&](const char* sql) {
        return next->Scalar(QString::fromLatin1(sql)).toInt();
    };
    EXPECT_EQ(count("select count(*) from tbl_SalMan"), 0);
    for (const char* table :
         {"tbl_LoomsBeamDespChlMan", "tbl_LoomsBeamDespChlTrn", "tbl_LoomsYarnDespChlMan",
          "tbl_LoomsYarnDespChlTrn", "tbl_LoomsRollsDespChlEntry"})
        EXPECT_EQ(next->Scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0)
            << table;
    EXPECT_EQ(count("select count(*) from tbl_PurMan"), 0);
    EXPECT_EQ(count("select count(*) from tbl_OutStandingRecPay"), 0);
    EXPECT_EQ(count("select count(*) from tbl_TrnMan where Type <> 'ZZZ'"), 0);
    EXPECT_GT(count("select count(*) from tbl_TrnMan where Type = 'ZZZ'"), 0);

    // Balance-sheet accounts carry their balance; sales and purchases open at zero; the profit
    // goes to the capital group's profit and loss account; the opening balances balance.
    QMap<QString, double> opening;
    for (const QVariantMap& account :
         ReadRows(*next, "select Name, OpBal from tbl_AccountMaster where Code > 0"))
        opening[account.value("Name").toString()] = account.value("OpBal").toDouble();
    EXPECT_EQ(opening.value("AMIT SILK"), 5000);
    EXPECT_EQ(opening.value("CHIRAG YARN"), -7000);
    EXPECT_EQ(opening.value("CASH"), 4000);
    EXPECT_EQ(opening.value("SALES"), 0);
    EXPECT_EQ(opening.value("PURCHASE"), 0);
    EXPECT_EQ(opening.value("PROFIT & LOSS A/C"), -2000);
    double total = 0;
    for (double balance : opening)
        total += balance;
    EXPECT_NEAR(total, 0, 0.001);

    EXPECT_EQ(next->Scalar("select OpQuantity from tbl_ItemMaster where Code = 1").toDouble(), 77);
    EXPECT_EQ(count("select count(*) from tbl_SalTrn"), 1); // the item's placeholder row

    // Pending bills: parties numbered by code on each side; the settled bill 128 and the cleared
    // bill 127 are not carried; party 101 keeps its sale and its purchase bills.
    QStringList lines;
    for (const QVariantMap& line :
         ReadRows(*next, "select * from tbl_OpSalPurBillWisePendingTrn order by Type desc, SrNo, "
                         "RowNo"))
        lines << QStringLiteral("%1 %2.%3 %4 %5 %6 %7")
                     .arg(line.value("Type").toString(), line.value("SrNo").toString(),
                          line.value("RowNo").toString(), line.value("BillNo").toString(),
                          line.value("BillAmt").toString(), line.value("RecPayDate").toString(),
                          line.value("RecPayAmt").toString());
    EXPECT_EQ(lines, (QStringList{
                         "OpSales 1.1 Op 125 10000 2010-06-01 3000",
                         "OpSales 1.2 Op 125 0 2010-07-01 2000",
                         "OpSales 2.1 Op OB1 4000 2010-03-15 1000",
                         "OpSales 2.2 Op OB1 0 2010-03-20 500",
                         "OpSales 2.3 Op OB1 0 2010-04-20 1500",
                         "OpSales 2.4 Op 126 5000  0",
                         "OpPurchase 1.1 Op 77 1500  0",
                         "OpPurchase 2.1 Op 125 8000 2010-06-10 3000",
                     }));
    QStringList headers;
    for (const QVariantMap& header :
         ReadRows(*next, "select * from tbl_OpSalPurBillWisePendingMan order by Type desc, SrNo"))
        headers << QStringLiteral("%1 %2 %3 %4/%5")
                       .arg(header.value("Type").toString(), header.value("SrNo").toString(),
                            header.value("PartyCode").toString(),
                            header.value("TotalPartyAmt").toString(),
                            header.value("TotalRecPayAmt").toString());
    EXPECT_EQ(headers, (QStringList{"OpSales 1 101 10000/5000", "OpSales 2 102 9000/3000",
                                    "OpPurchase 1 101 1500/0", "OpPurchase 2 201 8000/3000"}));
    EXPECT_TRUE(next->Scalar("select count(*) from tbl_OpSalPurBillWisePendingTrn where "
                             "MarkOutStandingCleared = 'Yes'")
                    .toInt() == 0);

    // The new year's outstanding list shows the same open bills.
    EXPECT_EQ(next->Scalar("select count(*) from tbl_OpSalPurBillWisePendingTrn t where t.BillAmt "
                           "<> 0")
                  .toInt(),
              5);
    // The closing company keeps its year.
    EXPECT_EQ(Count("select count(*) from tbl_SalMan"), 5);
    EXPECT_EQ(Value("select OpBal from tbl_AccountMaster where Code = 1").toDouble(), 2000);
}

// The new year's file keeps its account balances from its first day: each account stands at its
// carried opening balance, and the ledger's writes keep the balances true there too.
TEST_F(YearEndRun, TheNewYearKeepsItsAccountBalancesFromItsOpeningRows)
{
    YearEnd(Source(), QStringLiteral("ABC2011"), {}).Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    ExpectKeptBalancesTrue(*next);
    EXPECT_EQ(AccountCurrentBalance(*next, 1), 4000.0);
    EXPECT_EQ(AccountCurrentBalance(*next, 2), 0.0);

    next->Execute(QStringLiteral("INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, "
                                 "Damt, Camt) VALUES (1, 'CIR', '2011-04-02', 1, 101, 250.5, 0)"));
    ExpectKeptBalancesTrue(*next);
    EXPECT_EQ(AccountCurrentBalance(*next, 1), 4250.5);
    // The closing year's balances are untouched by the run.
    ExpectKeptBalancesTrue(*CompanyConnection);
}

// The partners' shares of a profit of 2000.01: each share is rounded to paise and the last partner
// takes what rounding leaves, so the shares add up to the profit (rounded each, half and half would
// give 1000.01 twice; thirds would give 666.60, 666.60 and 666.80). The last is the last printed:
// neither the partner of the highest code nor the row stored last.
TEST_F(YearEndRun, TheLastPartnerTakesWhatRoundingLeavesOfTheResult)
{
    Exec("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
         "('CAPT', 'CAPITAL ACCOUNT', '1003', 9)");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(301, 'PARTNER A', 'CAPT', 0), (302, 'PARTNER B', 'CAPT', 0), "
         "(303, 'PARTNER C', 'CAPT', 0)");
    Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
         "(9, 'SAL', '2011-03-20', 102, 2, 0.01, 0), (9, 'SAL', '2011-03-20', 2, 102, 0, 0.01)");
    struct Case
    {
        QList<double> percent;
        QList<double> share; // credit balances: negative
    };
    const Case cases[] = {
        {{50, 50}, {-1000.01, -1000.00}},
        {{33.33, 33.33, 33.34}, {-666.60, -666.60, -666.81}},
        {{33.34, 33.33, 33.33}, {-666.80, -666.60, -666.61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent.size() * 100 + int(c.percent[0]));
        // Printed in the order of `percent`, the codes in another order, the rows stored in a
        // third (the printed order backwards).
        const qlonglong codes[] = {302, 303, 301};
        Exec("delete from tbl_TempProfitLossShare");
        for (qsizetype i = c.percent.size() - 1; i >= 0; --i)
            Exec("insert into tbl_TempProfitLossShare (RunId, RowNo, AccCode, AccName, SharePer, "
                 "ShareAmt) values ('LastDistribution', ?, ?, '', ?, 0)",
                 {i + 1, codes[i], c.percent[i]});
        double net = 0;
        QMap<qlonglong, double> opening;
        for (const OpeningBalance& b :
             NextYearOpeningBalances(Db(), Db(), QDate(2011, 3, 31), &net))
            opening[b.Code] = b.OpBal;
        EXPECT_DOUBLE_EQ(net, -2000.01);
        for (int i = 0; i < c.share.size(); ++i)
            EXPECT_DOUBLE_EQ(opening.value(codes[i]), c.share[i]) << "partner " << i + 1;
    }
}

// A year with a bill due after its end, a general purchase, partners' shares of the last
// distribution and work-table flags held at the copy: the new year's rows exactly.
TEST_F(YearEndRun, CarriesLateDueBillsGeneralPurchasesAndPartnersShares)
{
    Exec("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
         "('CAPT', 'CAPITAL ACCOUNT', '1003', 9)");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(301, 'PARTNER A', 'CAPT', 0), (302, 'PARTNER B', 'CAPT', 0)");
    // Sale 129 falls due on 19-Apr-2011, after the year's end.
    Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, "
         "DueDays) values (5, 'SAL', '2011-03-20', '129', 102, 0, 1234.5, 30)");
    // General purchase G1 of 200 of item 2, of which 150 are sold.
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
         "(1, 'GPR', '2011-02-01', 'G1', 201, 600, 0)");
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (2, 'NYLON', 0)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(1, 'GPR', 1, 2, 200)");
    Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(5, 'SAL', 1, 2, 150)");
    Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
         "(5, 'SAL', '2011-03-20', 102, 2, 1234.5, 0), (5, 'SAL', '2011-03-20', 2, 102, 0, "
         "1234.5), (1, 'GPR', '2011-02-01', 201, 3, 0, 600), (1, 'GPR', '2011-02-01', 3, 201, "
         "600, 0)");
    // The last distribution the profit and loss account printed: one third and two thirds.
    Exec("insert into tbl_TempProfitLossShare (RunId, RowNo, AccCode, AccName, SharePer, "
         "ShareAmt) values ('LastDistribution', 1, 301, 'PARTNER A', 33.33, 0), "
         "('LastDistribution', 2, 302, 'PARTNER B', 66.67, 0)");
    // Another PC was printing the ledger when the file was copied.
    Exec("update tbl_TempTablesInUse set TempLedgerInUse = 'YES'");
    Exec("insert into tbl_TempTableOwners (Flag, RunId, Host, Pid) values "
         "('TempLedgerInUse', 'x', 'PC2', 42)");

    YearEnd run(Source(), QStringLiteral("ABC2011"));
    run.Run();
    // Sales 10000 + 1234.50 less purchases 8000 + 600: a profit of 2634.50.
    EXPECT_DOUBLE_EQ(run.NetResult(), -2634.5);

    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    QMap<qlonglong, double> opening;
    for (const QVariantMap& account :
         ReadRows(*next, "select Code, OpBal from tbl_AccountMaster where Code > 0"))
        opening[account.value("Code").toLongLong()] = account.value("OpBal").toDouble();
    // 33.33 % of 2634.50 is 878.07885: 878.08; the other partner takes the rest.
    EXPECT_DOUBLE_EQ(opening.value(301), -878.08);
    EXPECT_DOUBLE_EQ(opening.value(302), -1756.42);
    EXPECT_EQ(next->Scalar("select count(*) from tbl_AccountMaster where Name = "
                           "'PROFIT & LOSS A/C'")
                  .toInt(),
              0);
    double total = 0;
    for (double balance : opening)
        total += balance;
    EXPECT_NEAR(total, 0, 0.001);

    QStringList lines;
    for (const QVariantMap& line :
         ReadRows(*next, "select t.Type, m.PartyCode, t.BillNo, t.DueDate, t.BillAmt from "
                         "tbl_OpSalPurBillWisePendingTrn t join tbl_OpSalPurBillWisePendingMan m "
                         "on m.Type = t.Type and m.SrNo = t.SrNo where t.BillNo in ('Op 129', "
                         "'Op G1') order by t.BillNo"))
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(line.value("Type").toString(), line.value("PartyCode").toString(),
                          line.value("BillNo").toString(), line.value("DueDate").toString(),
                          line.value("BillAmt").toString());
    EXPECT_EQ(lines, (QStringList{"OpSales 102 Op 129 2011-04-19 1234.5",
                                  "OpPurchase 201 Op G1 2011-02-01 600"}));
    // 200 bought on the general purchase, 150 sold.
    EXPECT_EQ(next->Scalar("select OpQuantity from tbl_ItemMaster where Code = 2").toDouble(), 50);
    EXPECT_EQ(next->Scalar("select TempLedgerInUse from tbl_TempTablesInUse").toString(), "NO");
    EXPECT_EQ(next->Scalar("select count(*) from tbl_TempTableOwners").toInt(), 0);

    // The carried bill 125 stands on two lines (two receipts): the new year's settlement list
    // offers it once, at what is left of it.
    QStringList offered;
    for (const PendingBill& bill : PendingBills(
             *next, *CashBankBookOf(QStringLiteral("CashReceipts")), 101, QDate(2012, 3, 31)))
        offered << bill.InvoiceNo + ' ' + QString::number(bill.Balance);
    EXPECT_EQ(offered, QStringList{"Op 125 5000"});
}

TEST_F(YearEndRun, FormRunsTheYearEndAndChecksTheFolderName)
{
    frmYearEnd& form = frmYearEnd::Get();
    form.Show();
    struct Case
    {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"", "Folder Name Not Entered...\r\n\n"},
                          Case{"abc", "This Folder Name Already Exists...\r\n\n"},
                          Case{"RPTFILES", "This Folder Name Already Exists...\r\n\n"},
                          Case{"../X", "Cannot Enter This Character...\r\n\n"}}) {
        form.txtNewCompanyFolderName->setText(QString::fromLatin1(c.name));
        Click(form, QStringLiteral("cmdYearEnd"));
        EXPECT_EQ(boxes->Shown().back().prompt, c.message);
        EXPECT_EQ(boxes->Shown().back().title, "Year - End");
    }
    form.txtNewCompanyFolderName->setText(QStringLiteral("ABC 2011"));
    boxes->Answer(vbYes).Answer(vbOK).Answer(vbOK).Answer(vbNo);
    Click(form, QStringLiteral("cmdYearEnd"));
    const QStringList prompts = boxes->Prompts();
    EXPECT_EQ(prompts.at(prompts.size() - 4), "Are Your Sure That You Want To Run YEAR END...");
    EXPECT_TRUE(
        prompts.at(prompts.size() - 3).startsWith("Year End has been Sucessfully Completed"));
    EXPECT_EQ(prompts.at(prompts.size() - 2), "Now Close All Companys ...");
    EXPECT_EQ(prompts.back(), "Are you sure......??");
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::Path() + "/ABC 2011/DATA.Ruvo"));
}

// The pending bills a year end run from its form carries into the new file, as "type party bill
// amount received" lines of the new year's opening bills.
QStringList RunYearEndFormAndReadPendingBills(BoxScript& boxes, const QString& folder)
{
    frmYearEnd& form = frmYearEnd::Get();
    form.Show();
    form.txtNewCompanyFolderName->setText(folder);
    boxes.Answer(vbYes).Answer(vbOK).Answer(vbOK).Answer(vbNo);
    Click(form, QStringLiteral("cmdYearEnd"));
    auto next = OpenCompanyFile(folder);
    QStringList lines;
    for (const QVariantMap& line :
         ReadRows(*next, "select t.Type, m.PartyCode, t.BillNo, t.BillAmt, t.RecPayDate, "
                         "t.RecPayAmt from tbl_OpSalPurBillWisePendingTrn t join "
                         "tbl_OpSalPurBillWisePendingMan m on m.Type = t.Type and m.SrNo = t.SrNo "
                         "order by t.Type desc, m.PartyCode, t.SrNo, t.RowNo"))
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(line.value("Type").toString(), line.value("PartyCode").toString(),
                          line.value("BillNo").toString(), line.value("BillAmt").toString(),
                          line.value("RecPayDate").toString(), line.value("RecPayAmt").toString());
    return lines;
}

// A receipt dated on the year's last day is carried with its bill: bill 126 of 5000 received
// 2000 on 31-03-2011 opens the new year at 3000 outstanding.
TEST_F(YearEndRun, AReceiptOnTheLastDayIsCarriedWithItsBill)
{
    Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
         "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values (2, 'SAL', '126', 102, "
         "'2011-03-31', 2000, 10, 'CIR'), (1, 'PUR', '125', 201, '2011-03-31', 1000, 11, 'CEP')");
    const QStringList lines = RunYearEndFormAndReadPendingBills(*boxes, QStringLiteral("ABC2011"));
    EXPECT_TRUE(lines.contains("OpSales 102 Op 126 5000 2011-03-31 2000"))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("OpPurchase 201 Op 125 0 2011-03-31 1000"))
        << lines.join('|').toStdString();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    EXPECT_EQ(next->Scalar("select TotalPartyAmt - TotalRecPayAmt from "
                           "tbl_OpSalPurBillWisePendingMan where Type = 'OpSales' and "
                           "PartyCode = 102")
                  .toDouble(),
              4000); // OB1 1000 and 126 3000
    EXPECT_EQ(next->Scalar("select TotalPartyAmt - TotalRecPayAmt from "
                           "tbl_OpSalPurBillWisePendingMan where Type = 'OpPurchase' and "
                           "PartyCode = 201")
                  .toDouble(),
              4000); // 125: 8000 less 3000 and 1000
}

// Cash bills are paid when made: the year end carries the credit bills of a generated half year
// and none of the cash bills, nor the cash account's opening bill an earlier year end carried.
TEST_F(YearEndRun, CashBillsAreNotCarried)
{
    AddCashAndCreditBills(Db());
    const QStringList lines = RunYearEndFormAndReadPendingBills(*boxes, QStringLiteral("ABC2011"));
    EXPECT_EQ(lines, (QStringList{
                         "OpSales 101 Op 125 10000 2010-06-01 3000",
                         "OpSales 101 Op 125 0 2010-07-01 2000",
                         "OpSales 101 Op S-2 2050  0",
                         "OpSales 101 Op S-6 6050  0",
                         "OpSales 102 Op OB1 4000 2010-03-15 1000",
                         "OpSales 102 Op OB1 0 2010-03-20 500",
                         "OpSales 102 Op OB1 0 2010-04-20 1500",
                         "OpSales 102 Op 126 5000  0",
                         "OpSales 102 Op S-4 4050  0",
                         "OpPurchase 101 Op 77 1500  0",
                         "OpPurchase 201 Op 125 8000 2010-06-10 3000",
                         "OpPurchase 201 Op P-2 2050  0",
                         "OpPurchase 201 Op P-4 4050  0",
                         "OpPurchase 201 Op P-6 6050  0",
                     }));
}

// A bill the closing year marked cleared is not carried, whenever it was settled: the bills cleared
// by their vouchers and on the form within the year, and bill 125, marked on the form, whose last
// receipt is dated after the year's last day.
TEST_F(YearEndRun, BillsMarkedClearedInTheYearAreNotCarried)
{
    AddClearedBills();
    Exec("update tbl_SalMan set MarkOutStandingCleared = 'Yes' where Type = 'SAL' and SrNo = 1");
    const QStringList lines = RunYearEndFormAndReadPendingBills(*boxes, QStringLiteral("ABC2011"));
    EXPECT_EQ(lines, (QStringList{
                         "OpSales 102 Op OB1 4000 2010-03-15 1000",
                         "OpSales 102 Op OB1 0 2010-03-20 500",
                         "OpSales 102 Op OB1 0 2010-04-20 1500",
                         "OpSales 102 Op 126 5000  0",
                         "OpPurchase 101 Op 77 1500  0",
                         "OpPurchase 201 Op 125 8000 2010-06-10 3000",
                     }));
}

TEST_F(YearEndRun, StopPartWayLeavesNothingBehind)
{
    // Another PC holds the outstanding work table: the pending-bill step is refused.
    {
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QStringLiteral("TempOutStandingSalPur"));
        ASSERT_TRUE(held.Taken());
        YearEnd run(Source(), QStringLiteral("NEXTYEAR"));
        EXPECT_THROW(run.Run(), YearEndRefused);
        EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "YES");
    }
    ExpectNothingLeft(QStringLiteral("NEXTYEAR"));

    // A write to the new file fails in the middle of the carry (a trigger copied with the file).
    Exec("create trigger refuse_pending before insert on tbl_OpSalPurBillWisePendingMan "
         "begin select raise(abort, 'disk trouble'); end");
    frmYearEnd& form = frmYearEnd::Get();
    form.Show();
    form.txtNewCompanyFolderName->setText(QStringLiteral("NEXTYEAR"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmdYearEnd"));
    EXPECT_FALSE(boxes->Prompts().back().contains("Sucessfully"));
    EXPECT_TRUE(boxes->Prompts().back().endsWith("Year End has not been done."));
    ExpectNothingLeft(QStringLiteral("NEXTYEAR"));
    EXPECT_TRUE(frmYearEnd::IsLoaded());
}

// Employees with opening upar, advances paid out and paid back during the year.
class YearEndUpar : public YearEndRun
{
protected:
    void SetUp() override
    {
        YearEndRun::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar) values "
             "(1, 'RAMU', 1, 1000), (2, 'BHOLA', 1, 0), (3, 'SHYAM', 1, 250.25), "
             "(4, 'KISHAN', 1, 75)");
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
             "values (1, '2010-06-01', 1, 500, 0), (2, '2010-09-01', 1, 0, 200), "
             "(3, '2010-07-15', 2, 100, 0), (4, '2011-03-31', 2, 0, 250), "
             "(5, '2011-01-10', 3, 0.25, 0)");
    }

    // The upar voucher form's balance box for each employee, on the open company's file.
    QStringList BalanceBoxes()
    {
        frmEmployeeUparEntry& form = frmEmployeeUparEntry::Get();
        form.Show();
        QStringList boxes;
        for (const char* code : {"1", "2", "3", "4"}) {
            form.txtEmployeeCode->setText(QString::fromLatin1(code));
            form.GetBalanceUpar();
            boxes << form.txtBalanceUpar->text();
        }
        form.UnloadWithoutAsking();
        return boxes;
    }
};

// Each balance opens the new year to the paisa, as the voucher form and the wage reports show it:
// 250.50 stays 250.50; a balance owed to the employee stays negative; one without vouchers is kept.
TEST_F(YearEndUpar, EachEmployeesUparOpensTheNewYearAsItStood)
{
    const QStringList closing = BalanceBoxes();
    YearEnd(Source(), QStringLiteral("ABC2011")).Run();

    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    EXPECT_EQ(next->Scalar("select group_concat(Code || ':' || OpUpar, ' ') from (select * from "
                           "tbl_LoomsEmployeeMaster order by Code)")
                  .toString(),
              "1:1300.0 2:-150.0 3:250.5 4:75.0");
    EXPECT_EQ(next->Scalar("select count(*) from tbl_EmployeeUparEntry").toInt(), 0);
    // The closing year is as it was.
    EXPECT_EQ(Value("select OpUpar from tbl_LoomsEmployeeMaster where Code = 1").toDouble(), 1000);

    const std::shared_ptr<Connection> closingFile = CompanyConnection;
    CompanyConnection = next;
    const QStringList opened = BalanceBoxes();
    CompanyConnection = closingFile;
    EXPECT_EQ(opened, closing);
    EXPECT_EQ(opened, (QStringList{"1300.00", "-150.00", "250.50", "75.00"}));
}

// A write of the upar step that fails leaves no folder and no company row behind.
TEST_F(YearEndUpar, AFailureInTheUparStepLeavesNothingBehind)
{
    Exec("create trigger refuse_upar before update of OpUpar on tbl_LoomsEmployeeMaster "
         "begin select raise(abort, 'disk trouble'); end");
    std::vector<int> steps;
    YearEnd run(Source(), QStringLiteral("NEXTYEAR"), [&](int value) { steps.push_back(value); });
    EXPECT_ANY_THROW(run.Run());
    EXPECT_EQ(steps.back(), 60);
    ExpectNothingLeft(QStringLiteral("NEXTYEAR"));
}

// Each carried balance opens the new year as it closed, whichever side of zero: an account, an
// item's stock, an employee's upar and a pending bill closing below zero, at nothing and above
// zero. A balance at nothing replaces the old opening; a bill received in full is done with, an
// overpaid one goes on with what it has received.
TEST_F(YearEndRun, BalancesOfEitherSignOpenTheNewYearAsTheyClosed)
{
    // DEEPAK opens at 1200 Dr and pays 1500; EKTA opens at 800 Cr and is paid it on the last day;
    // FALGUNI opens at 400 Cr and buys for 650.
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values (301, 'DEEPAK', "
         "'6500', 1200), (302, 'EKTA', '6000', -800), (303, 'FALGUNI', '6500', -400)");
    Exec("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
         "(4, 'CIR', '2010-11-02', 1, 301, 1500, 0), (4, 'CIR', '2010-11-02', 301, 1, 0, 1500), "
         "(2, 'CEP', '2011-03-31', 302, 1, 800, 0), (2, 'CEP', '2011-03-31', 1, 302, 0, 800), "
         "(5, 'SAL', '2010-10-01', 303, 2, 650, 0), (5, 'SAL', '2010-10-01', 2, 303, 0, 650)");
    // DEEPAK's bills: 130 overpaid by 200, 131 received in full, 132 part received.
    Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
         "(5, 'SAL', '2010-10-01', '130', 301, 1000, 0), (6, 'SAL', '2010-10-02', '131', 301, 500, "
         "0), (7, 'SAL', '2010-10-03', '132', 301, 700, 0)");
    Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
         "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values (5, 'SAL', '130', 301, "
         "'2010-11-02', 1200, 4, 'CIR'), (6, 'SAL', '131', 301, '2011-03-31', 500, 4, 'CIR'), "
         "(7, 'SAL', '132', 301, '2011-03-31', 200, 4, 'CIR')");
    // NYLON: 10 and 15 sold; VISCOSE: 12.5 and 12.5 sold; COTTON: 3 below zero and 5 bought.
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (2, 'NYLON 40', 10), "
         "(3, 'VISCOSE 30', 12.5), (4, 'COTTON 20', -3)");
    Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(5, 'SAL', 1, 2, 15), (6, 'SAL', 1, 3, 12.5)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(1, 'PUR', 2, 4, 5)");
    // SILK: 0.3 sold as 0.1 and 0.2; WOOL: 10.3 bought and 0.2 sold; JUTE: 10.3 bought and
    // 0.175 sold, 10.125 kg left to the gram. Their sums carry a trace of the binary fractions
    // past the gram, which the carried stock does not keep; the grams it keeps.
    Exec("insert into tbl_ItemMaster (Code, Name, OpQuantity) values (5, 'SILK 60', 0.3), "
         "(6, 'WOOL 10', 0), (7, 'JUTE 12', 0)");
    Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(5, 'SAL', 2, 5, 0.1), (6, 'SAL', 2, 5, 0.2), (7, 'SAL', 1, 6, 0.2), "
         "(7, 'SAL', 2, 7, 0.175)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(1, 'PUR', 3, 6, 10.3), (1, 'PUR', 4, 7, 10.3)");
    // GOPAL owes 100 and pays back 150; HARI owes 100 and pays it back on the last day; JIVAN is
    // owed 20 and is advanced 50.
    Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar) values "
         "(11, 'GOPAL', 1, 100), (12, 'HARI', 1, 100), (13, 'JIVAN', 1, -20)");
    Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
         "values (1, '2010-06-01', 11, 0, 150), (2, '2011-03-31', 12, 0, 100), "
         "(3, '2010-04-01', 13, 50, 0)");

    YearEnd(Source(), QStringLiteral("ABC2011")).Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    const QString billOpens = QStringLiteral(
        "select coalesce(sum(t.BillAmt) - sum(t.RecPayAmt), 'not carried') from "
        "tbl_OpSalPurBillWisePendingTrn t join tbl_OpSalPurBillWisePendingMan m on m.SrNo = "
        "t.SrNo and m.Type = t.Type where m.PartyCode = 301 and t.BillNo = ?");
    const struct
    {
        const char* what;
        QString sql;
        QVariantList args;
        QVariant opens;
    } carried[] = {
        {"account below zero", "select OpBal from tbl_AccountMaster where Code = 301", {}, -300.0},
        {"account at zero", "select OpBal from tbl_AccountMaster where Code = 302", {}, 0.0},
        {"account above zero", "select OpBal from tbl_AccountMaster where Code = 303", {}, 250.0},
        {"item below zero", "select OpQuantity from tbl_ItemMaster where Code = 2", {}, -5.0},
        {"item at zero", "select OpQuantity from tbl_ItemMaster where Code = 3", {}, 0.0},
        {"item above zero", "select OpQuantity from tbl_ItemMaster where Code = 4", {}, 2.0},
        {"item sold out in parts", "select OpQuantity from tbl_ItemMaster where Code = 5", {}, 0.0},
        {"item left of a part", "select OpQuantity from tbl_ItemMaster where Code = 6", {}, 10.1},
        {"item left to the gram",
         "select OpQuantity from tbl_ItemMaster where Code = 7",
         {},
         10.125},
        {"upar below zero",
         "select OpUpar from tbl_LoomsEmployeeMaster where Code = 11",
         {},
         -50.0},
        {"upar at zero", "select OpUpar from tbl_LoomsEmployeeMaster where Code = 12", {}, 0.0},
        {"upar above zero", "select OpUpar from tbl_LoomsEmployeeMaster where Code = 13", {}, 30.0},
        {"bill below zero", billOpens, {"Op 130"}, -200.0},
        {"bill at zero", billOpens, {"Op 131"}, "not carried"},
        {"bill above zero", billOpens, {"Op 132"}, 500.0},
    };
    for (const auto& c : carried)
        EXPECT_EQ(next->Scalar(c.sql, c.args), c.opens) << c.what;
}

// A beam still on its loom opens the new year at what is left of it whichever side of zero: one
// woven past its length (1050.50 m and 11 takas off a beam of 1000 m and 10 takas), one woven to
// its length and one part-woven, one to the centimetre (800 - 3 x 110.15 = 469.55 m). The new
// year's register shows each at that balance.
TEST_F(YearEndRun, BeamsLeftOfEitherSignOpenTheNewYearAtWhatIsLeft)
{
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, Length, Takas, BeamPosition, "
         "BeamCompleted, ItemCodeForGrey) values (1, 'P1', 1000, 10, 'Lower Beam', 'NO', 1), "
         "(2, 'P2', 500, 5, 'Lower Beam', 'NO', 1), (3, 'P3', 800, 8, 'Top Beam', 'NO', 1), "
         "(4, 'P4', 800, 8, 'Top Beam', 'NO', 1)");
    const struct
    {
        const char* beam;
        int takas;
        double mtrs; // each taka's
        const char* left;
    } beams[] = {{"P1", 11, 95.5, "OpP1 -50.5 -1.0"},
                 {"P2", 5, 100, "OpP2 0.0 0.0"},
                 {"P3", 3, 110.5, "OpP3 468.5 5.0"},
                 {"P4", 3, 110.15, "OpP4 469.55 5.0"}};
    int srNo = 0;
    for (const auto& b : beams)
        for (int t = 0; t < b.takas; ++t)
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, BeamNo, TakaMtrs) values (?, "
                 "?, ?, ?)",
                 {++srNo, QStringLiteral("T%1").arg(srNo), QString::fromLatin1(b.beam), b.mtrs});
    YearEnd(Source(), QStringLiteral("ABC2011")).Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    for (const auto& b : beams)
        EXPECT_EQ(next->Scalar("select BeamNo || ' ' || round(BalBeamMtrs, 2) || ' ' || "
                               "BalBeamTakas from qry_LoomsBeamRegister where BeamNo = ?",
                               {QStringLiteral("Op") + QString::fromLatin1(b.beam)})
                      .toString(),
                  QString::fromLatin1(b.left));
}

TEST_F(YearEndRun, NextYearIsACalendarYearLater)
{
    EXPECT_EQ(YearEnd::NextYear({2010, 4, 1}), QDate(2011, 4, 1));
    EXPECT_EQ(YearEnd::NextYear({2012, 2, 29}), QDate(2013, 2, 28));
}

} // namespace

namespace {

TEST_F(YearEndRun, CartonsStillInStockOpenTheNewYearNumberedInBalanceOrder)
{
    Exec("insert into tbl_ItemMaster (Code, Name) values (7, 'POLY 150 DEN')");
    Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING')");
    Exec("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, LotNo, Cheese, "
         "GrossWt, TareWt, NetWt, Rate, Amount, Remarks) values "
         "(1, 7, 'OP-2', 'L1', 12, 25.125, 1, 24.125, 150, 3618.75, 'first shelf'), "
         "(2, 7, 'OP-1', 'L1', 12, 20, 1, 19, 150, 2850, ''), "
         "(3, 7, 'OP-3', 'L2', 12, 20, 1, 19, 150, 2850, '')");
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
         "(12, 'PUR', '2010-09-01', 'Y2', 201), (13, 'PUR', '2010-08-01', 'Y1', 201)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo, Quantity, Rate, Amount) "
         "values (12, 'PUR', 1, 7, 'B-9', 10, 140, 1400), (13, 'PUR', 2, 7, 'B-2', 11, 140, 1540), "
         "(13, 'PUR', 1, 7, 'B-1', 12, 140, 1680)");
    // One opening carton issued, one bought carton returned.
    Exec("insert into tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) values "
         "(1, '2010-10-01', 'OP-1', 1)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo, Quantity) values "
         "(1, 'RPR', 2, 7, 'B-2', 11)");

    YearEnd run(Source(), QStringLiteral("ABC2011"));
    run.Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    const QList<QVariantMap> cartons = ReadRows(
        *next, "select SrNo, CartonNo, NetWt, Amount, Remarks from tbl_LoomsYarnOpStkCartonWise "
               "order by SrNo");
    QStringList carried;
    for (const QVariantMap& carton : cartons)
        carried << carton.value("SrNo").toString() + ":" + carton.value("CartonNo").toString();
    EXPECT_EQ(carried.join(' '), "1:OP-2 2:OP-3 3:B-1 4:B-9");
    ASSERT_EQ(cartons.size(), 4);
    EXPECT_EQ(cartons[0].value("NetWt").toDouble(), 24.125);
    EXPECT_EQ(cartons[0].value("Amount").toDouble(), 3618.75);
    EXPECT_EQ(cartons[0].value("Remarks").toString(), "");
    EXPECT_EQ(next->Scalar("select count(*) from tbl_LoomsYarnIssueEntry").toInt(), 0);
    EXPECT_EQ(Value("select TempLoomsYarnCartonWiseBal from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(YearEndRun, TakasNotYetDespatchedOpenTheNewYearWithOpBeforeTheirNumber)
{
    // Two opening takas, one of them despatched on a taka challan.
    Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode, GradeCode, "
         "DesignNo, ShadeCode) values (1, '1234', 1, 110.5, 9.25, 1, 2, 'D-7', 3), "
         "(2, '1235', 1, 100, 8, 1, 2, '', 0)");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(9, '9', '2010-06-01', 1)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) values "
         "(9, 1, '1235', 1, 100, 8)");

    YearEnd run(Source(), QStringLiteral("ABC2011"));
    run.Run();
    auto next = OpenCompanyFile(QStringLiteral("ABC2011"));
    const QList<QVariantMap> takas = ReadRows(*next, "select * from tbl_LoomsTakaOpBal");
    ASSERT_EQ(takas.size(), 1);
    EXPECT_EQ(takas[0].value("SrNo").toInt(), 1);
    EXPECT_EQ(takas[0].value("TakaNo").toString(), "Op1234");
    EXPECT_EQ(takas[0].value("Mtrs").toDouble(), 110.5);
    EXPECT_EQ(takas[0].value("DesignNo").toString(), "D-7");
    EXPECT_EQ(takas[0].value("ShadeCode").toInt(), 3);
}

TEST_F(YearEndRun, ACartonBalanceHeldByAnotherRunStopsTheYearEnd)
{
    {
        auto other = OtherPc();
        TempTableInUseGuard held(*other, QStringLiteral("TempLoomsYarnCartonWiseBal"));
        ASSERT_TRUE(held.Taken());
        YearEnd run(Source(), QStringLiteral("NEXTYEAR"));
        try {
            run.Run();
            ADD_FAILURE() << "the year end ran with the carton balance held";
        } catch (const YearEndRefused& refused) {
            EXPECT_EQ(refused.Message, TempTableInUseGuard::InUseMessage());
        }
    }
    ExpectNothingLeft(QStringLiteral("NEXTYEAR"));
}

} // namespace
