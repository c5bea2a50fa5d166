// The stock with jobworkers: the movements each stored query gives, the one running-balance walk
// (brought forward, a row per movement of the period, the closing balance, the gaps in the row
// numbers), lots told apart without regard to case, one kind of empty material at a time, a
// generated year whose closing balances equal the plain signed sums, and a run of the report form.
#include "DespatchFixture.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/JobworkStockWalk.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QRadioButton>
#include <QRandomGenerator>

namespace {

// Checks the stock with jobworkers from stored movements to printed page. The helpers insert
// challans straight into the issue and receipt tables; Fill then runs the walk for one source and
// period and reads that source's work table back in the order of its row numbers. The same walk
// serves three sources: yarn in kilograms, yarn by lot, and empty materials. What is sent to a
// jobworker adds to his balance and what comes back lowers it. The last two tests open the report
// forms instead and work through their controls.
class JobworkStock : public DespatchFixture
{
protected:
    // A yarn challan is stored as a heading and its cartons, tied by SrNo. One carton is written
    // for each, so a call makes exactly one movement of netWt. The challan number is made from
    // srNo, as Y1, which lets a test tell its movements apart.
    void Yarn(int srNo, const char* date, qlonglong party, const char* lot, double netWt)
    {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, ChallanDate, "
                            "PartyCode) values (?, ?, ?, ?)"),
             {srNo, QStringLiteral("Y%1").arg(srNo), QString::fromLatin1(date), party});
        Exec(QStringLiteral("insert into tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                            "ItemCodeForYarn, LotNo, NetWt) values (?, 1, ?, ?, ?, ?)"),
             {srNo, QStringLiteral("C%1").arg(srNo), kYarn, QString::fromLatin1(lot), netWt});
    }
    // Rolls are stored in a single table, with no separate lines. SrNo counts within that table,
    // so Rolls(1) and Yarn(1) can stand side by side.
    void Rolls(int srNo, const char* date, qlonglong party, const char* lot, double netWt)
    {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkRollsIssueEntry (SrNo, ChallanNo, "
                            "ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt, Rolls) values "
                            "(?, ?, ?, ?, ?, ?, ?, 1)"),
             {srNo, QStringLiteral("R%1").arg(srNo), QString::fromLatin1(date), party, kYarn,
              QString::fromLatin1(lot), netWt});
    }
    // The one helper whose movements lower the balance. The weight is passed as a positive figure;
    // the sign comes from the stored query, not from here.
    void Received(int srNo, const char* date, qlonglong party, const char* lot, double netWt)
    {
        Exec(QStringLiteral("insert into tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, ChallanNo, "
                            "ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt) values (?, ?, "
                            "?, ?, ?, ?, ?)"),
             {srNo, QStringLiteral("T%1").arg(srNo), QString::fromLatin1(date), party, kYarn,
              QString::fromLatin1(lot), netWt});
    }

    // The filter is taken by value, so setting YearStart on it leaves the caller's own untouched.
    // The columns are put into the select as plain text: a name that is also an SQL keyword, such
    // as In, has to arrive in double quotes, and a caller that wants no values can pass 1.
    QList<QVariantMap> Fill(const JobworkStockSource& source, JobworkStockFilter filter,
                            const QString& columns)
    {
        filter.YearStart = YearStartDate;
        // A later fill in the same test replaces what an earlier one left in the work table, so
        // the rows read next belong to this filter alone.
        FillJobworkStock(Db(), source, filter);
        return Rows(QStringLiteral("select %1 from %2 order by TempTableRowNo")
                        .arg(columns, source.WorkTable));
    }

    // Both dates belong to the period. The quantity names what is to be counted; the yarn tests
    // keep Kgs, the empty materials test passes Cartons or BeamPipes.
    static JobworkStockFilter Period(const QDate& from, const QDate& to,
                                     const QString& quantity = QStringLiteral("Kgs"))
    {
        JobworkStockFilter filter;
        filter.From = from;
        filter.To = to;
        filter.Quantity = quantity;
        return filter;
    }
};

TEST_F(JobworkStock, BroughtForwardThenEveryMovementOfThePeriodWithItsBalance)
{
    // ALPHA: 10 kg opening (the year's first day) and 4 kg back before the period, 5 kg sent and
    // 2 kg back in it. BETA: rolls before the period only. A jobworker moving only after the To
    // date is not listed.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Kgs) values "
                        "(1, ?, 10)"),
         {kParty});
    Received(1, "2024-04-10", kParty, "L1", 4);
    // Sent and received on the same day: the walk has to take the 5 kg sent first, giving 11 and
    // then 9. The other order would give 4 and then 9.
    Yarn(1, "2024-05-02", kParty, "L1", 5);
    Received(2, "2024-05-02", kParty, "L1", 2);
    Rolls(1, "2024-04-20", kOtherParty, "L1", 7.25);
    // A third jobworker is needed for the case of having no movement up to the To date; the other
    // two have theirs before or within the period.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                        "InvSupplierTypeCode) values (103, 'GAMMA', '6500', 1, 1)"));
    Rolls(2, "2024-07-01", 103, "L1", 3);

    const auto rows =
        Fill(YarnKgsStockSource(), Period(QDate(2024, 5, 1), QDate(2024, 6, 30)),
             QStringLiteral("TempTableRowNo, Dated, ChallanNo, PartyName, ComingFrom, "
                            "InKgs, OutKgs, OpKgs, BalanceKgs, "
                            "BalanceBroughtForward, TotPartyBalanceKgs"));
    // An empty QVariant stands for a column left null. It is not the same as 0.0, which the walk
    // writes for a true zero.
    const QVariant none;
    // ALPHA's opening and April receipt take row numbers 1 and 2 without being listed, so the
    // first row is 3. Their 10 - 4 = 6 is brought forward, then 6 + 5 = 11 and 11 - 2 = 9. OpKgs
    // is the balance before the row. The brought forward figure stands only on a jobworker's first
    // row and the closing total only on his last. BETA has nothing in the period, so his single
    // row carries 7.25 in all the balance columns and no challan.
    EXPECT_EQ(rows, (QList<QVariantMap>{{{"TempTableRowNo", 3},
                                         {"Dated", "2024-05-02"},
                                         {"ChallanNo", "Y1"},
                                         {"PartyName", "ALPHA TRADERS"},
                                         {"ComingFrom", "Yarn Sent"},
                                         {"InKgs", 5.0},
                                         {"OutKgs", none},
                                         {"OpKgs", 6.0},
                                         {"BalanceKgs", 11.0},
                                         {"BalanceBroughtForward", 6.0},
                                         {"TotPartyBalanceKgs", none}},
                                        {{"TempTableRowNo", 4},
                                         {"Dated", "2024-05-02"},
                                         {"ChallanNo", "T2"},
                                         {"PartyName", "ALPHA TRADERS"},
                                         {"ComingFrom", "Yarn Received"},
                                         {"InKgs", none},
                                         {"OutKgs", 2.0},
                                         {"OpKgs", 11.0},
                                         {"BalanceKgs", 9.0},
                                         {"BalanceBroughtForward", none},
                                         {"TotPartyBalanceKgs", 9.0}},
                                        {{"TempTableRowNo", 5},
                                         {"Dated", none},
                                         {"ChallanNo", none},
                                         {"PartyName", "BETA FABRICS"},
                                         {"ComingFrom", none},
                                         {"InKgs", none},
                                         {"OutKgs", none},
                                         {"OpKgs", 7.25},
                                         {"BalanceKgs", 7.25},
                                         {"BalanceBroughtForward", 7.25},
                                         {"TotPartyBalanceKgs", 7.25}}}));

    // From the year's first day the opening is the first movement of the period.
    const auto year = Fill(YarnKgsStockSource(), Period(YearStartDate, QDate(2024, 4, 30)),
                           QStringLiteral("TempTableRowNo, ComingFrom, InKgs, OutKgs, BalanceKgs"));
    // Nothing lies before the period now, so the numbers start at 1 without a gap. The opening is
    // listed as an In of 10 and no longer hidden in a brought forward figure; the receipt of 4
    // then leaves 6. BETA's rolls of 20 April fall inside the period and show as a movement.
    EXPECT_EQ(year, (QList<QVariantMap>{{{"TempTableRowNo", 1},
                                         {"ComingFrom", "Opening"},
                                         {"InKgs", 10.0},
                                         {"OutKgs", QVariant()},
                                         {"BalanceKgs", 10.0}},
                                        {{"TempTableRowNo", 2},
                                         {"ComingFrom", "Yarn Received"},
                                         {"InKgs", QVariant()},
                                         {"OutKgs", 4.0},
                                         {"BalanceKgs", 6.0}},
                                        {{"TempTableRowNo", 3},
                                         {"ComingFrom", "Rolls Sent"},
                                         {"InKgs", 7.25},
                                         {"OutKgs", QVariant()},
                                         {"BalanceKgs", 7.25}}}));
}

TEST_F(JobworkStock, LotsDifferingOnlyInCaseAreOneLotAndEachJobworkerHasItsOwn)
{
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, PartyCode) values "
                        "(1, ?)"),
         {kParty});
    // The opening lot is typed ab and the movements below use AB, Ab and aB, so no two of ALPHA's
    // entries for this lot are spelt alike. The sort key is written by hand in the 50 characters
    // the entry form stores.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, "
                        "ItemCodeForYarn, LotNo, EffectiveLotNo, Kgs) values (1, 1, ?, 'ab', ?, "
                        "10)"),
         {kYarn, QString(48, u'0') + QStringLiteral("ab")});
    // The kilogram opening is not a lot's.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Kgs) values "
                        "(1, ?, 99)"),
         {kParty});
    // Before the period the lot stands at 10 - 4 = 6. Were the 99 kg counted too, 105 would be
    // brought forward.
    Received(1, "2024-04-10", kParty, "AB", 4);
    Yarn(1, "2024-05-02", kParty, "Ab", 5);
    Received(2, "2024-05-03", kParty, "aB", 0);
    // The same lot number at another jobworker: his balance must begin at 0, not carry on from
    // ALPHA's 11.
    Yarn(2, "2024-05-04", kOtherParty, "AB", 1.5);
    const JobworkStockSource source = LotWiseStockSource();
    const auto rows = Fill(source, Period(QDate(2024, 5, 1), QDate(2024, 5, 31)),
                           QStringLiteral("TempTableRowNo, PartyName, LotNo, ItemName, InKgs, "
                                          "OutKgs, OpKgs, BalanceKgs, BalanceBroughtForward, "
                                          "TotPartyLotWiseBalanceKgs"));
    const QVariant none;
    // Each row shows the lot as its own challan has it, Ab and then aB, though they share one
    // balance: 6 + 5 = 11, and the receipt of 0 leaves 11. The lot's total waits for its last row.
    EXPECT_EQ(rows, (QList<QVariantMap>{{{"TempTableRowNo", 3},
                                         {"PartyName", "ALPHA TRADERS"},
                                         {"LotNo", "Ab"},
                                         {"ItemName", "POLY 80/36"},
                                         {"InKgs", 5.0},
                                         {"OutKgs", none},
                                         {"OpKgs", 6.0},
                                         {"BalanceKgs", 11.0},
                                         {"BalanceBroughtForward", 6.0},
                                         {"TotPartyLotWiseBalanceKgs", none}},
                                        {{"TempTableRowNo", 4},
                                         {"PartyName", "ALPHA TRADERS"},
                                         {"LotNo", "aB"},
                                         {"ItemName", "POLY 80/36"},
                                         {"InKgs", none},
                                         {"OutKgs", 0.0}, // a movement of 0 is an Out of 0
                                         {"OpKgs", 11.0},
                                         {"BalanceKgs", 11.0},
                                         {"BalanceBroughtForward", none},
                                         {"TotPartyLotWiseBalanceKgs", 11.0}},
                                        {{"TempTableRowNo", 5},
                                         {"PartyName", "BETA FABRICS"},
                                         {"LotNo", "AB"},
                                         {"ItemName", "POLY 80/36"},
                                         {"InKgs", 1.5},
                                         {"OutKgs", none},
                                         {"OpKgs", 0.0},
                                         {"BalanceKgs", 1.5},
                                         {"BalanceBroughtForward", 0.0},
                                         {"TotPartyLotWiseBalanceKgs", 1.5}}}));
    // One lot chosen by any case, one jobworker.
    JobworkStockFilter filter = Period(QDate(2024, 5, 1), QDate(2024, 5, 31));
    // The jobworker is chosen by name, not by code. With ALPHA's movements filtered out before
    // numbering, BETA's only one gets number 1 instead of 5.
    filter.Party = QStringLiteral("BETA FABRICS");
    filter.Lot = QStringLiteral("ab");
    EXPECT_EQ(Fill(source, filter, QStringLiteral("TempTableRowNo, BalanceKgs")),
              (QList<QVariantMap>{{{"TempTableRowNo", 1}, {"BalanceKgs", 1.5}}}));
}

// Lots 7 and 07 share their sort key but are two lots: each keeps its own running balance.
TEST_F(JobworkStock, LotsSharingASortKeyKeepTheirOwnBalances)
{
    // Filled up with zeros, 7 and 07 give the same 50 characters. The dates are set so that 07
    // moves between the two movements of 7: a walk ordered by key and date alone would meet 7, 07,
    // 7 and break lot 7's balance in two.
    Yarn(1, "2024-05-02", kParty, "7", 10);
    Yarn(2, "2024-05-03", kParty, "07", 5);
    Received(1, "2024-05-05", kParty, "7", 3);
    const JobworkStockSource source = LotWiseStockSource();
    const QVariant none;
    // The rows of lot 7 stay together: it starts from 0, goes to 10 and then 10 - 3 = 7, with its
    // total on the second row only. Lot 07 opens at 0 and closes at its own 5.
    EXPECT_EQ(Fill(source, Period(QDate(2024, 5, 1), QDate(2024, 5, 31)),
                   QStringLiteral("LotNo, OpKgs, BalanceKgs, TotPartyLotWiseBalanceKgs")),
              (QList<QVariantMap>{
                  {{"LotNo", "07"},
                   {"OpKgs", 0.0},
                   {"BalanceKgs", 5.0},
                   {"TotPartyLotWiseBalanceKgs", 5.0}},
                  {{"LotNo", "7"},
                   {"OpKgs", 0.0},
                   {"BalanceKgs", 10.0},
                   {"TotPartyLotWiseBalanceKgs", none}},
                  {{"LotNo", "7"},
                   {"OpKgs", 10.0},
                   {"BalanceKgs", 7.0},
                   {"TotPartyLotWiseBalanceKgs", 7.0}},
              }));
}

TEST_F(JobworkStock, OneKindOfEmptyMaterialAtATime)
{
    // One opening record holds both kinds, so the walk has to take the 5 or the 2 according to the
    // quantity asked for, never their sum.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Cartons, "
                        "BeamPipes) values (1, ?, 5, 2)"),
         {kParty});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, BeamPipes) values (1, 'E1', '2024-05-01', ?, 4)"),
         {kParty});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, Cartons) values (2, 'E2', '2024-05-02', ?, 3)"),
         {kParty});
    // This return carries both kinds on one challan, and so must show up in either report: as 6
    // cartons in the first and as 1 beam pipe in the second.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialRecdEntry (SrNo, ChallanNo, "
                        "ChallanDate, PartyCode, Cartons, BeamPipes) values (1, 'R1', "
                        "'2024-05-02', ?, 6, 1)"),
         {kParty});
    const JobworkStockSource source = EmptyMaterialStockSource();
    // The period starts after the opening, which therefore takes number 1 unseen and is brought
    // forward as 5 cartons. From there 5 + 3 = 8 and 8 - 6 = 2; with the return taken first the
    // balance would dip to -1.
    JobworkStockFilter filter =
        Period(QDate(2024, 4, 15), QDate(2024, 5, 31), QStringLiteral("Cartons"));
    // With this set, challan E1 gives no cartons row and uses up no number, so E2 gets 2. The
    // lot-wise test leaves the setting alone and does list a movement of 0.
    filter.NonZeroOnly = true;
    // The beam-pipes challan is not a cartons movement; on one day the receipt of 3 comes before
    // the return of 6.
    EXPECT_EQ(Fill(source, filter,
                   QStringLiteral("TempTableRowNo, ChallanNo, \"In\", \"Out\", Balance, "
                                  "TotPartyBalance")),
              (QList<QVariantMap>{{{"TempTableRowNo", 2},
                                   {"ChallanNo", "E2"},
                                   {"In", 3.0},
                                   {"Out", QVariant()},
                                   {"Balance", 8.0},
                                   {"TotPartyBalance", QVariant()}},
                                  {{"TempTableRowNo", 3},
                                   {"ChallanNo", "R1"},
                                   {"In", QVariant()},
                                   {"Out", 6.0},
                                   {"Balance", 2.0},
                                   {"TotPartyBalance", 2.0}}}));
    // The same records counted the other way: 2 brought forward, 2 + 4 = 6 after E1 and 6 - 1 = 5
    // after R1. Now E2, which has only cartons, is the one left out.
    filter.Quantity = QStringLiteral("BeamPipes");
    EXPECT_EQ(Fill(source, filter, QStringLiteral("ChallanNo, Balance")),
              (QList<QVariantMap>{{{"ChallanNo", "E1"}, {"Balance", 6.0}},
                                  {{"ChallanNo", "R1"}, {"Balance", 5.0}}}));
}

TEST_F(JobworkStock, AGeneratedYearClosesAtThePlainSignedSums)
{
    // A fixed seed gives the same 400 movements on each run, so a failure can be repeated. Every
    // draw below is a statement of its own, which fixes their order; adding or moving one changes
    // all the data after it.
    QRandomGenerator random(38);
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, SalePurchaseTaxCode, "
                        "InvSupplierTypeCode) values (103, 'GAMMA', '6500', 1, 1), (104, "
                        "'DELTA', '6500', 1, 1)"));
    const qlonglong parties[] = {kParty, kOtherParty, 103, 104};
    // L1 and l1 are one lot in two spellings, and 9 and 10 sort differently as numbers and as
    // text. The five spellings make four lots.
    const char* lots[] = {"L1", "l1", "L2", "9", "10"};
    // Each table numbers its own challans, hence a counter for each kind.
    int yarn = 0, rolls = 0, recd = 0;
    for (int i = 0; i < 400; ++i) {
        // Offsets run from 0 to 364, so movements can fall on the year's first day as well as
        // before, in and after the period. The bytes are kept in a variable because the helpers
        // take a pointer into them.
        const QByteArray date =
            YearStartDate.addDays(random.bounded(365)).toString(Qt::ISODate).toLatin1();
        const qlonglong party = parties[random.bounded(4)];
        const char* lot = lots[random.bounded(5)];
        // The upper bound is not included, so weights run from 0.001 to 99.999 kg and are never 0.
        const double kg = random.bounded(1, 100000) / 1000.0;
        switch (random.bounded(3)) {
        case 0:
            Yarn(++yarn, date.constData(), party, lot, kg);
            break;
        case 1:
            Rolls(++rolls, date.constData(), party, lot, kg);
            break;
        // The draw gives 0, 1 or 2, so this branch takes the receipts. Nothing holds a balance
        // above zero; the sums must agree for negative ones too.
        default:
            Received(++recd, date.constData(), party, lot, kg);
            break;
        }
    }
    Exec(QStringLiteral("insert into tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, Kgs) values "
                        "(1, ?, 123.456)"),
         {kParty});
    // Movements before September can reach the closing balance only through the figure brought
    // forward, and those after January must not reach it at all. Both ends of the walk are tested
    // by the one comparison.
    const QDate from(2024, 9, 1), to(2025, 1, 31);
    // Only the filled work table matters here, so the rows returned are dropped.
    Fill(YarnKgsStockSource(), Period(from, to), QStringLiteral("1"));
    // The closing total stands on the last row of each jobworker alone, so leaving out the nulls
    // gives one row for each. The walk and the sum may add the weights in a different order, and
    // thousandths are not exact in a double, so both sides are rounded to 3 places.
    const auto closing = Rows(QStringLiteral(
        "select PartyName, round(TotPartyBalanceKgs, 3) AS Kgs from tbl_TempLoomsJobworkStkInKgs "
        "where TotPartyBalanceKgs is not null order by PartyName"));
    // There is no lower date: the closing balance takes in everything since the year began. The
    // opening may have no date, and coalesce counts it as the first day so that the comparison
    // does not lose it.
    const auto plain = Rows(QStringLiteral("select PartyName, round(sum(Kgs), 3) AS Kgs from "
                                           "qry_LoomsJbwkStockInKgs where coalesce(Dated, ?) <= ? "
                                           "group by PartyName order by PartyName"),
                            {YearStartDate.toString(Qt::ISODate), to.toString(Qt::ISODate)});
    EXPECT_EQ(closing, plain);
    // Two empty results would also be equal; the count proves that all four jobworkers are there.
    EXPECT_EQ(closing.size(), 4);

    const JobworkStockSource source = LotWiseStockSource();
    Fill(source, Period(from, to), QStringLiteral("1"));
    // A closing row shows the lot as its last movement spells it, L1 or l1, so both sides are put
    // in capitals before comparing. The plain query also groups by the capitals, which joins the
    // two spellings into one sum as the walk has to.
    EXPECT_EQ(
        Rows(QStringLiteral(
            "select PartyName, upper(LotNo) AS Lot, round(TotPartyLotWiseBalanceKgs, "
            "3) AS Kgs from tbl_TempLoomsJobworkPartyLotWiseStk where "
            "TotPartyLotWiseBalanceKgs is not null order by PartyName, Lot")),
        Rows(QStringLiteral("select PartyName, upper(LotNo) AS Lot, round(sum(Kgs), 3) AS Kgs "
                            "from qry_LoomsJbwkPartyLotWiseStock where coalesce(Dated, ?) <= ? "
                            "group by PartyName, upper(LotNo) order by PartyName, Lot"),
             {YearStartDate.toString(Qt::ISODate), to.toString(Qt::ISODate)}));
}

TEST_F(JobworkStock, TheReportRunsUnderItsFlagAndPrintsTheWorkTable)
{
    // 5 sent and 2 received leave 3, the figure looked for on the printed page as 3.000.
    Yarn(1, "2024-05-02", kParty, "L1", 5);
    Received(1, "2024-05-03", kParty, "L1", 2);
    auto& form = Open<frmLoomsJobworkStkInKgsWithJobwoker>();
    JobworkStockReport& s = form.Stock();
    EXPECT_EQ(s.dtFrom->date(), YearStartDate);
    EXPECT_EQ(s.dtTo->date(), QDate::currentDate()); // today, though the fixture's year has ended
    // Only a jobworker with stock movements is offered: the fixture's other one has none here.
    EXPECT_EQ(s.dbcCombo1->count(), 1);
    EXPECT_TRUE(s.optSummary->isChecked());
    // The form opens on the summary, so the detailed report has to be chosen to get a record for
    // each of the two movements.
    s.optDetailed->setChecked(true);
    Click(form, QStringLiteral("cmdReport"));
    const ReportControl& control = s.Report().CrystalReport1();
    // The following lines read through this pointer, so the test has to stop here if no report was
    // made; the boxes shown so far tell why.
    ASSERT_NE(control.LastReport(), nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(control.LastReport()->recordCount, 2);
    const QString page = control.LastReport()->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains(QLatin1String("ALPHA TRADERS"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("3.000"))) << page.toStdString();
    // The run marks the work table as in use while it needs it; NO afterwards shows that a
    // finished report has given it back.
    EXPECT_EQ(Value(QStringLiteral("select TempLoomsJobworkStkInKgs from tbl_TempTablesInUse")),
              QVariant(QStringLiteral("NO")));

    // A To date before the From date fills nothing and gives the flag back.
    s.dtFrom->setDate(YearStartDate.addDays(10));
    s.dtTo->setDate(YearStartDate.addDays(5));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdReport"));
    // Index 0 makes this the first box of the test, so the good run above raised none.
    EXPECT_TRUE(boxes->Prompts().value(0).startsWith(
        QStringLiteral("(To Date) cannot be Lesser than (From Date)...")));
    EXPECT_EQ(Value(QStringLiteral("select TempLoomsJobworkStkInKgs from tbl_TempTablesInUse")),
              QVariant(QStringLiteral("NO")));
}

TEST_F(JobworkStock, ChangingTheKindEmptiesThePartyAndListsThatKindsJobworkers)
{
    // Each jobworker gets one kind only, ALPHA beam pipes and BETA cartons, so the list by itself
    // shows which kind it was filled for.
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanDate, "
                        "PartyCode, BeamPipes) values (1, '2024-05-01', ?, 4)"),
         {kParty});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkEmptyMaterialIssueEntry (SrNo, ChallanDate, "
                        "PartyCode, Cartons) values (2, '2024-05-01', ?, 4)"),
         {kOtherParty});
    auto& form = Open<frmLoomsJobworkEmptyMaterialsStkWithJobworker>();
    JobworkStockReport& s = form.Stock();
    // The form opens on beam pipes, so ALPHA alone is listed. The count is asserted before item 0
    // is read.
    ASSERT_EQ(s.dbcCombo1->count(), 1);
    EXPECT_EQ(s.dbcCombo1->itemText(0), QStringLiteral("ALPHA TRADERS"));
    // A name is picked first so that the empty text after the click is the click's doing. Kept, it
    // would name a jobworker whom the new list does not hold.
    s.dbcCombo1->SetText(QStringLiteral("ALPHA TRADERS"));
    Click(form, QStringLiteral("optEmpMatCartons"));
    EXPECT_TRUE(s.dbcCombo1->Text().isEmpty());
    ASSERT_EQ(s.dbcCombo1->count(), 1);
    EXPECT_EQ(s.dbcCombo1->itemText(0), QStringLiteral("BETA FABRICS"));
    // The chosen kind is given as the same word the walk takes as its quantity, so the report
    // counts what the button says.
    EXPECT_EQ(s.Quantity(), QStringLiteral("Cartons"));
}

} // namespace
