// The Masters menu opens the mill and payroll masters from the keyboard: each leaf shows its form
// with the focus on New when it can be pressed, else on the form's first box.
#include "support/MastersFixture.h"

#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"

namespace {

// Runs menu leaves by name and checks which form opens and which widget then holds the focus. The
// three strings of a row drive one parameterised test: the first finds the menu entry, the second
// finds the form's hooks in the form directory and also names the test instance, and the third is
// compared with the object name of the focused widget. Nothing is inserted here, so the forms open
// on the tables as the fixture leaves them.
struct LeafCase
{
    const char* Leaf;
    const char* Form;
    const char* Focus; // on an empty table
};

const LeafCase Leaves[] = {
    {"mnuLoomsMasterArray(50)", "frmLoomsFirmMaster", "txtName"},
    {"mnuLoomsMasterArray(100)", "frmLoomsLoomsMaster", "txtName"},
    {"mnuLoomsMasterArray(110)", "frmLoomsGradeMaster", "txtName"},
    {"mnuLoomsMasterArray(120)", "frmLoomsShadeGroupMaster", "txtName"},
    {"mnuLoomsMasterArray(130)", "frmLoomsShadeMaster", "txtShadeName"},
    {"mnuLoomsMasterArray(300)", "frmLoomsTwistingMcMaster", "txtName"},
    {"mnuLoomsMasterArray(150)", "frmLoomsYarnOpStkCartonWiseEntry", "cmdGetItemName"},
    {"mnuLoomsMasterArray(200)", "frmLoomsTakaOpBal", "txtTakaNo"},
    {"mnuLoomsMasterArray(225)", "frmLoomsUnderProcessOpStk", "txtOpKgs"},
    {"mnuLoomsMasterArray(250)", "frmLoomsYarnConRatioMaster", "cmdGetGreyName"},
    {"mnuLoomsEntries(200)", "frmLoomsTPEntry", "cmdGetTakaNo"},
    {"mnuLoomsEntries(350)", "frmLoomsYarnIssueEntry", "dtIssueDt"},
    {"mnuLoomsEntries(400)", "frmLoomsTwistingDoffEntry", "dtDoffDt"},
    {"mnuEmployeeMaster", "frmEmployeeMaster", "txtName"},
    {"mnuLoomsEntriesJobwork(50)", "frmLoomsJobworkYarnIssueEntry", "txtChallanNo"},
    {"mnuLoomsEntriesJobwork(100)", "frmLoomsJobworkTwistedYarnRecdEntry", "txtChallanNo"},
    {"mnuLoomsEntriesJobwork(250)", "frmLoomsJobworkTakaRecdEntry", "txtChallanNo"},
    {"mnuLoomsEntriesJobwork(300)", "frmLoomsJobworkRollsIssueEntry", "txtChallanNo"},
    {"mnuLoomsEntriesJobwork(350)", "frmLoomsJobworkEmptyMaterialIssueEntry", "txtChallanNo"},
    {"mnuLoomsEntriesJobwork(400)", "frmLoomsJobworkEmptyMaterialRecdEntry", "txtChallanNo"},
    {"mnuLoomsJobworkMasterArray(150)", "frmLoomsJobworkPartyLotWiseOpStkMst", "cmdGetPartyName"},
    {"mnuLoomsJobworkMasterArray(200)", "frmLoomsJobworkPartyOpStkInKgs", "cmdGetPartyName"},
};

class MastersMenu : public MastersFixture, public ::testing::WithParamInterface<LeafCase>
{
};

TEST_P(MastersMenu, TheLeafOpensItsMasterReadyForTyping)
{
    const MenuEntry* entry = FindMenuEntry(GetParam().Leaf);
    ASSERT_NE(entry, nullptr);
    RunLeaf(entry->leaf);
    // get also serves forms that nobody has opened yet, so isLoaded has to be asked first to show
    // that the leaf did the opening.
    const FormHooks* hooks = FindForm(GetParam().Form);
    ASSERT_NE(hooks, nullptr);
    ASSERT_TRUE(hooks->isLoaded());
    Form& form = hooks->get();
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), GetParam().Focus);
}

// The form name becomes the suffix of the test's name. GoogleTest wants suffixes that are unique
// and made of letters, digits and underscores, so a second row for the same form would need
// another naming rule.
INSTANTIATE_TEST_SUITE_P(Leaves, MastersMenu, ::testing::ValuesIn(Leaves),
                         [](const auto& info) { return std::string(info.param.Form); });

} // namespace
