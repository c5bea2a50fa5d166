// The weaving masters' common rules, one row per master.
#include "support/MasterRules.h"

namespace {

const MasterUnderTest WeavingMasters[] = {
    {.Name = "Grades",
     .Form = "frmLoomsGradeMaster",
     .Title = "Grade Master",
     .Table = "tbl_LoomsGradeMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .UseTable = "tbl_LoomsTakaOpBal",
     .UseColumn = "GradeCode",
     .Denied = "Deletion Denied...\r\nExists Taka Opening Balance...\r\n"},
    {.Name = "ShadeGroups",
     .Form = "frmLoomsShadeGroupMaster",
     .Title = "Shade Group Master",
     .Table = "tbl_LoomsShadeGroupMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .UseTable = "tbl_LoomsShadeMaster",
     .UseColumn = "ShadeGroupCode",
     .Denied = "Deletion Denied...\r\nExists In Shade Master...\r\n"},
};

class WeavingMasterRules : public MasterRules
{
};

TEST_P(WeavingMasterRules, NewRecordsTakeTheNextCodeAndATrimmedName)
{
    NewRecordsTakeTheNextCodeAndATrimmedName();
}

TEST_P(WeavingMasterRules, EmptyAndDuplicateNamesAreRefused)
{
    EmptyAndDuplicateNamesAreRefused();
}

TEST_P(WeavingMasterRules, AnUpdateKeepsItsOwnNameButNotAnothers)
{
    AnUpdateKeepsItsOwnNameButNotAnothers();
}

TEST_P(WeavingMasterRules, ADeleteIsRefusedWhileAnotherTableNamesTheRecord)
{
    ADeleteIsRefusedWhileAnotherTableNamesTheRecord();
}

TEST_P(WeavingMasterRules, AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow)
{
    AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow();
}

TEST_P(WeavingMasterRules, AReadLoginSavesNothing)
{
    AReadLoginSavesNothing();
}

INSTANTIATE_TEST_SUITE_P(Masters, WeavingMasterRules, ::testing::ValuesIn(WeavingMasters),
                         MasterName);

} // namespace
