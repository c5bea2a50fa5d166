// The jobwork beam register's balance of each beam sent out: its planned takas and length less the
// takas received woven from it, in whichever position.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace {

class JobworkBeamRegister : public MastersFixture
{
};

TEST_F(JobworkBeamRegister, BalanceIsThePlanLessTheTakasWovenFromTheBeam)
{
    Exec("insert into tbl_AccountMaster (Code, Name) values (502, 'RAVI WEAVERS')");
    Exec("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(1, '1', '2026-04-02', 502)");
    Exec("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs) values "
         "(1, 1, 'JB1', 10, 1000), (1, 2, 'JB2', 8, 800)");
    Exec("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(1, 'R1', '2026-04-20', 502)");
    // Nine takas of 100 m and one of 95 m from JB1 as the lower beam; one of them also names JB2
    // as its middle beam.
    for (int i = 1; i <= 10; ++i)
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, Mtrs, BeamNo, "
             "BeamNoOfPosition2) values (1, ?, ?, ?, 'JB1', ?)",
             {i, QStringLiteral("K%1").arg(i), i == 10 ? 95.0 : 100.0,
              i == 1 ? QVariant("JB2") : QVariant()});
    const auto rows = ReadRows(Db(), "select BeamNo, ProdTakas, ProdMtrs, BalBeamTakas, "
                                     "BalBeamMtrs, PartyName from qry_LoomsJbwkBeamRegister "
                                     "order by BeamNo");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["ProdTakas"].toInt(), 10);
    EXPECT_DOUBLE_EQ(rows[0]["ProdMtrs"].toDouble(), 995);
    EXPECT_EQ(rows[0]["BalBeamTakas"].toInt(), 0);
    EXPECT_DOUBLE_EQ(rows[0]["BalBeamMtrs"].toDouble(), 5);
    EXPECT_EQ(rows[0]["PartyName"].toString(), "RAVI WEAVERS");
    EXPECT_EQ(rows[1]["ProdTakas"].toInt(), 1);
    EXPECT_EQ(rows[1]["BalBeamTakas"].toInt(), 7);
    EXPECT_DOUBLE_EQ(rows[1]["BalBeamMtrs"].toDouble(), 700);
}

} // namespace
