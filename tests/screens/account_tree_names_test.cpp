// The tree-view account form at its opening size, names of accounts alike but for their last word:
// the tree takes the room the ledger grid beside it spares, and each node is drawn within the tree
// with its whole name, or by its ends where the name is longer (its beginning and its last word,
// as the grids draw names), so that every name tells apart. Ctrl+Right and Ctrl+Left widen and
// narrow the tree's pane, the status bar's first panel following it, and the arrows still fold
// and unfold.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "finreports/onscreen/frmAccountTreeView.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"

#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>

namespace {

class AccountTreeNames : public MainWindowFixture
{
protected:
    // Accounts alike but for their last word, in a group of their own, the form opened from the
    // Analysis menu as the user opens it and every node unfolded.
    frmAccountTreeView& OpenOver(const QStringList& names)
    {
        LogIn();
        int code = 401;
        for (const QString& name : names)
            CompanyConnection->Execute(
                QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES (?, ?, "
                               "'6500')"),
                {code++, name});
        mdimain::Get().ChooseMenu(QStringLiteral("mnuAnalysisArray(300)"));
        EXPECT_TRUE(frmAccountTreeView::IsLoaded());
        frmAccountTreeView& form = frmAccountTreeView::Get();
        Settle(&form);
        form.TreeView1->expandAll();
        Settle(&form);
        return form;
    }

    static QTreeWidgetItem* NodeOf(QTreeWidget& tree, const QString& name)
    {
        const QList<QTreeWidgetItem*> found =
            tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }

    // The node's name as the tree draws it on its line; false where a run of it stands past the
    // tree's visible edge.
    static QString DrawnName(QTreeWidget& tree, QTreeWidgetItem& node, bool* inside = nullptr)
    {
        tree.scrollToItem(&node);
        const QRect rect = tree.visualItemRect(&node);
        const QRectF line(rect.left(), rect.top(), 100000, rect.height());
        const QList<PaintedText> painted = PaintedTexts(*tree.viewport());
        if (inside) {
            *inside = true;
            for (const PaintedText& run : painted)
                if (line.contains(run.rect.center()) && run.rect.right() > tree.viewport()->width())
                    *inside = false;
        }
        return PaintedLinesIn(painted, line).join(QLatin1Char(' '));
    }

    // Drawn whole, or its first letters and its last word with "..." between.
    static bool ByItsEnds(const QString& drawn, const QString& name)
    {
        if (drawn == name)
            return true;
        const QString begins = drawn.section(QChar(0x2026), 0, 0);
        return drawn.contains(QChar(0x2026)) && begins.size() >= 2 && name.startsWith(begins) &&
               drawn.endsWith(QLatin1Char(' ') + name.section(QLatin1Char(' '), -1));
    }

    const QStringList names{
        QStringLiteral("CHAURA BAZAR HANDLOOM CLOTH MERCHANTS SURAT"),
        QStringLiteral("CHAURA BAZAR HANDLOOM CLOTH MERCHANTS VAPI"),
        QStringLiteral("JOHARI BAZAR SAREE AND SUITING CENTRE SANGANER"),
        QStringLiteral("JOHARI BAZAR SAREE AND SUITING CENTRE SIKAR"),
        QStringLiteral("SRI LAKSHMI VENKATESA TEXTILES AND TRADERS ERODE"),
        QStringLiteral("SRI LAKSHMI VENKATESA TEXTILES AND TRADERS SALEM"),
    };
};

TEST_F(AccountTreeNames, EveryNameTellsApartAtTheOpeningSize)
{
    frmAccountTreeView& form = OpenOver(names);
    QTreeWidget& tree = *form.TreeView1;
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_GT(tree.width(), 3000 / 15) << "wider than designed, as the grid spares the room";
    EXPECT_LE(grid.ColumnsWidth(), grid.width()) << "every ledger column still shows";
    QStringList drawn;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QTreeWidgetItem* node = NodeOf(tree, name);
        ASSERT_NE(node, nullptr);
        bool inside = false;
        drawn << DrawnName(tree, *node, &inside);
        EXPECT_TRUE(ByItsEnds(drawn.last(), name)) << drawn.last().toStdString();
        EXPECT_TRUE(inside) << "drawn past the tree's edge";
        EXPECT_EQ(node->toolTip(0), name);
    }
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), drawn.size()) << Lines(drawn);
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "nothing to scroll across to";
    QStringList faults;
    for (const QString& fault : FaultsOnScreen(form, ScreenChecks::Figures))
        if (fault.contains(QLatin1String("TreeView1")))
            faults << fault;
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

TEST_F(AccountTreeNames, CtrlRightAndCtrlLeftWidenAndNarrowTheTree)
{
    frmAccountTreeView& form = OpenOver(names);
    QTreeWidget& tree = *form.TreeView1;
    QLabel& firstPanel = *form.Panels[1];
    QTreeWidgetItem* node = NodeOf(tree, names.last());
    ASSERT_NE(node, nullptr);
    tree.setCurrentItem(node);
    tree.setFocus(Qt::OtherFocusReason);
    const int opened = tree.width();
    ASSERT_NE(DrawnName(tree, *node), names.last()) << "drawn by its ends at the opening size";

    // Wider a step at a time until the name shows whole.
    int steps = 0;
    for (; steps < 30 && DrawnName(tree, *node) != names.last(); ++steps) {
        const int before = tree.width();
        QTest::keyClick(&tree, Qt::Key_Right, Qt::ControlModifier);
        Settle(&form);
        ASSERT_GT(tree.width(), before) << "Ctrl+Right did not widen the tree";
        EXPECT_EQ(firstPanel.width(), tree.width()) << "the first panel under the tree";
    }
    EXPECT_EQ(DrawnName(tree, *node), names.last());
    EXPECT_EQ(tree.currentItem(), node);
    EXPECT_LE(form.MSHFlexGrid1->width() + tree.width(), form.width());

    const int widened = tree.width();
    QTest::keyClick(&tree, Qt::Key_Left, Qt::ControlModifier);
    Settle(&form);
    EXPECT_LT(tree.width(), widened);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&tree, Qt::Key_Left, Qt::ControlModifier);
    Settle(&form);
    EXPECT_EQ(tree.width(), 3000 / 15) << "never narrower than designed";
    EXPECT_LT(tree.width(), opened);
    EXPECT_TRUE(ByItsEnds(DrawnName(tree, *node), names.last()));

    // The arrows alone still fold and unfold the group.
    QTreeWidgetItem* group = node->parent();
    ASSERT_NE(group, nullptr);
    tree.setCurrentItem(group);
    QTest::keyClick(&tree, Qt::Key_Left);
    EXPECT_FALSE(group->isExpanded());
    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_EQ(tree.width(), 3000 / 15);
}

} // namespace
