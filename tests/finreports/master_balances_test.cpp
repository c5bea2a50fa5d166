// The balance and outstanding lists of the groups, accounts and items on the hand-worked year:
// their rows and totals read from the laid-out pages, and the identities every balance list
// keeps with the trial balance and the stock ledger.
#include "BooksFixture.h"
#include "MasterReportRun.h"

#include "finreports/books/ItemLedgerFill.h"
#include "finreports/masterlists/frmMasterReports.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include <QRadioButton>

namespace {

// The year-end closing balances of the hand-worked year (debit positive):
//   1 CASH 4000, 2 SALES -1000, 3 PURCHASE 2350, 101 RAMESH TRADERS 2000, 102 SURAT YARN -3350,
//   103 STATE BANK 9500, 104 CAPITAL A/C -14300, 105 RENT 800, 106 IDLE PARTY 0;
// 106 moves in paisa and nets to nothing. Debits and credits close at 18650.00 each.
class MasterBalances : public BooksFixture
{
protected:
    // The base set-up comes first, then the shared globals and two more journals on top of its
    // books. The globals outlive a test, so SelectedCount goes back to 0; otherwise groups picked
    // in an earlier test could narrow a list here.
    void SetUp() override
    {
        BooksFixture::SetUp();
        CompanyType = QStringLiteral("ACCOUNT");
        ProfileType.clear();
        SelectedCount = 0;
        // The third figure of a row is its debit, the fourth its credit. Account 106 takes 0.10
        // and 0.20 debit here and 0.30 credit in the next voucher. In binary floating point 0.1 +
        // 0.2 - 0.3 leaves a tiny remainder instead of 0, so a list testing the raw sum would
        // still show the account. Account 105 takes the opposite sides, which balances both
        // vouchers.
        Post("JOU", 2, D(2025, 3, 31), {{106, -1, 0.1, 0}, {106, -1, 0.2, 0}, {105, -1, 0, 0.3}});
        Post("JOU", 3, D(2025, 3, 31), {{105, -1, 0.3, 0}, {106, -1, 0, 0.3}});
    }

    QStringList Run(frmMasterReports& form) { return RunMasterReport(form, *boxes); }

    // The detail lines of the accounts, in the order they print.
    static QStringList Accounts(const QStringList& lines)
    {
        // The bars around the short names match a whole cell: "|CASH|" finds the account but not a
        // CASH-IN-HAND heading, and "|SALES|" does not find SALES ACCOUNTS.
        return LinesNaming(lines,
                           {"|CASH|", "|SALES|", "|PURCHASE|", "RAMESH TRADERS", "SURAT YARN",
                            "STATE BANK", "CAPITAL A/C", "|RENT|", "IDLE PARTY"});
    }
    // The pattern is anchored at the line start, so the indented "  Group Total : " lines stay
    // out. Joining what is found means a second grand total would also fail the comparison.
    static QString Totals(const QStringList& lines)
    {
        return lines.filter(QRegularExpression(QStringLiteral("^Total : "))).join('\n');
    }
};

// One form goes through four runs, and options not clicked again carry over: Balance stays chosen
// while the order changes from code to name to group.
TEST_F(MasterBalances, AccountBalancesByCodeNameGroupAndSelectiveGroups)
{
    frmMasterReports& form = OpenMasterReports("AccountMaster");
    Click(form, QStringLiteral("optBalance"));
    Click(form, QStringLiteral("optCodeWise"));
    QStringList lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Balance (Code-Wise)")));
    // Code, name, group, opening Dr/Cr, debits, credits, closing Dr/Cr.
    EXPECT_EQ(Accounts(lines),
              (QStringList{
                  "1|CASH|CASH-IN-HAND|5000.00||1000.00|2000.00|4000.00|",
                  "2|SALES|SALES ACCOUNTS|||180.00|1180.00||1000.00",
                  "3|PURCHASE|PURCHASE ACCOUNTS|||2750.00|400.00|2350.00|",
                  "101|RAMESH TRADERS|SUNDRY DEBTORS|2000.00||1180.00|1180.00|2000.00|",
                  "102|SURAT YARN|SUNDRY CREDITORS||3000.00|2400.00|2750.00||3350.00",
                  "103|STATE BANK|BANK ACCOUNTS|10000.00||1500.00|2000.00|9500.00|",
                  "104|CAPITAL A/C|CAPITAL||14000.00||300.00||14300.00",
                  "105|RENT|INDIRECT EXPENSES|||800.30|0.30|800.00|",
                  "106|IDLE PARTY|SUNDRY DEBTORS|||0.30|0.30||",
              }));
    // Three pairs, each equal on both sides: opening 5000 + 2000 + 10000 against 3000 + 14000, the
    // movements, and the closing. The two paisa journals add 0.60 to both movement totals and
    // nothing to the closing.
    EXPECT_EQ(Totals(lines),
              QStringLiteral("Total : |17000.00|17000.00|9810.60|9810.60|18650.00|18650.00"));

    Click(form, QStringLiteral("optNameWise"));
    lines = Run(form);
    QStringList names;
    for (const QString& line : Accounts(lines))
        names << line.section('|', 1, 1);
    // Field 1 of a line, counted from 0, is the name, so this compares the order alone; the
    // figures were checked in the run by code.
    EXPECT_EQ(names, (QStringList{"CAPITAL A/C", "CASH", "IDLE PARTY", "PURCHASE", "RAMESH TRADERS",
                                  "RENT", "SALES", "STATE BANK", "SURAT YARN"}));

    // Group-wise: a heading and totals per group, the groups by name.
    Click(form, QStringLiteral("optCategoryWise"));
    lines = Run(form);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Balance (Group-Wise All)")));
    // Under a group heading the group column is gone from the rows. The group total writes 0.00
    // where a detail row leaves a blank, and its movements are 0.30 + 1180.00 = 1180.30.
    EXPECT_TRUE(HoldsWhole(text, QStringLiteral("SUNDRY DEBTORS\n106|IDLE PARTY|||0.30|0.30||\n"
                                                "101|RAMESH TRADERS|2000.00||1180.00|1180.00|"
                                                "2000.00|\n  Group Total : |2000.00|0.00|1180.30|"
                                                "1180.30|2000.00|0.00")));
    EXPECT_LT(text.indexOf(QStringLiteral("\nBANK ACCOUNTS\n")),
              text.indexOf(QStringLiteral("\nCAPITAL\n")));
    // The same totals as by code: grouping neither drops an account nor counts one twice.
    EXPECT_EQ(Totals(lines),
              QStringLiteral("Total : |17000.00|17000.00|9810.60|9810.60|18650.00|18650.00"));

    // Selective groups, for one run.
    form.SelectivePending = QStringLiteral("YES");
    // The picks are set directly in the globals, without the selection dialog. Names start at
    // index 1, and SelectedCount tells how many of them count.
    SelectedNames[1] = QStringLiteral("SUNDRY DEBTORS");
    SelectedNames[2] = QStringLiteral("CAPITAL");
    SelectedCount = 2;
    SelectionMode = QStringLiteral("Selected");
    lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Balance (Selective Group)")));
    names.clear();
    for (const QString& line : Accounts(lines))
        names << line.section('|', 1, 1);
    // SUNDRY DEBTORS was picked first, yet CAPITAL prints first: the groups follow their names,
    // not the order of picking. Inside a group the accounts are by name too.
    EXPECT_EQ(names, (QStringList{"CAPITAL A/C", "IDLE PARTY", "RAMESH TRADERS"}));
    // The sides need not agree for a part of the books. Credits are 1180.00 + 0.30 + 300.00 =
    // 1480.30, the last figure from CAPITAL A/C.
    EXPECT_EQ(Totals(lines), QStringLiteral("Total : |2000.00|14000.00|1180.30|1480.30|2000.00|"
                                            "14300.00"));
}

// Outstanding keeps only the closing pair of columns and leaves out what closes at nothing. The
// test runs the accounts first, then the groups, which must reach the same totals.
TEST_F(MasterBalances, OutstandingListsOnlyWhatIsNotSettled)
{
    frmMasterReports& form = OpenMasterReports("AccountMaster");
    Click(form, QStringLiteral("optOutstanding"));
    Click(form, QStringLiteral("optCodeWise"));
    QStringList lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("OutStanding (Code-Wise)")));
    // The idle party's paisa net to nothing: not listed.
    EXPECT_EQ(Accounts(lines), (QStringList{
                                   "1|CASH|CASH-IN-HAND|4000.00|",
                                   "2|SALES|SALES ACCOUNTS||1000.00",
                                   "3|PURCHASE|PURCHASE ACCOUNTS|2350.00|",
                                   "101|RAMESH TRADERS|SUNDRY DEBTORS|2000.00|",
                                   "102|SURAT YARN|SUNDRY CREDITORS||3350.00",
                                   "103|STATE BANK|BANK ACCOUNTS|9500.00|",
                                   "104|CAPITAL A/C|CAPITAL||14300.00",
                                   "105|RENT|INDIRECT EXPENSES|800.00|",
                               }));
    // Leaving out a settled account cannot change the sums, so these equal the closing pair of the
    // balance list.
    EXPECT_EQ(Totals(lines), QStringLiteral("Total : |18650.00|18650.00"));

    Click(form, QStringLiteral("optCategoryWise"));
    lines = Run(form);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("OutStanding (Group-Wise All)")));
    // Heading, RAMESH TRADERS and group total must follow one another directly, which shows that
    // the idle party is absent from this layout as well. On failure the whole printed text is
    // shown.
    EXPECT_TRUE(text.contains(
        QStringLiteral("SUNDRY DEBTORS\n101|RAMESH TRADERS|2000.00|\n  Group Total : |2000.00|")))
        << text.toStdString();
    EXPECT_EQ(Totals(lines), QStringLiteral("Total : |18650.00|18650.00"));
    form.Unload();

    // The groups: outstanding by name, balances by code.
    frmMasterReports& groups = OpenMasterReports("GroupMaster");
    // The group kind opens in code order, so the name order has to be clicked.
    Click(groups, QStringLiteral("optOutstanding"));
    Click(groups, QStringLiteral("optNameWise"));
    lines = Run(groups);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("OutStanding (Name-Wise)")));
    // OPENING STOCK is among the names searched for but not among the expected rows: a group with
    // no balance is left out. The order is by name, which puts codes 6000 and 6500 last.
    EXPECT_EQ(LinesNaming(lines, {"|BANK ACCOUNTS|", "|CAPITAL|", "|CASH-IN-HAND|",
                                  "|INDIRECT EXPENSES|", "|PURCHASE ACCOUNTS|", "|SALES ACCOUNTS|",
                                  "|SUNDRY CREDITORS|", "|SUNDRY DEBTORS|", "|OPENING STOCK|"}),
              (QStringList{"BANK|BANK ACCOUNTS|9500.00|", "CAPT|CAPITAL||14300.00",
                           "CASH|CASH-IN-HAND|4000.00|", "EXPS|INDIRECT EXPENSES|800.00|",
                           "PURC|PURCHASE ACCOUNTS|2350.00|", "SALE|SALES ACCOUNTS||1000.00",
                           "6000|SUNDRY CREDITORS||3350.00", "6500|SUNDRY DEBTORS|2000.00|"}));
    EXPECT_EQ(Totals(lines), QStringLiteral("Total : |18650.00|18650.00"));

    Click(groups, QStringLiteral("optBalance"));
    Click(groups, QStringLiteral("optCodeWise"));
    lines = Run(groups);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Balance (Code-Wise)")));
    // SUNDRY CREDITORS holds one account: -3000 + 2400 - 2750 = -3350, printed as 3350.00 on the
    // credit side. SUNDRY DEBTORS adds the idle party's 0.30 to both movements.
    EXPECT_EQ(LinesNaming(lines, {"|SUNDRY DEBTORS|", "|SUNDRY CREDITORS|"}),
              (QStringList{"6000|SUNDRY CREDITORS||3000.00|2400.00|2750.00||3350.00",
                           "6500|SUNDRY DEBTORS|2000.00||1180.30|1180.30|2000.00|"}));
    EXPECT_EQ(Totals(lines),
              QStringLiteral("Total : |17000.00|17000.00|9810.60|9810.60|18650.00|18650.00"));
}

// Each group is the sum of its accounts, each account its trial-balance closing, each item its
// stock ledger's closing; every list's debits equal its credits.
TEST_F(MasterBalances, BalanceListsAgreeWithTheTrialBalanceAndTheStockLedger)
{
    Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')");
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, OpQuantity) values "
         "(1, 'POLY', 1, 10), (2, 'CREPE', 1, 7.25), (3, 'NYLON', 1, 0)");
    // The purchase and the purchase return share serial number 1, as do the sale and its return
    // below, so number and type together tie a row to its voucher.
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
         "(1, 'PUR', '2024-05-05', 'P-7', 102), (1, 'RPR', '2025-02-01', 'P-9', 102)");
    Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(1, 'PUR', 1, 1, 50), (1, 'PUR', 2, 2, 0.125), (1, 'RPR', 1, 1, 5)");
    Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode) values "
         "(1, 'SAL', '2024-04-10', '1', 101), (1, 'RSL', '2025-01-10', '1', 101)");
    Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
         "(1, 'SAL', 1, 1, 70), (1, 'RSL', 1, 1, 2)");

    {
        // The result must test true before the table is read, and it stays alive until the block
        // ends, covering the query on tbl_TempTrialBalanceUpto.
        const auto held = FillTrialBalanceUpto(YearEndDate);
        ASSERT_TRUE(held);
        // Counting the matches catches both kinds of error: an account missing from either side
        // and one with a different closing each leave the count short. Rounding to paisa absorbs
        // floating-point remainders such as that of account 106.
        EXPECT_EQ(Count("select count(*) from tbl_TempTrialBalanceUpto u join "
                        "qry_TrialBalanceWithGroupReport r on r.[Account Code] = u.AccCode "
                        "where round(r.CuBal, 2) = round(u.CuBal, 2)"),
                  Count("select count(*) from tbl_AccountMaster where Code > 0"));
    }
    // This counts the groups that disagree. A group without rows in the report has a null sum, and
    // a comparison with null is not counted.
    EXPECT_EQ(Count("select count(*) from qry_GroupBalances g where round(g.CuBalance, 2) <> "
                    "(select round(sum(CuBal), 2) from qry_TrialBalanceWithGroupReport r "
                    "where r.GrpCode = g.Code)"),
              0);
    for (const char* view : {"qry_AccountOutStandingReport", "qry_GroupOutStandingReport"}) {
        SCOPED_TRACE(view);
        // The sums come back as text made by the database, which writes a whole real number with
        // one decimal, hence 18650.0.
        EXPECT_EQ(Value(QStringLiteral("select round(sum(Debit), 2) || '/' || "
                                       "round(sum(Credit), 2) from %1")
                            .arg(QString::fromLatin1(view)))
                      .toString(),
                  QStringLiteral("18650.0/18650.0"));
    }

    // POLY 10 + 50 - 70 - 5 + 2 = -13; CREPE 7.375; NYLON 0.
    const QDate after = YearEndDate.addDays(1);
    // The ledger's opening stock on the day after the year end is the year's closing stock, so the
    // view can be held against it item by item.
    for (const QVariantMap& item : ReadRows(
             Db(), "select Code, Name, ClosingQty, ItemGroupName from qry_ItemBalancesGroup")) {
        SCOPED_TRACE(item.value("Name").toString().toStdString());
        EXPECT_EQ(item.value("ItemGroupName").toString(), QStringLiteral("YARN"));
        EXPECT_DOUBLE_EQ(item.value("ClosingQty").toDouble(),
                         ItemOpeningStock(Db(), item.value("Code").toLongLong(), after));
    }

    // The item lists: by name, and under their group with its total.
    frmMasterReports& form = OpenMasterReports("ItemMaster");
    Click(form, QStringLiteral("optBalance"));
    Click(form, QStringLiteral("optNameWise"));
    QStringList lines = Run(form);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Balance (Name-Wise)")));
    // The movement columns are purchases, sales, purchase returns and sales returns. An oversold
    // item keeps its minus sign, and NYLON is listed although every figure is blank.
    EXPECT_EQ(LinesNaming(lines, {"|POLY|", "|CREPE|", "|NYLON|"}),
              (QStringList{"2|CREPE|7.250|0.125||||7.375", "3|NYLON||||||",
                           "1|POLY|10.000|50.000|70.000|5.000|2.000|-13.000"}));
    // The total closing follows from the other totals: 17.250 + 50.125 - 70 - 5 + 2 = -5.625.
    EXPECT_EQ(Totals(lines), QStringLiteral("Total : |17.250|50.125|70.000|5.000|2.000|-5.625"));

    Click(form, QStringLiteral("optCategoryWise"));
    lines = Run(form);
    const QString text = lines.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Balance (Group-Wise All)")));
    // YARN is the one group with items, so its total repeats the grand total of the list by name.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "YARN\n2|CREPE|7.250|0.125||||7.375\n3|NYLON||||||\n1|POLY|10.000|50.000|70.000|5.000|"
        "2.000|-13.000\n  Group Total : |17.250|50.125|70.000|5.000|2.000|-5.625")))
        << text.toStdString();
}

} // namespace
