// The tree-view account form with two accounts of 50 letters alike but for their last word: each
// node is drawn with its whole name, at the tree's left and scrolled fully across, so that the two
// tell apart (its column was worked without the icon beside each node, and both read "...TRADERS
// ..." cut at the column's edge, with nothing else on the screen naming the account).
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "finreports/onscreen/frmAccountTreeView.h"
#include "platform/db/Connection.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/PaintedText.h"

#include <QScrollBar>
#include <QTreeWidget>

namespace {

class AccountTreeNames : public MainWindowFixture
{
};

// The node's name as the tree draws it on its line.
QString DrawnName(QTreeWidget& tree, const QTreeWidgetItem& node)
{
    const QRect rect = tree.visualItemRect(&node);
    return PaintedLinesIn(PaintedTexts(*tree.viewport()),
                          QRectF(rect.left(), rect.top(), 100000, rect.height()))
        .join(QLatin1Char(' '));
}

TEST_F(AccountTreeNames, TwoAccountsAlikeButForTheirLastWordAreDrawnWhole)
{
    LogIn();
    const QStringList names{QStringLiteral("SRI LAKSHMI VENKATESA TEXTILES AND TRADERS ERODE"),
                            QStringLiteral("SRI LAKSHMI VENKATESA TEXTILES AND TRADERS SALEM")};
    CompanyConnection->Execute(
        QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES (401, ?, "
                       "'6500'), (402, ?, '6500')"),
        {names[0], names[1]});
    mdimain::Get().ChooseMenu(QStringLiteral("mnuAnalysisArray(300)"));
    ASSERT_TRUE(frmAccountTreeView::IsLoaded());
    frmAccountTreeView& form = frmAccountTreeView::Get();
    Settle(&form);
    QTreeWidget& tree = *form.TreeView1;
    tree.expandAll();
    Settle(&form);
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across ? "scrolled fully across" : "at the tree's left");
        tree.horizontalScrollBar()->setValue(across ? tree.horizontalScrollBar()->maximum() : 0);
        QStringList drawn;
        for (const QString& name : names) {
            const QList<QTreeWidgetItem*> found =
                tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            tree.scrollToItem(found[0]);
            drawn << DrawnName(tree, *found[0]);
            EXPECT_EQ(drawn.last(), name);
        }
        EXPECT_NE(drawn[0], drawn[1]);
    }
    QStringList faults;
    for (const QString& fault : FaultsOnScreen(form, ScreenChecks::Figures))
        if (fault.contains(QLatin1String("TreeView1")))
            faults << fault;
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
