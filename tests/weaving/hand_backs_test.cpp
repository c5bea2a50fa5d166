// The pick lists the weaving and payroll masters open fill their callers: one row per list key.
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "platform/ui/Form.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Walks a calling form and the list form frmHelp through a whole round trip against seeded tables.
// Each table row runs through two parameterised tests: one picks an entry and expects the caller's
// boxes and focus to follow, the other leaves the search empty and expects those same boxes to
// stay blank. Two separate tests cover the list's New button and the employee search. The tests
// insert their rows before showing the form, and the list has to be unloaded again once it has
// handed back.
struct HandBackCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* Name;
    QString Form;
    QString Button;     // the caller's button that opens the list
    // Complete insert statements, run in this order. Some only supply a name the pick brings
    // along, such as the yarn of a carton.
    QStringList Rows;   // what the list offers
    // The case may differ from the stored name: "bl" picks Blues.
    QString Typed;      // the beginning of the picked name
    QStringList Filled; // caller boxes and the texts the pick puts there, in pairs
    QString FocusAfter; // the caller's control that has the focus after the pick
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const HandBackCase& c, std::ostream* out)
{
    *out << c.Name;
}

// Cases copies this string while the file's globals are initialised, in order of definition, so it
// has to stay above that table.
const QString Firms = "insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'ALPHA MILLS'), "
                      "(2, 'BETA WEAVERS')";

const QString Yarns = "insert into tbl_ItemMaster (Code, Name, ItemStdWt) values "
                      "(7, 'POLY 150 DEN', 0), (20, 'GREY 44 INCH', 9.5)";

// Expected texts are what the box displays, not what the table stores. In IssuedCarton, typing C2
// finds the second carton: its ItemCode 7 comes back as POLY 150 DEN, its NetWt 19 as 19.000 and
// its Amount 2850 as 2850.00.
const HandBackCase Cases[] = {
    {"LoomFirm",
     "frmLoomsLoomsMaster",
     "cmdGetFirmName",
     {Firms},
     "BE",
     {"txtFirmCode", "2", "txtFirmName", "BETA WEAVERS"},
     "txtTakaNoPrefix"},
    {"MachineFirm",
     "frmLoomsTwistingMcMaster",
     "cmdGetFirmName",
     {Firms},
     "AL",
     {"txtFirmCode", "1", "txtFirmName", "ALPHA MILLS"},
     "txtRpm"},
    {"ShadeGroup",
     "frmLoomsShadeMaster",
     "cmdGetShadeGroupName",
     {"insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'Reds'), (2, 'Blues')"},
     "bl",
     {"txtShadeGroupCode", "2", "txtShadeGroupName", "Blues"},
     "cmd(1)"},
    {"EmployeeType",
     "frmEmployeeMaster",
     "cmdGetEmployeeTypeName",
     {"insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'Weaver'), (2, 'Warper')"},
     "WA",
     {"txtEmployeeTypeCode", "2", "txtEmployeeTypeName", "Warper"},
     "txtAdd1"},
    {"OpeningCartonYarn",
     "frmLoomsYarnOpStkCartonWiseEntry",
     "cmdGetItemName",
     {Yarns},
     "GR",
     {"txtItemCode", "20", "txtItemName", "GREY 44 INCH"},
     "txtCartonNo"},
    {"IssuedCarton",
     "frmLoomsYarnIssueEntry",
     "cmdGetCartonNo",
     {Yarns, "insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, NetWt, Amount) "
             "values (1, 7, 'C1', 24.125, 3618.75), (2, 7, 'C2', 19, 2850)"},
     "C2",
     {"txtCartonNo", "C2", "txtItemName", "POLY 150 DEN", "txtNetWt", "19.000", "txtAmount",
      "2850.00"},
     "cmdGetDeptName"},
    {"OpeningTakaFirm",
     "frmLoomsTakaOpBal",
     "cmdGetFirmName",
     {Firms},
     "BE",
     {"txtFirmCode", "2", "txtFirmName", "BETA WEAVERS"},
     "cmd(1)"},
    {"OpeningTakaShade",
     "frmLoomsTakaOpBal",
     "cmdGetShadeName",
     {"insert into tbl_LoomsShadeGroupMaster (Code, Name) values (1, 'Reds')",
      "insert into tbl_LoomsShadeMaster (ShadeCode, ShadeName, ShadeGroupCode) values "
      "(4, 'RUBY', 1)"},
     "RU",
     {"txtShadeCode", "4", "txtShadeName", "RUBY", "txtShadeGroupName", "Reds"},
     "txtMtrs"},
    {"ReMeasuredTaka",
     "frmLoomsTPEntry",
     "cmdGetTakaNo",
     {Yarns, "insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt) values "
             "(1, 'OP7', 20, 95, 8.5)"},
     "OP",
     {"txtTakaNo", "OP7", "txtItemName", "GREY 44 INCH", "txtOriginalMtrs", "95.00",
      "txtOriginalWt", "8.500"},
     "txtNewMtrs"},
    {"DoffMachine",
     "frmLoomsTwistingDoffEntry",
     "cmdGetTwistingMcName",
     {Firms, "insert into tbl_LoomsTwistingMcMaster (Code, Name, FirmCode, RPM, Denier, TPM, "
             "SpindleWaredia) values (5, 'TFO-1', 1, 10000, 150, 600, 25.4)"},
     "TFO",
     {"txtTwistingMcCode", "5", "txtTwistingMcName", "TFO-1"},
     "cboSZ"},
    {"RatioGrey",
     "frmLoomsYarnConRatioMaster",
     "cmdGetGreyName",
     {Yarns},
     "GR",
     {"txtGreyCode", "20", "txtGreyName", "GREY 44 INCH", "txtGreyStdWt", "9.500"},
     "txtGridTextBox"},
};

class HandBacks : public MastersFixture, public ::testing::WithParamInterface<HandBackCase>
{
};

TEST_P(HandBacks, APickFillsTheCallersBoxesAndMovesItsFocus)
{
    const HandBackCase& c = GetParam();
    for (const QString& sql : c.Rows)
        Exec(sql);
    Form& form = FindForm(c.Form)->get();
    form.Show();
    Activate(form);
    Click(form, c.Button);
    PickFromHelp(c.Typed);
    EXPECT_FALSE(frmHelp::IsLoaded());
    // Steps over name and text pairs; the i + 1 bound keeps a name without a text from reading
    // past the end.
    for (int i = 0; i + 1 < c.Filled.size(); i += 2)
        EXPECT_EQ(Control<QLineEdit>(form, c.Filled[i]).text(), c.Filled[i + 1])
            << c.Filled[i].toStdString();
    // Asks the form for its own focus child, and stops here on null because the next line
    // dereferences it.
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), c.FocusAfter);
}

// Reuses the pick's cases but reads only the box names from Filled: for LoomFirm, txtFirmCode and
// txtFirmName must both be empty, whatever texts are paired with them.
TEST_P(HandBacks, EnterOnTheEmptySearchBoxOnlyClosesTheList)
{
    const HandBackCase& c = GetParam();
    for (const QString& sql : c.Rows)
        Exec(sql);
    Form& form = FindForm(c.Form)->get();
    form.Show();
    Click(form, c.Button);
    SkipInHelp();
    EXPECT_FALSE(frmHelp::IsLoaded());
    for (int i = 0; i + 1 < c.Filled.size(); i += 2)
        EXPECT_EQ(Control<QLineEdit>(form, c.Filled[i]).text(), "") << c.Filled[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Callers, HandBacks, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

class MasterLists : public MastersFixture
{
};

// The loom's firm list opens the firm master for a new firm: New is pressed when firms exist.
TEST_F(MasterLists, NewOnTheLoomsFirmListOpensTheFirmMasterOnANewFirm)
{
    Exec(Firms);
    Form& loom = FindForm("frmLoomsLoomsMaster")->get();
    loom.Show();
    Click(loom, "cmdGetFirmName");
    Click(frmHelp::Get(), "cmdNew");
    // Has to come before get(), which also hands out forms nobody has opened yet, as it does for
    // the loom above; asked afterwards, it would not prove that New opened the firm master.
    ASSERT_TRUE(FindForm("frmLoomsFirmMaster")->isLoaded());
    Form& firm = FindForm("frmLoomsFirmMaster")->get();
    // Firms 1 and 2 are in the table, so an empty code means the form is not standing on either of
    // them.
    EXPECT_EQ(Control<QLineEdit>(firm, "txtCode").text(), "");
    EXPECT_TRUE(Control<QPushButton>(firm, "cmd(1)").isEnabled());
    EXPECT_FALSE(frmHelp::IsLoaded());
}

// Search on the employee master offers only employees still employed.
TEST_F(MasterLists, TheEmployeeSearchLeavesOutEmployeesWhoLeft)
{
    Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, JoiningDate, "
         "LeavingDate) values (1, 'RAMESH', 1, '2026-04-01', '2026-06-30'), "
         "(2, 'RAJU', 1, '2026-04-01', null)");
    Form& form = FindForm("frmEmployeeMaster")->get();
    form.Show();
    // Fixes the starting point: the form opens on the employee who left, so RAJU in the box at the
    // end can only come from the search.
    ASSERT_EQ(Control<QLineEdit>(form, "txtName").text(), "RAMESH") << "the moves reach him";
    Click(form, "cmd(10)");
    // RA begins both names, so the typed text fits the employee who left as well as the one still
    // employed.
    PickFromHelp("RA");
    EXPECT_EQ(Control<QLineEdit>(form, "txtName").text(), "RAJU");
}

} // namespace
