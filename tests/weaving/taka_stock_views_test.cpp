// The mill's taka stock as the stored queries give it: one row per taka from each of its four
// sources, and a taka in stock exactly while no challan line carries its number.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace {

// Seeds five takas across the four sources: P1 and P2 from production, O1 from opening balance, R1
// from a party's return and K1 from job work. One challan then takes P1 and P2, so the first test
// expects all five takas and the second expects three still in stock. A change to a seeded row has
// to be matched in both tests.
class TakaStockViews : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_AccountMaster (Code, Name) values (501, 'SHAH TEXTILES'), "
             "(502, 'RAVI WEAVERS')");
        Exec("insert into tbl_ItemMaster (Code, Name, SaleRate) values (20, 'GREY 44 INCH', 21.5)");
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL ONE')");
        // Works whether or not a grade with code 1 is already in the table; a plain insert would
        // fail on a duplicate key.
        Exec("insert or replace into tbl_LoomsGradeMaster (Code, Name) values (1, 'FRESH')");
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (1, 'L-1', 1)");
        // Code 1 is also a loom in tbl_LoomsMaster, under the name L-1. K1 must show J-7, so a
        // view that looked up job-work takas in the wrong loom master would be caught.
        Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode) values (1, 'J-7', 502)");
        Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, ItemCode, "
             "TakaMtrs, TakaWt, FoldingDate, GradeCode, DesignNo) values "
             "(1, 'P1', 1, 'B9', 20, 110.5, 9.25, '2026-04-03', 1, 'D4'), "
             "(2, 'P2', 1, 'B9', 20, 100, 8, '2026-04-04', 1, '')");
        // No date is given for an opening taka, which is why O1 is expected with an empty
        // TakaDate.
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, FirmCode) values "
             "(1, 'O1', 20, 95, 7.5, 1)");
        Exec("insert into tbl_LoomsTakaReturnMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
             "(1, 'R-1', '2026-05-01', 501)");
        // The line has no date of its own: R1's 2026-05-01 comes from the return header that
        // shares SrNo 1.
        Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, RowNo, ItemCode, TakaNo, Mtrs, Wt, FirmCode) "
             "values (1, 1, 20, 'R1', 50, 4, 1)");
        Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ItemCode) values (1, 'J-1', '2026-05-02', 502, 20)");
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, "
             "BeamNo) values (1, 1, 'K1', 1, 120, 10, 'JB1')");
        // The header totals are the sums of the two lines below: 110.5 + 100 = 210.5 metres and
        // 9.25 + 8 = 17.25 weight.
        Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
             "ChallanMtrs, ChallanWt) values (1, '1', '2026-05-10', 501, 210.5, 17.25)");
        Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) values "
             "(1, 1, 'P1', 20, 110.5, 9.25), (1, 2, 'P2', 20, 100, 8)");
    }
};

TEST_F(TakaStockViews, EveryTakaOnceWithItsSourceAndDate)
{
    const auto rows = ReadRows(Db(), "select TakaNo, TakaDate, ComingFrom, FirmName, LoomName, "
                                     "BeamNo, GreySaleRate from qry_LoomsOverallInTakas "
                                     "order by TakaNo");
    // Stops the test before the loop indexes five rows. A taka listed twice or left out by the
    // view changes the count and fails here.
    ASSERT_EQ(rows.size(), 5);
    // A null QVariant stands for a source without a firm or loom name. The comparison goes through
    // toString, so null and empty text count as equal.
    struct Want { const char* taka; const char* date; const char* from; QVariant firm, loom; };
    const Want want[] = {
        {"K1", "2026-05-02", "JbWk Taka Recd", QVariant(), "J-7"},
        {"O1", "", "Opening", "MILL ONE", QVariant()},
        {"P1", "2026-04-03", "Production", "MILL ONE", "L-1"},
        {"P2", "2026-04-04", "Production", "MILL ONE", "L-1"},
        {"R1", "2026-05-01", "Taka Return", "MILL ONE", QVariant()},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(want[i].taka);
        EXPECT_EQ(rows[i]["TakaNo"].toString(), want[i].taka);
        EXPECT_EQ(rows[i]["TakaDate"].toString(), want[i].date);
        EXPECT_EQ(rows[i]["ComingFrom"].toString(), want[i].from);
        EXPECT_EQ(rows[i]["FirmName"].toString(), want[i].firm.toString());
        EXPECT_EQ(rows[i]["LoomName"].toString(), want[i].loom.toString());
        // All five takas are of item 20, so each source must reach that item's SaleRate.
        EXPECT_DOUBLE_EQ(rows[i]["GreySaleRate"].toDouble(), 21.5);
    }
}

TEST_F(TakaStockViews, InStockIsEveryTakaLessTheTakasOnChallanLines)
{
    const auto inStock = ReadRows(Db(), "select TakaNo from qry_LoomsTakaStockReport "
                                        "where DespatchedSrNo is null order by TakaNo");
    QStringList takas;
    for (const auto& row : inStock)
        takas << row["TakaNo"].toString();
    EXPECT_EQ(takas, QStringList({"K1", "O1", "R1"}));

    const auto gone = ReadRows(Db(), "select * from qry_LoomsTakaStockReport where TakaNo = 'P1'");
    // A despatched taka keeps its single row in the report; only its Despatched columns are
    // filled, which is what the null test above filters on.
    ASSERT_EQ(gone.size(), 1);
    EXPECT_EQ(gone[0]["DespatchedSrNo"].toInt(), 1);
    EXPECT_EQ(gone[0]["DespatchedChallanNo"].toString(), "1");
    EXPECT_EQ(gone[0]["DespatchedChallanDate"].toString(), "2026-05-10");
    EXPECT_EQ(gone[0]["DespatchedPartyName"].toString(), "SHAH TEXTILES");
    // P1's own line is 110.5 metres while its whole challan is 210.5, so swapping the two columns
    // would fail.
    EXPECT_DOUBLE_EQ(gone[0]["DespatchedMtrs"].toDouble(), 110.5);
    EXPECT_DOUBLE_EQ(gone[0]["DespatchedChallanMtrs"].toDouble(), 210.5);

    // A taka stands on one challan line at most, whoever saves second.
    EXPECT_THROW(Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo) values (2, 1, 'P1')"),
                 DbError);
}

} // namespace
