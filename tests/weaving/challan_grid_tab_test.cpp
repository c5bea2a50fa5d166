// Every challan voucher, new and empty: Tab into its line grid shows the floating box over the
// line's key, and Escape gives the box the focus, so that the line is typed from the keyboard.
#include "DespatchFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLineEdit>

namespace {

using ChallanGridTab = DespatchFixture;

TEST_F(ChallanGridTab, TabIntoTheLinesShowsTheBoxOverTheLinesKey)
{
    for (const char* name : {"frmLoomsBeamDespatchChallanEntry", "frmLoomsYarnDespatchChallanEntry",
                             "frmLoomsJobworkBeamIssueEntry", "frmLoomsJobworkBeamRecdEntry",
                             "frmLoomsJobworkYarnIssueEntry", "frmLoomsJobworkTakaRecdEntry",
                             "frmLoomsJobworkPartyLotWiseOpStkMst"}) {
        SCOPED_TRACE(name);
        const FormHooks* hooks = FindForm(QString::fromLatin1(name));
        ASSERT_NE(hooks, nullptr);
        Form& form = hooks->get();
        form.Show();
        auto& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
        auto& box = Control<QLineEdit>(form, QStringLiteral("txtGridTextBox"));
        // The control Tab leaves for the grid.
        QWidget* before = grid.previousInFocusChain();
        while (before && !(before->focusPolicy() & Qt::TabFocus && before->isVisible() &&
                           before->isEnabled()))
            before = before->previousInFocusChain();
        ASSERT_NE(before, nullptr);
        Focus(form, before->objectName());
        Press(Qt::Key_Tab);
        ASSERT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 2);
        EXPECT_EQ(box.geometry(), grid.CellRectInParent());
        Press(Qt::Key_Escape);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
        form.UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
