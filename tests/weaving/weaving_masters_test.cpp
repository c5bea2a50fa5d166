// What the firm, loom and TFO machine masters do beyond the rules every master keeps.
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "weaving/masters/frmLoomsFirmMaster.h"
#include "weaving/masters/frmLoomsLoomsMaster.h"
#include "weaving/masters/frmLoomsShadeMaster.h"
#include "weaving/masters/frmLoomsTwistingMcMaster.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

// Every test starts with firm MILL ONE under code 1, so the looms and machines seeded with
// FirmCode 1 have a firm to name.
class WeavingMasters : public MastersFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the insert needs the database it prepares.
        MastersFixture::SetUp();
        Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL ONE')");
    }
};

// The typed l-7 clashes with the jobworker's L-7 although the case differs. The missing firm does
// not stop the later check: both messages arrive in one box, and nothing is stored.
TEST_F(WeavingMasters, ALoomNumberOfAJobworkersLoomIsRefusedWithEveryOtherFailedRule)
{
    Exec("insert into tbl_LoomsJbwkLoomsMaster (Code, Name) values (1, 'L-7')");
    frmLoomsLoomsMaster& form = frmLoomsLoomsMaster::Get();
    form.Show();
    Type(form, "txtName", "l-7");
    Click(form, "cmd(1)");
    // Asserted rather than expected, because the next check reads the first box and would run past
    // the end of an empty list.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "Firm Name Not Entered...\r\n\n"
              "This Loom No. Already Exists In Looms Master (Jobwork)...\r\n\n");
    EXPECT_EQ(Count("select count(*) from tbl_LoomsMaster"), 0);
}

// A new record clears the firm and sets the rate back to 0, but leaves the prefix standing, and
// the save then stores that prefix with the new loom.
TEST_F(WeavingMasters, ANewLoomKeepsThePrefixOfTheLoomShownBefore)
{
    // The rate of 2.5 differs from the 0 expected after cmd(0), so a rate carried over would show.
    Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode, TakaNoPrefix, WorkerLabourCost) "
         "values (1, 'L-1', 1, 'A/', 2.5)");
    frmLoomsLoomsMaster& form = frmLoomsLoomsMaster::Get();
    form.Show();
    ASSERT_EQ(form.txtFirmName->text(), "MILL ONE");
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtTakaNoPrefix->text(), "A/");
    EXPECT_EQ(form.txtWorkerRate->text(), "0");
    EXPECT_EQ(form.txtFirmName->text(), "");
    // The firm is written straight into both boxes because cmd(0) emptied them, and a loom without
    // a firm name is refused.
    form.txtFirmCode->setText("1");
    form.txtFirmName->setText("MILL ONE");
    Type(form, "txtName", "l-2");
    Click(form, "cmd(1)");
    // The name typed as l-2 is looked up as L-2, the form in which it is stored.
    EXPECT_EQ(Value("select TakaNoPrefix from tbl_LoomsMaster where Name = 'L-2'"), "A/");
}

TEST_F(WeavingMasters, TheWorkerRateBoxTakesOnlyAPositiveNumber)
{
    frmLoomsLoomsMaster& form = frmLoomsLoomsMaster::Get();
    form.Show();
    Focus(form, "txtWorkerRate");
    EXPECT_EQ(form.txtWorkerRate->text(), "") << "a box holding 0 empties on entry";
    // Pasting goes round the key presses, so it is tried apart from them: -5 loses its sign and
    // keeps the digit.
    QApplication::clipboard()->setText("-5");
    form.txtWorkerRate->paste();
    EXPECT_EQ(form.txtWorkerRate->text(), "5");
    // Emptied first, so that a refused key leaves an empty box and not the pasted 5.
    form.txtWorkerRate->clear();
    TypeKeys("x");
    EXPECT_EQ(form.txtWorkerRate->text(), "");
    TypeKeys("-");
    EXPECT_EQ(form.txtWorkerRate->text(), "");
    Focus(form, "txtTakaNoPrefix");
    EXPECT_EQ(form.txtWorkerRate->text(), "0.00");
    // Leaving writes "#0.00" and keeps every further decimal typed.
    for (const auto& [typed, left] : {std::pair{"0.333", "0.333"}, {"2.5", "2.50"}}) {
        Retype(form, "txtWorkerRate", typed);
        Focus(form, "txtTakaNoPrefix");
        EXPECT_EQ(form.txtWorkerRate->text(), left);
    }
}

// Unlike the loom's rate, the machine's figures stay in their boxes on a new record: RPM 9000 and
// spindle ware 2.5 come from T1.
TEST_F(WeavingMasters, ANewMachineKeepsTheConstantsAndAnEmptiedConstantIsZeroAgain)
{
    Exec("insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, Noofspindle, "
         "TPM, SpindleWaredia) values (1, 'T1', 1, 9000, 150, 240, 800, 2.5)");
    frmLoomsTwistingMcMaster& form = frmLoomsTwistingMcMaster::Get();
    form.Show();
    Click(form, "cmd(0)");
    EXPECT_EQ(form.txtRpm->text(), "9000");
    EXPECT_EQ(form.txtSpindlewaredia->text(), "2.5");
    form.txtFirmCode->setText("1");
    form.txtFirmName->setText("MILL ONE");
    Type(form, "txtName", "t2");
    // The box is emptied before it gets the focus; moving on to txtTpm is what puts the 0 back.
    form.txtDenier->clear();
    Focus(form, "txtDenier");
    Focus(form, "txtTpm");
    EXPECT_EQ(form.txtDenier->text(), "0");
    Click(form, "cmd(1)");
    // The machine's name is found as typed, in small letters, where a loom's is stored in
    // capitals. Comparing as numbers keeps the column's text form out of the check.
    EXPECT_EQ(Value("select RPM from tbl_LoomsTwistingMcMaster where Name = 't2'").toDouble(),
              9000);
    EXPECT_EQ(Value("select Denier from tbl_LoomsTwistingMcMaster where Name = 't2'").toDouble(),
              0);

    // A constant that is not a number is refused rather than stored as text.
    Click(form, "cmd(0)");
    form.txtFirmCode->setText("1");
    form.txtFirmName->setText("MILL ONE");
    Type(form, "txtName", "t3");
    // The last two characters are letters O, not zeros. Setting the text directly passes by the
    // keyboard, so the check made on saving has to catch it.
    form.txtTpm->setText("8OO");
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt, "TPM Is Not A Number...\r\n\n");
    // The two rows are T1 and t2; the refused t3 added none.
    EXPECT_EQ(Count("select count(*) from tbl_LoomsTwistingMcMaster"), 2);
}

TEST_F(WeavingMasters, AFirmUpdateKeepsTheValuesOfItsHiddenBoxes)
{
    Exec("insert into tbl_LoomsFirmMaster (Code, Name, CSTNo, CSTDate, EccNo, Memo) values "
         "(2, 'MILL TWO', 'C-9', '2025-07-01', 'E-1', 'old memo')");
    frmLoomsFirmMaster& form = frmLoomsFirmMaster::Get();
    form.Show();
    Click(form, "cmd(8)");
    ASSERT_EQ(form.txtName->text(), "MILL TWO");
    Type(form, "txtCity", "surat");
    // The answer is queued before the click, because the update asks its question while the click
    // is still running.
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select City from tbl_LoomsFirmMaster where Code = 2"), "SURAT");
    // Joining the four columns tests them at once: a changed value alters the text, and a null
    // would make the whole result null.
    EXPECT_EQ(Value("select CSTNo || CSTDate || EccNo || Memo from tbl_LoomsFirmMaster "
                    "where Code = 2"),
              "C-92025-07-01E-1old memo");

    // A new firm gets empty texts and no dates in those columns.
    Click(form, "cmd(0)");
    Type(form, "txtName", "mill three");
    Click(form, "cmd(1)");
    // An empty text and a null are different here: CSTNo = '' would not match a null, so the row
    // counts only if the text is stored empty and both dates are null.
    EXPECT_EQ(Value("select count(*) from tbl_LoomsFirmMaster where Name = 'MILL THREE' and "
                    "CSTNo = '' and CSTDate is null and EccDt is null"),
              1);
}

TEST_F(WeavingMasters, AShadeInUseListsEveryTakaTableAndANewGroupIsStoredByUpdate)
{
    Exec("insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'REDS'), (2, 'BLUES')");
    Exec("insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) values "
         "(1, 'Navy', 2), (2, 'Ruby', 1)");
    // Both taka tables get a row for shade 2, Ruby, so the refusal has two entries to name.
    Exec("create table if not exists tbl_LoomsProductionMan (SrNo INTEGER, ShadeCode INTEGER)");
    Exec("create table if not exists tbl_LoomsJbwkTakaRecdTrn (SrNo INTEGER, ShadeCode INTEGER)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, ShadeCode) values (1, 2)");
    Exec("insert into tbl_LoomsJbwkTakaRecdTrn (SrNo, ShadeCode) values (1, 2)");
    frmLoomsShadeMaster& form = frmLoomsShadeMaster::Get();
    form.Show();
    boxes->Answer(vbYes);
    Click(form, "cmd(6)"); // a key-list master opens on a new record
    Click(form, "cmd(8)");
    ASSERT_EQ(form.txtShadeName->text(), "Ruby");
    // Yes is answered to the deletion, so it is the shade's use that stops it, with one line for
    // each table holding it.
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Deletion Denied...\r\nExists In Production Entry...\r\n"
              "Exists In Taka Received Entry (Jobwork)...\r\n");

    Click(form, "cmdGetShadeGroupName");
    // BL picks BLUES, code 2, in place of Ruby's REDS, code 1.
    PickFromHelp("BL");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select ShadeGroupCode from tbl_LoomsShadeMaster where ShadeCode = 2"), 2);
    // The report's query must follow the new code to the group's name.
    EXPECT_EQ(Value("select ShadeGroupName from qry_LoomsShadeMasterReport where ShadeCode = 2"),
              "BLUES");

    // Deleting the lowest code leaves a new record.
    Click(form, "cmd(7)");
    // The shade now shown is Navy, code 1, which no taka row uses, so this deletion goes through.
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    // Ruby is still stored, yet the form does not move on to it: the code is blank and cmd(1),
    // which saves a new record, is enabled.
    EXPECT_EQ(form.txtShadeCode->text(), "");
    EXPECT_TRUE(form.cmd(1)->isEnabled());
}

} // namespace
