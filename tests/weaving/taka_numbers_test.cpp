// One set of taka numbers over the woven, opening, received and jobwork-received takas.
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "shell/globals/Connections.h"
#include "weaving/common/TakaNumbers.h"

namespace {

class TakaNumbers : public MastersFixture
{
protected:
    // One taka in each of the other tables.
    void MakeOtherTakaTables()
    {
        Exec("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo) values (1, 'OP1')");
        Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, TakaNo) values (4, 'R1')");
        Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, TakaNo) values (9, 'J1')");
    }
};

TEST_F(TakaNumbers, EachTableClashesOnItsStoredNumberCaseBlindButNotOnTheAskersOwnRow)
{
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo) values (7, 'A105')");
    MakeOtherTakaTables();
    const TakaAsker newTaka{TakaTable::Production};
    const TakaAsker takaSeven{TakaTable::Production, QStringLiteral("SrNo"), 7};
    const TakaAsker returnFour{TakaTable::Received, QStringLiteral("SrNo"), 4};
    struct Case
    {
        const char* number;
        TakaAsker asker;
        QList<TakaTable> clashes;
    } cases[] = {
        {"A105", newTaka, {TakaTable::Production}},
        {" a105 ", newTaka, {TakaTable::Production}},
        {"A105", takaSeven, {}},
        {"op1", takaSeven, {TakaTable::OpeningStock}},
        {"R1", newTaka, {TakaTable::Received}},
        {"R1", returnFour, {}},
        {"J1", newTaka, {TakaTable::JobworkReceived}},
        {"A106", newTaka, {}},
        {"", newTaka, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakaNumberClashes(Db(), QString::fromLatin1(c.number), c.asker), c.clashes)
            << c.number;
}

// The checks ask no table whether it is there: a file made before the received takas had their
// table gains it when it is opened, and its numbers are then checked as any other file's.
TEST_F(TakaNumbers, AFileMadeBeforeATakaTableGainsItWhenOpenedAndIsCheckedInFull)
{
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo) values (7, 'A105')");
    Exec("drop table tbl_LoomsTakaReturnTrn");
    Exec("update sys_Schema set Hash = 'older'");
    CompanyConnection = OtherPc();
    Exec("insert into tbl_LoomsTakaReturnTrn (SrNo, TakaNo) values (4, 'R1')");
    const TakaAsker newTaka{TakaTable::Production};
    EXPECT_EQ(TakaNumberClashes(Db(), QStringLiteral("R1"), newTaka),
              QList<TakaTable>{TakaTable::Received});
    EXPECT_EQ(TakaNumberClashes(Db(), QStringLiteral("a105"), newTaka),
              QList<TakaTable>{TakaTable::Production});
    EXPECT_TRUE(TakaNumberClashes(Db(), QStringLiteral("X9"), newTaka).isEmpty());
    EXPECT_EQ(TakaCameIn(Db(), QStringLiteral("X9")), std::nullopt);
}

} // namespace
