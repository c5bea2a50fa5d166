#include "finreports/onscreen/frmAccountTreeView.h"

#include "finreports/onscreen/LedgerGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The party a little narrower than designed, so that beside the tree every column, "Chq DD No" the
// last, shows inside the grid at 1024 x 768 with a vertical scroll bar.
constexpr LedgerGridWidths kWidths{0, 5, 8, 900, 0, 0, 8, 3600, 1200, 1200, 1600, 1400, 1100};
constexpr int kImageRole = Qt::UserRole + 1;

void SetImage(QTreeWidgetItem& node, const char* image)
{
    const QString name = QString::fromLatin1(image);
    node.setData(0, kImageRole, name);
    const QStyle::StandardPixmap pixmap =
        name == QLatin1String("BooksAccount")  ? QStyle::SP_FileIcon
        : name == QLatin1String("BooksOpened") ? QStyle::SP_DirOpenIcon
                                               : QStyle::SP_DirClosedIcon;
    node.setIcon(0, QApplication::style()->standardIcon(pixmap));
}

QTreeWidgetItem* Node(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& text,
                      const char* image)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    SetImage(*node, image);
    return node;
}

} // namespace

frmAccountTreeView::frmAccountTreeView() : Tag(AccountTreeViewTag())
{
    SetCaption(QStringLiteral("Tree-View Account "));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Menu = new QMenuBar(this);
    QMenu* file = Menu->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [this] { Unload(); });
    outer->setMenuBar(Menu);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    TreeView1 = Named<QTreeWidget>(this, QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true); // tree lines
    TreeView1->setFixedWidth(3000 / 15);
    // A name wider than the tree shows whole: the tree scrolls across rather than cut it
    // (FitNames).
    TreeView1->header()->setStretchLastSection(false);
    body->addWidget(TreeView1);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    // The row's type and serial number stand in columns too narrow to show: the whole row shows
    // which voucher Enter opens.
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    body->addWidget(MSHFlexGrid1, 1);

    auto* status = new QHBoxLayout;
    status->setObjectName(QStringLiteral("StatusBar1"));
    outer->addLayout(status);
    Panels[0] = nullptr;
    for (int p = 1; p <= 5; ++p) {
        Panels[p] = Named<QLabel>(this, QStringLiteral("StatusBar1(%1)").arg(p));
        Panels[p]->setFrameShape(QFrame::Panel);
        Panels[p]->setFrameShadow(QFrame::Sunken);
        // A panel is as wide as designed, and wider where its figure needs it (a balance of
        // -118770 or of crores shows whole).
        Panels[p]->setMinimumWidth(p == 1 ? 3000 / 15 : 2150 / 15);
        Panels[p]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        status->addWidget(Panels[p]);
    }
    status->addStretch(1);

    connect(TreeView1, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* node) { SetImage(*node, "BooksOpened"); });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* node) { SetImage(*node, "BooksClosed"); });
    // The grid follows the node however it was chosen: the mouse, the arrows, Home, End, the
    // page keys or a typed letter.
    On(TreeView1).Click([this] { TreeView1_Click(); }).KeyUp([this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            GetNameFromGrid();
            Unload();
        } else if (KeyCode == vbKeyEscape) {
            Unload();
        }
    });
    WireListGrid(
        *this, *MSHFlexGrid1, [this] { GetNameFromGrid(); }, false);
    LedgerOpenerFocus(LedgerOpener::TreeView) = [] {
        if (frmAccountTreeView::IsLoaded())
            frmAccountTreeView::Get().MSHFlexGrid1->setFocus();
    };
}

QString frmAccountTreeView::Image(const QTreeWidgetItem& node)
{
    return PlainText(node.data(0, kImageRole));
}

void frmAccountTreeView::Form_Load()
{
    BuildTree();
    ClearGrid();
}

// One root per category, a child per group and a grandchild per account, in name order; a
// category without groups or a group without accounts stands alone.
void frmAccountTreeView::BuildTree()
{
    TreeView1->clear();
    Recordset rs;
    rs.Open(QStringLiteral("SELECT GroupCategoryName, GroupMasterName, AccountMasterName FROM "
                           "qry_AccountTree ORDER BY GroupCategoryName, GroupMasterName, "
                           "AccountMasterName"),
            *CompanyConnection);
    QTreeWidgetItem* category = nullptr;
    QTreeWidgetItem* group = nullptr;
    QString lastCategory, lastGroup;
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
        const QVariant categoryName = rs.Fields(0).Value();
        const QVariant groupName = rs.Fields(1).Value();
        const QVariant accountName = rs.Fields(2).Value();
        const bool newCategory = first || PlainText(categoryName) != lastCategory;
        const bool newGroup = newCategory || PlainText(groupName) != lastGroup;
        if (newCategory)
            category = Node(nullptr, TreeView1, PlainText(categoryName), "BooksClosed");
        if (newGroup)
            group = groupName.isNull()
                        ? nullptr
                        : Node(category, nullptr, PlainText(groupName), "BooksClosed");
        if (group && !accountName.isNull())
            Node(group, nullptr, PlainText(accountName), "BooksAccount");
        lastCategory = PlainText(categoryName);
        lastGroup = PlainText(groupName);
    }
    FitNames();
}

// The tree's column as wide as its widest node as the view draws it: its indentation at its depth,
// then its icon and its name with the style's margins (the view's own measure of the node), so that
// a long name shows whole once scrolled across; no narrower than the tree.
void frmAccountTreeView::FitNames()
{
    QStyleOptionViewItem option;
    option.initFrom(TreeView1);
    option.widget = TreeView1;
    option.font = TreeView1->font();
    option.fontMetrics = TreeView1->fontMetrics();
    // A view without an icon size of its own draws its icons at the style's small icon size.
    const int icon = TreeView1->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, TreeView1);
    option.decorationSize =
        TreeView1->iconSize().isValid() ? TreeView1->iconSize() : QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int widest = TreeView1->viewport()->width();
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        int depth = TreeView1->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        const QSize node =
            TreeView1->itemDelegate()->sizeHint(option, TreeView1->indexFromItem(*it, 0));
        widest = std::max(widest, depth * TreeView1->indentation() + node.width());
    }
    // The header may make its section only at its next layout: it is made at this width then.
    TreeView1->header()->setDefaultSectionSize(widest);
    if (TreeView1->header()->count() > 0)
        TreeView1->header()->resizeSection(0, widest);
}

void frmAccountTreeView::Form_Activate()
{
    if (TreeView1->currentItem())
        TreeView1_Click();
}

void frmAccountTreeView::TreeView1_Click()
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    if (node->childCount() > 0) {
        ClearPanels();
        ClearGrid();
        return;
    }
    OpenGridRecordSetFillGrid();
}

void frmAccountTreeView::ClearPanels()
{
    for (int p = 2; p <= 5; ++p)
        Panels[p]->clear();
}

void frmAccountTreeView::GridDimensions()
{
    for (int c = 0; c < int(kWidths.size()) && c < MSHFlexGrid1->Cols(); ++c)
        MSHFlexGrid1->SetColWidth(c, kWidths[c]);
}

void frmAccountTreeView::ClearGrid()
{
    ClearLedgerGrid(*MSHFlexGrid1, kWidths);
}

// The whole ledger of the account named by the selected node, and its year's figures.
void frmAccountTreeView::OpenGridRecordSetFillGrid()
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    const QString name = node ? node->text(0) : QString();
    Connection& connection = *CompanyConnection;
    const QVariant code = connection.Scalar(
        QStringLiteral("SELECT Code FROM tbl_AccountMaster WHERE Name = ? AND Code > 0"), {name});
    if (code.isNull())
        ClearGrid();
    else
        FillLedgerGrid(*MSHFlexGrid1, connection, code.toLongLong(), {}, {}, kWidths);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT [Op Balance], [Db Amount], [Cr Amount], [Cu Balance] FROM "
                           "qry_TrialBalanceWithGroupAndCategory WHERE [Account Name] = ?"),
            connection, {name});
    if (rs.Eof()) {
        ClearPanels();
        return;
    }
    const char* captions[] = {
        "Opening. Bal. :  ", "Total. Debit :  ", "Total. Credit :  ", "Close. Bal. :  "};
    for (int i = 0; i < 4; ++i)
        Panels[2 + i]->setText(QString::fromLatin1(captions[i]) +
                               StoredMoneyText(rs.Fields(i).Value()));
}

void frmAccountTreeView::GetNameFromGrid()
{
    OpenVoucherOfCurrentRow(*MSHFlexGrid1, LedgerOpener::TreeView);
}

static const FormRegistration registration{"frmAccountTreeView", HooksOf<frmAccountTreeView>()};
