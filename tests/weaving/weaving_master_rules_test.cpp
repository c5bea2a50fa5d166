// The weaving masters' common rules, one row per master.
#include "support/MasterRules.h"

#include "platform/ui/Form.h"

#include <QLineEdit>

namespace {

// Holds six weaving masters to one set of rules by describing each as a row of data. A row gives
// the form, its table, the messages expected and the table whose use of a record blocks its
// deletion; a master that depends on another also brings the rows to insert first and a function
// that fills the needed boxes. The test bodies only call the methods inherited from MasterRules,
// and the instantiation at the end runs each of the seven tests on each row, 42 runs in all.
const QString MillOne = "insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL ONE')";

// The picked firm, as the firm list hands it back.
void PickMillOne(Form& form)
{
    // Code and name repeat the row MillOne inserts, and the code is also the 1 in OtherValues of
    // the rows using this function, so the three must change together.
    Control<QLineEdit>(form, "txtFirmCode").setText("1");
    Control<QLineEdit>(form, "txtFirmName").setText("MILL ONE");
}

// MillOne has to stay defined above this array: globals of one source file are initialised in the
// order they are written, and the rows read it while being built. Designated initialisers must
// also follow the member order of MasterUnderTest, and a field left out takes its default.
const MasterUnderTest WeavingMasters[] = {
    {.Name = "Firms",
     .Form = "frmLoomsFirmMaster",
     .Title = "Firm Master",
     .Table = "tbl_LoomsFirmMaster",
     .UpperCase = true,
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .UseTable = "tbl_LoomsMaster",
     .UseColumn = "FirmCode",
     .Denied = "Deletion Denied..."},
    {.Name = "Looms",
     .Form = "frmLoomsLoomsMaster",
     .Title = "Looms Master",
     .Table = "tbl_LoomsMaster",
     .UpperCase = true,
     .EmptyNameMessage = "Loom No. Not Entered...",
     .DuplicateMessage = "This Loom No. Already Exists...",
     .OtherColumns = ", FirmCode",
     .OtherValues = ", 1",
     .ReferenceRows = {MillOne},
     .FillRequired = PickMillOne,
     .UseTable = "tbl_LoomsBeamEntry",
     .UseColumn = "LoomCode",
     .Denied = "Deletion Denied..."},
    {.Name = "TfoMachines",
     .Form = "frmLoomsTwistingMcMaster",
     .Title = "Twisiting M/C Master",
     .Table = "tbl_LoomsTwistingMcMaster",
     .EmptyNameMessage = "Twisting M/C No. Not Entered...",
     .DuplicateMessage = "This Twisiting M/C No. Already Exists...",
     .OtherColumns = ", FirmCode",
     .OtherValues = ", 1",
     .ReferenceRows = {MillOne},
     .FillRequired = PickMillOne,
     .UseTable = "tbl_LoomsTwistingDoffEntry",
     .UseColumn = "TwistingMcCode",
     .Denied = "Deletion Denied..."},
    {.Name = "Shades",
     .Form = "frmLoomsShadeMaster",
     .Title = "Shade Master",
     .Table = "tbl_LoomsShadeMaster",
     .KeyColumn = "ShadeCode",
     .NameColumn = "ShadeName",
     .NameBox = "txtShadeName",
     .EmptyNameMessage = "Shade Name Not Entered...",
     .DuplicateMessage = "This Shade Name Already Exists...",
     .OtherColumns = ", ShadeGroupCode",
     .OtherValues = ", 1",
     .ReferenceRows = {"insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'REDS')"},
     .FillRequired =
         [](Form& form) {
             // The pair matches the 'REDS' row inserted by ReferenceRows, with code 1 again in
             // OtherValues.
             Control<QLineEdit>(form, "txtShadeGroupCode").setText("1");
             Control<QLineEdit>(form, "txtShadeGroupName").setText("REDS");
         },
     .UseTable = "tbl_LoomsTakaOpBal",
     .UseColumn = "ShadeCode",
     .Denied = "Deletion Denied...\r\nExists In Taka Opening Balance...\r\n"},
    {.Name = "Grades",
     .Form = "frmLoomsGradeMaster",
     .Title = "Grade Master",
     .Table = "tbl_LoomsGradeMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     // The rules are told on an empty list: the grade 1 a company starts with is set aside.
     .ReferenceRows = {"delete from tbl_LoomsGradeMaster"},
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

// Adds nothing to MasterRules but a suite name of its own, so the instantiation below binds these
// tests to the weaving rows alone.
class WeavingMasterRules : public MasterRules
{
};

// The test may share its name with the inherited method it calls, because googletest builds the
// class name from suite and test together and the method is not hidden.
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

TEST_P(WeavingMasterRules, ANameStopsAtTheLongestAMasterTakes)
{
    ANameStopsAtTheLongestAMasterTakes();
}

// ValuesIn copies the rows, and MasterName turns each into the suffix of its test names;
// googletest needs these suffixes unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Masters, WeavingMasterRules, ::testing::ValuesIn(WeavingMasters),
                         MasterName);

} // namespace
