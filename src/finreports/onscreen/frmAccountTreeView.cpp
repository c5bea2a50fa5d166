#include "finreports/onscreen/frmAccountTreeView.h"

#include "finreports/onscreen/LedgerGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/TextEnds.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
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
    node->setToolTip(0, text);
    SetImage(*node, image);
    return node;
}

// A node's name longer than the room beside its icon is drawn by its ends, as the grids draw
// their names: its beginning and its last word show, so that names alike but for their last word
// stay apart. The node keeps its whole name (its text, its tool tip).
class NameByItsEnds : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* view = item.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        // The style lays the text out in its rectangle less a margin each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const qreal room =
            style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).width() - 2 * margin;
        const QFontMetricsF metrics(item.font);
        if (metrics.horizontalAdvance(item.text) > room)
            item.text = TextByItsEnds(metrics, item.text, room);
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    }
};

// The tree's width as designed.
constexpr int kTreeWidth = 3000 / 15;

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

    // The tree and the grid share the form's width: the tree's pane is widened or narrowed by
    // its edge, or by Ctrl+Right and Ctrl+Left in the tree.
    Pane = new QSplitter(Qt::Horizontal, this);
    Pane->setObjectName(QStringLiteral("Pane"));
    Pane->setChildrenCollapsible(false);
    outer->addWidget(Pane, 1);
    TreeView1 = Named<QTreeWidget>(Pane, QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true); // tree lines
    TreeView1->setMinimumWidth(kTreeWidth);
    // Each name is drawn within the pane, by its ends where it is longer (NameByItsEnds): the
    // tree never scrolls across.
    TreeView1->setItemDelegate(new NameByItsEnds(TreeView1));
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TreeView1->header()->setStretchLastSection(true);
    Pane->addWidget(TreeView1);
    MSHFlexGrid1 = Named<FlexGrid>(Pane, QStringLiteral("MSHFlexGrid1"));
    // The row's type and serial number stand in columns too narrow to show: the whole row shows
    // which voucher Enter opens.
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A tree widened past the room the grid spares leaves the grid narrower than its columns: it
    // scrolls across.
    MSHFlexGrid1->setMinimumWidth(kTreeWidth);
    Pane->addWidget(MSHFlexGrid1);
    Pane->setStretchFactor(1, 1);
    // A ledger whose figures widen its columns past the grid takes the room back from the tree.
    connect(
        MSHFlexGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this] { GridColumnsInView(); }, Qt::QueuedConnection);
    connect(Pane, &QSplitter::splitterMoved, this, [this] {
        paneMoved_ = true;
        FollowTheTree();
    });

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
        Panels[p]->setMinimumWidth(p == 1 ? kTreeWidth : 2150 / 15);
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
    On(TreeView1)
        .Click([this] { TreeView1_Click(); })
        .KeyDown([this](int& KeyCode, int Shift) {
            if ((KeyCode == vbKeyRight || KeyCode == vbKeyLeft) && Shift == vbCtrlMask) {
                WidenTree(KeyCode == vbKeyRight ? 1 : -1);
                KeyCode = 0;
            }
        })
        .KeyUp([this](int& KeyCode, int) {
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
    PlacePane();
}

void frmAccountTreeView::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    if (!paneMoved_)
        PlacePane();
}

// Until the user moves it, the tree is as wide as its names need, within the room the grid beside
// it spares once every ledger column shows, and never narrower than designed.
void frmAccountTreeView::PlacePane()
{
    const int both = Pane->width() - Pane->handleWidth();
    const int tree =
        std::max(kTreeWidth, std::min(NamesWidth(), both - MSHFlexGrid1->ColumnsWidth()));
    Pane->setSizes({tree, std::max(0, both - tree)});
    FollowTheTree();
}

// Until the user moves the pane, the tree gives the grid what its columns need past its width,
// down to the tree's designed width.
void frmAccountTreeView::GridColumnsInView()
{
    if (paneMoved_)
        return;
    const int past = MSHFlexGrid1->ColumnsWidth() - MSHFlexGrid1->width();
    const QList<int> sizes = Pane->sizes();
    const int tree = std::max(kTreeWidth, sizes.value(0) - std::max(0, past));
    if (tree == sizes.value(0))
        return;
    Pane->setSizes({tree, sizes.value(0) + sizes.value(1) - tree});
    FollowTheTree();
}

// Ctrl+Right and Ctrl+Left: the tree's pane a step wider or narrower, each of the two keeping
// the tree's designed width at the least.
void frmAccountTreeView::WidenTree(int steps)
{
    const QList<int> sizes = Pane->sizes();
    const int both = sizes.value(0) + sizes.value(1);
    const int step = 4 * TreeView1->fontMetrics().averageCharWidth();
    const int tree = std::clamp(sizes.value(0) + steps * step, kTreeWidth,
                                std::max(kTreeWidth, both - kTreeWidth));
    Pane->setSizes({tree, both - tree});
    paneMoved_ = true;
    FollowTheTree();
}

// The status bar's first panel stands under the tree, as wide.
void frmAccountTreeView::FollowTheTree()
{
    Panels[1]->setFixedWidth(std::max(kTreeWidth, Pane->sizes().value(0)));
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
}

// The tree's width at which every node shows its whole name as the view draws it: its
// indentation at its depth, then its icon and its name with the style's margins (the view's own
// measure of the node), with the tree's frame and a vertical scroll bar.
int frmAccountTreeView::NamesWidth() const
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
    int widest = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        int depth = TreeView1->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        const QSize node =
            TreeView1->itemDelegate()->sizeHint(option, TreeView1->indexFromItem(*it, 0));
        widest = std::max(widest, depth * TreeView1->indentation() + node.width());
    }
    return widest + 2 * TreeView1->frameWidth() +
           TreeView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TreeView1);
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

// The whole ledger of the account named by the selected node, and its year's figures: its opening
// balance, the debits and credits of its rows and its closing balance, summed from that account's
// rows alone (the placeholder row left out), so that a click costs what the account holds.
void frmAccountTreeView::OpenGridRecordSetFillGrid()
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    const QString name = node ? node->text(0) : QString();
    Connection& connection = *CompanyConnection;
    const QVariant code = connection.Scalar(
        QStringLiteral("SELECT Code FROM tbl_AccountMaster WHERE Name = ? AND Code > 0"), {name});
    if (code.isNull()) {
        ClearGrid();
        ClearPanels();
        return;
    }
    FillLedgerGrid(*MSHFlexGrid1, connection, code.toLongLong(), {}, {}, kWidths);
    Recordset rs;
    rs.Open(
        QStringLiteral("SELECT a.OpBal, round(coalesce(Sum(t.Damt), 0), 4), "
                       "round(coalesce(Sum(t.Camt), 0), 4), "
                       "round(a.OpBal + coalesce(Sum(t.Damt), 0) - coalesce(Sum(t.Camt), 0), 4) "
                       "FROM tbl_AccountMaster a LEFT JOIN tbl_TrnMan t ON t.AccCode = a.Code AND "
                       "t.Type <> 'ZZZ' WHERE a.Code = ? GROUP BY a.Code"),
        connection, {code});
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
