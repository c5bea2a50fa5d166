// The despatch challans' tables in the masters' delete guards and in the merge: a party or yarn
// named on a challan cannot be deleted, and merging accounts, items or beam numbers rewrites the
// challans.
#include "DespatchFixture.h"

#include "masters/MasterUses.h"
#include "yearend/MergeCodes.h"

namespace {

// Seeds one challan in each of three tables, every one with a different party, then checks them
// from two sides: MasterInUse must find the codes they name, and MergeCodes must replace those
// codes. Account 104 and kOtherYarn are on none of these challans, so they serve both as the codes
// that are not in use and as the targets of the merges.
class DespatchGuards : public DespatchFixture
{
protected:
    void SetUp() override
    {
        DespatchFixture::SetUp();
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                            "SalePurchaseTaxCode, InvSupplierTypeCode) values (103, 'GAMMA', "
                            "'6500', 1, 1), (104, 'DELTA', '6500', 1, 1)"));
        Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, PartyCode) "
                            "values (1, '1', ?)"),
             {kParty});
        Exec(QStringLiteral("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo) values (1, "
                            "1, 'B-OLD')"));
        Exec(QStringLiteral("insert into tbl_LoomsYarnDespChlMan (SrNo, ChallanNo, PartyCode) "
                            "values (1, '1', ?)"),
             {kOtherParty});
        Exec(QStringLiteral("insert into tbl_LoomsRollsDespChlEntry (SrNo, ChallanNo, PartyCode, "
                            "ItemCodeForYarn) values (1, '1', 103, ?)"),
             {kYarn});
    }
};

TEST_F(DespatchGuards, APartyOrYarnOnAChallanCannotBeDeleted)
{
    // Each code stands for one table: kParty for the beam challan, kOtherParty for the yarn
    // challan and 103 for the rolls challan. A failure prints the code and so points to the table.
    for (const qlonglong party : {qlonglong(kParty), qlonglong(kOtherParty), qlonglong(103)})
        EXPECT_TRUE(MasterInUse(Db(), AccountUses(), party)) << party;
    // The counter-check: a guard that answered true for every account would pass the loop above
    // but fail here.
    EXPECT_FALSE(MasterInUse(Db(), AccountUses(), 104));
    EXPECT_TRUE(MasterInUse(Db(), ItemUses(), qlonglong(kYarn)));
    EXPECT_FALSE(MasterInUse(Db(), ItemUses(), qlonglong(kOtherYarn)));
}

TEST_F(DespatchGuards, MergingRewritesTheChallans)
{
    // Three merges into the same account, one for each challan's party, so that afterwards all
    // three tables must hold 104. A table the merge passed over would still show its old code.
    MergeCodes(Db(), QStringLiteral("Accounts"), qlonglong(kParty), qlonglong(104));
    MergeCodes(Db(), QStringLiteral("Accounts"), qlonglong(kOtherParty), qlonglong(104));
    MergeCodes(Db(), QStringLiteral("Accounts"), qlonglong(103), qlonglong(104));
    MergeCodes(Db(), QStringLiteral("Items"), qlonglong(kYarn), qlonglong(kOtherYarn));
    // Beam numbers are merged as text, not as numeric codes.
    MergeCodes(Db(), QStringLiteral("LoomsBeamNo"), QStringLiteral("B-OLD"),
               QStringLiteral("B-NEW"));
    // With one seeded challan per table, the select needs no where clause.
    for (const char* table :
         {"tbl_LoomsBeamDespChlMan", "tbl_LoomsYarnDespChlMan", "tbl_LoomsRollsDespChlEntry"})
        EXPECT_EQ(Value(QStringLiteral("select PartyCode from %1").arg(table)).toLongLong(), 104)
            << table;
    EXPECT_EQ(Value(QStringLiteral("select ItemCodeForYarn from tbl_LoomsRollsDespChlEntry")),
              QVariant(qlonglong(kOtherYarn)));
    EXPECT_EQ(Value(QStringLiteral("select BeamNo from tbl_LoomsBeamDespChlTrn")),
              QVariant(QStringLiteral("B-NEW")));
}

} // namespace
