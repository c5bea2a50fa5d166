#include "ScreenCheck.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "support/PaintedText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>

#include <cmath>
#include <optional>

namespace {

QString NameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return QStringLiteral("label \"%1\"").arg(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button \"%1\"").arg(button->text());
    return QString::fromLatin1(w->metaObject()->className());
}

// The text a control shows, without the access-key ampersands.
QString ShownText(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->textFormat() == Qt::RichText ? QString() : label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A control the user reads or works: it has a name of its own or shows a text. Parts of Qt's own
// composite controls (the editor of a date picker, the viewport of a grid) are not looked at.
bool IsControl(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return !w->objectName().isEmpty() || !ShownText(w).isEmpty();
}

bool InsideComposite(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

// The width the control needs to show its whole text, 0 when it shows none to measure.
int WidthForText(const QWidget* w)
{
    const QString text = ShownText(w);
    if (qobject_cast<const QAbstractSpinBox*>(w)) {
        // The editor inside a date picker: its text, its margins (a tick box) and Qt's own 2 px
        // each side; the rest of the picker is its drop-down button.
        const auto* editor = w->findChild<const QLineEdit*>();
        if (!editor)
            return 0;
        const QMargins margins = editor->textMargins();
        const int editorNeeds = editor->fontMetrics().horizontalAdvance(editor->text()) +
                                margins.left() + margins.right() + 5;
        return editorNeeds + w->width() - editor->width();
    }
    if (text.isEmpty())
        return 0;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap())
            return 0;
        return label->minimumSizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (qobject_cast<const QPushButton*>(
            w)) // Qt's hint has a minimum width; the text is what counts
        return w->fontMetrics().horizontalAdvance(text) + 4;
    return 0;
}

int HeightForText(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || !ShownText(w).isEmpty())
        return w->fontMetrics().height();
    return 0;
}

void CheckControl(const QWidget* w, const QWidget* form, QStringList& faults)
{
    const QString name = NameOf(w);
    // Inside every parent up to the form: nothing of it is cut by a frame or the form's edge.
    QRect rect(w->mapTo(form, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect parentRect(p->mapTo(form, QPoint(0, 0)), p->size());
        if (!parentRect.contains(rect)) {
            faults << QStringLiteral("%1 is cut by %2 (%3,%4 %5x%6 outside %7x%8)")
                          .arg(name, p == form ? QStringLiteral("the form's edge") : NameOf(p))
                          .arg(rect.x())
                          .arg(rect.y())
                          .arg(rect.width())
                          .arg(rect.height())
                          .arg(parentRect.width())
                          .arg(parentRect.height());
            return;
        }
        if (p == form)
            break;
    }
    if (w->width() <= 0 || w->height() <= 0) {
        faults << QStringLiteral("%1 has no size").arg(name);
        return;
    }
    const int needWidth = WidthForText(w);
    if (needWidth > w->width())
        faults << QStringLiteral("%1 shows %2 of the %3 px its text needs")
                      .arg(name)
                      .arg(w->width())
                      .arg(needWidth);
    const int needHeight = HeightForText(w);
    if (needHeight > w->height())
        faults << QStringLiteral("%1 is %2 px high, its text %3")
                      .arg(name)
                      .arg(w->height())
                      .arg(needHeight);
}

double Luminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextColours
{
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

std::optional<TextColours> ColoursOf(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return TextColours{QPalette::Text, QPalette::Base};
    if (qobject_cast<const QPushButton*>(w))
        return TextColours{QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w))
        return TextColours{QPalette::WindowText, QPalette::Window};
    return std::nullopt;
}

// The text reads on its background: a contrast of 3 at least, unless the control shows the
// style's own colours (a disabled button's grey caption on its grey face).
void CheckColours(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto roles = ColoursOf(w);
    if (!roles)
        return;
    // A style sheet paints the control its own way (the pads' buttons, the About box's text on
    // its picture); its palette says nothing of what is shown.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty())
            return;
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor text = w->palette().color(group, roles->text);
    const QColor background = w->palette().color(group, roles->background);
    const double contrast = Contrast(text, background);
    if (contrast >= 3.0)
        return;
    const QPalette style = QApplication::palette(w);
    if (text == style.color(group, roles->text) &&
        background == style.color(group, roles->background))
        return;
    faults << QStringLiteral("%1 shows its text %2 on %3 (contrast %4)")
                  .arg(name, text.name(), background.name())
                  .arg(contrast, 0, 'f', 1);
}

// A box the user does not type into shows the whole of what it holds (a name is not cut to its
// tail); with `typed`, so does a box the user types in, but the one a grid lays over its current
// cell, which is as wide as the cell whose text the grid shows.
void CheckShownText(const QWidget* w, const QWidget* form, const QString& name, QStringList& faults,
                    bool typed)
{
    const auto* box = qobject_cast<const QLineEdit*>(w);
    if (!box || box->text().isEmpty() || (!typed && box->isEnabled() && !box->isReadOnly()))
        return;
    if (box->isEnabled() && !box->isReadOnly()) {
        const QPoint middle = box->mapTo(form, box->rect().center());
        for (const FlexGrid* grid : form->findChildren<const FlexGrid*>())
            if (grid->isVisibleTo(form) &&
                QRect(grid->mapTo(form, QPoint(0, 0)), grid->size()).contains(middle))
                return;
    }
    const QMargins margins = box->textMargins();
    const int needs = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() +
                      margins.right() + 8; // the frame and Qt's own margin each side
    if (needs > box->width())
        faults << QStringLiteral("%1 shows %2 of the %3 px of \"%4\"")
                      .arg(name)
                      .arg(box->width())
                      .arg(needs)
                      .arg(box->text());
}

// A grid of lines shows more than two of them at once.
void CheckGridRows(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* grid = qobject_cast<const FlexGrid*>(w);
    if (!grid || grid->Rows() <= grid->FixedRows())
        return;
    const int rowHeight = std::max(grid->rowHeight(grid->Rows() - 1), 1);
    const int shown = grid->viewport()->height() / rowHeight - grid->FixedRows();
    if (shown < 3)
        faults << QStringLiteral("%1 shows %2 lines at once").arg(name).arg(shown);
}

// What a name drawn as `shown` keeps of `name`: the whole of it, or its first letters and its last
// word with "..." between, so that names alike but for their last word tell apart.
bool KeepsItsEnds(const QString& shown, const QString& name)
{
    const QString whole = name.simplified();
    if (shown == whole)
        return true;
    const QString begins = shown.section(QChar(0x2026), 0, 0);
    return shown.contains(QChar(0x2026)) && begins.size() >= 2 && whole.startsWith(begins) &&
           shown.endsWith(whole.section(QLatin1Char(' '), -1));
}

// Every title of a grid shows whole in its column, read from what the grid draws: a title kept to
// its own lines draws each on a line of the row, a name's middle left out where it is longer than
// the column and never a figure's; any other title wraps at its blanks, each word within the
// column and the lines within the row, and is drawn with nothing left out.
void CheckGridTitles(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* grid = qobject_cast<const FlexGrid*>(w);
    if (!grid)
        return;
    const QFontMetrics metrics(grid->font());
    // The text of a cell has the style's margin on both sides, and the cell gives its last pixel
    // to the grid line.
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
        (grid->showGrid() ? 1 : 0);
    std::optional<QList<PaintedText>> painted;
    static const QRegularExpression breaks(QStringLiteral("\\r?\\n"));
    for (int r = 0; r < grid->FixedRows() && r < grid->Rows(); ++r) {
        if (grid->isRowHidden(r))
            continue;
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString title = grid->TextMatrix(r, c).trimmed();
            if (title.isEmpty() || grid->isColumnHidden(c) || grid->columnWidth(c) <= 0)
                continue;
            // A title scrolled out of view across is drawn once scrolled to: it is read as the
            // grid means to draw it.
            const QRectF rect = GridTitleRect(*grid, r, c);
            const QRect cells = grid->viewport()->geometry();
            const bool inView = rect.left() >= cells.left() && rect.right() <= cells.right() + 1;
            if (!painted && inView)
                painted = PaintedTexts(const_cast<FlexGrid&>(*grid));
            const QStringList shown = inView ? PaintedLinesIn(*painted, rect)
                                             : grid->ShownText(r, c).split(QChar::LineSeparator);
            const QString where =
                QStringLiteral("%1 shows its title \"%2\" as \"%3\" in %4 x %5 px")
                    .arg(name, title, shown.join(QLatin1String(" / ")))
                    .arg(grid->columnWidth(c))
                    .arg(grid->rowHeight(r));
            if (grid->TitleLinesKept()) {
                const QStringList lines = title.split(breaks);
                bool whole = shown.size() == lines.size();
                for (int i = 0; whole && i < shown.size(); ++i)
                    whole = shown[i] == lines[i].trimmed() ||
                            (!lines[i].contains(QRegularExpression(QStringLiteral("\\d"))) &&
                             KeepsItsEnds(shown[i], lines[i]));
                if (!whole)
                    faults << where;
                continue;
            }
            const int room = grid->columnWidth(c) - margin;
            bool fits = true;
            for (const QString& word : title.split(QRegularExpression(QStringLiteral("\\s+"))))
                fits = fits && metrics.horizontalAdvance(word) <= room;
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(room, 1), 10000),
                                                       Qt::TextWordWrap, title);
            if (!fits || wrapped.height() > grid->rowHeight(r) ||
                (inView && shown.join(QLatin1Char(' ')).simplified() != title.simplified()))
                faults << where;
        }
    }
}

// A number in exponent form ("1e+05", "1.23457E+06"), standing alone or inside a text.
const QRegularExpression& ExponentForm()
{
    static const QRegularExpression exponent(
        QStringLiteral("(?<![\\w.])\\d+(\\.\\d+)?e[+-]?\\d+(?!\\w)"),
        QRegularExpression::CaseInsensitiveOption);
    return exponent;
}

// A text that is a figure: an amount, a balance, a weight, a code, a date in digits, with its
// sign, separators and a trailing "Cr"/"Dr" or "%".
bool IsFigure(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("^\\s*[-+]?[\\d,./-]*\\d[\\d,./-]*\\s*(%|Cr|Dr)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return figure.match(text).hasMatch();
}

// The widest a grid can be inside a window of the 1024-pixel main window: the window's frame and
// the form's margins and frames take the rest.
constexpr int kWidestGrid = 940;

// The rows an item view shows or scrolls to, as far as a screen check reads them.
constexpr int kRowsRead = 400;

void CheckExponentIn(const QString& where, const QString& text, QStringList& faults)
{
    const auto match = ExponentForm().match(text);
    if (match.hasMatch())
        faults << QStringLiteral("%1 shows \"%2\" in exponent form (\"%3\")")
                      .arg(where, match.captured(0), text.left(80));
}

void CheckItemTexts(const QAbstractItemModel& model, const QModelIndex& parent, const QString& name,
                    int& read, QStringList& faults)
{
    for (int r = 0; r < model.rowCount(parent) && read < kRowsRead; ++r, ++read) {
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            CheckExponentIn(QStringLiteral("%1 (%2, %3)").arg(name).arg(r).arg(c),
                            index.data(Qt::DisplayRole).toString(), faults);
        }
        const QModelIndex first = model.index(r, 0, parent);
        if (model.hasChildren(first))
            CheckItemTexts(model, first, name, read, faults);
    }
}

// No text of the control (its caption, what it holds, its list's items, its cells) shows a number
// in exponent form.
void CheckExponents(const QWidget* w, const QString& name, QStringList& faults)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        CheckExponentIn(name, label->text(), faults);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        CheckExponentIn(name, button->text(), faults);
    else if (const auto* box = qobject_cast<const QLineEdit*>(w))
        CheckExponentIn(name, box->text(), faults);
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        CheckExponentIn(name, spin->text(), faults);
    else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        CheckExponentIn(name, text->toPlainText(), faults);
    else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        CheckExponentIn(name, combo->currentText(), faults);
        for (int i = 0; i < combo->count() && i < kRowsRead; ++i)
            CheckExponentIn(QStringLiteral("%1 item %2").arg(name).arg(i), combo->itemText(i),
                            faults);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
               view && view->model()) {
        int read = 0;
        CheckItemTexts(*view->model(), view->rootIndex(), name, read, faults);
    }
}

// The room a grid cell of that width gives its text: the item view's margin on both sides and the
// grid line.
int CellRoom(const QTableView& grid, int width)
{
    return width -
           2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) -
           (grid.showGrid() ? 1 : 0);
}

// The widest the grid can be: what a window of the main window has room for, or more where its
// window can still grow inside the main window.
int WidestRoom(const FlexGrid& grid)
{
    for (const QWidget* p = grid.parentWidget(); p; p = p->parentWidget()) {
        const auto* window = qobject_cast<const QMdiSubWindow*>(p);
        if (!window)
            continue;
        if (!window->mdiArea() || window->isMaximized())
            break;
        return std::max(kWidestGrid,
                        grid.width() + window->mdiArea()->viewport()->width() - window->width());
    }
    return kWidestGrid;
}

// Every figure in a grid's cells shows whole in its column, or visibly elided; and every shown
// column of the grid lies inside the grid's visible width, so that none ends beyond its edge,
// unless the columns are wider than any grid its window has room for inside the main window (a
// month's attendance of 31 days scrolls across).
void CheckGridFigures(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* grid = qobject_cast<const FlexGrid*>(w);
    if (!grid)
        return;
    int columns = 0;
    for (int c = 0; c < grid->Cols(); ++c)
        if (!grid->isColumnHidden(c))
            columns += grid->columnWidth(c);
    // The columns' room is the viewport with the vertical scroll bar, also while the lines do not
    // need it yet: one more line must not put the last column beneath it.
    const QScrollBar* bar = grid->verticalScrollBar();
    const bool barShown = bar->isVisible();
    const int barWidth =
        barShown ? 0 : grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    const int shown = grid->viewport()->width() - barWidth;
    const int chrome = grid->width() - shown;
    if (columns > shown && columns + chrome <= WidestRoom(*grid)) {
        int right = 0, last = -1;
        for (int c = 0; c < grid->Cols(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            right += grid->columnWidth(c);
            if (right > shown) {
                last = c;
                break;
            }
        }
        QString title;
        for (int r = 0; r < grid->FixedRows() && last >= 0; ++r)
            title += grid->TextMatrix(r, last).simplified();
        faults << QStringLiteral("%1: its column %2 \"%3\" ends beyond the grid's visible edge%4 "
                                 "(columns %5 px, shown %6 px)")
                      .arg(name)
                      .arg(last)
                      .arg(title)
                      .arg(barShown ? QString() : QStringLiteral(" once its scroll bar shows"))
                      .arg(columns)
                      .arg(shown);
    }
    if (grid->textElideMode() != Qt::ElideNone)
        return; // a figure too wide for its cell ends in "…"
    const QFontMetrics metrics(grid->font());
    for (int r = grid->FixedRows(); r < grid->Rows() && r < grid->FixedRows() + kRowsRead; ++r) {
        if (grid->isRowHidden(r))
            continue;
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString text = grid->TextMatrix(r, c);
            if (grid->isColumnHidden(c) || text.isEmpty() || !IsFigure(text))
                continue;
            const int room = CellRoom(*grid, grid->columnWidth(c));
            if (metrics.horizontalAdvance(text) > room)
                faults << QStringLiteral("%1 (%2, %3) shows \"%4\" in %5 of the %6 px it needs")
                              .arg(name)
                              .arg(r)
                              .arg(c)
                              .arg(text)
                              .arg(room)
                              .arg(metrics.horizontalAdvance(text));
        }
    }
}

// Every name in a grid's lines (a text of words, not a figure) shows as the grid lays it out in its
// column: whole, wrapped only at its blanks, or on the lines its cell holds with its middle left
// out and its beginning and last word kept; each line within the column. A word broken inside
// itself, a line wider than the column, or a name shortened that the column holds on one line is
// a fault.
void CheckGridNames(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* grid = qobject_cast<const FlexGrid*>(w);
    if (!grid)
        return;
    const QFontMetrics metrics(grid->font());
    for (int r = grid->FixedRows(); r < grid->Rows() && r < grid->FixedRows() + kRowsRead; ++r) {
        if (grid->isRowHidden(r))
            continue;
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString text = grid->TextMatrix(r, c).simplified();
            if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0 || !text.contains(u' ') ||
                IsFigure(text))
                continue;
            const QStringList lines = grid->ShownText(r, c).split(QChar::LineSeparator);
            const QString joined = lines.join(QLatin1Char(' ')).simplified();
            const int room = CellRoom(*grid, grid->columnWidth(c));
            bool whole = joined == text ||
                         (KeepsItsEnds(joined, text) && metrics.horizontalAdvance(text) > room);
            for (const QString& line : lines)
                whole = whole && metrics.horizontalAdvance(line) <= room;
            if (!whole)
                faults << QStringLiteral("%1 (%2, %3) shows \"%4\" as \"%5\" in %6 px")
                              .arg(name)
                              .arg(r)
                              .arg(c)
                              .arg(text, lines.join(QLatin1String(" / ")))
                              .arg(room);
        }
    }
}

// Every node of a tree in view is drawn with its whole name, or by its ends where it is wider
// than the tree (KeepsItsEnds), read from what the tree draws: a name cut at the tree's edge, or
// shortened at its end ("..."), is a fault.
void CheckTreeItems(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* tree = qobject_cast<const QTreeWidget*>(w);
    if (!tree)
        return;
    QWidget* viewport = tree->viewport();
    const QList<PaintedText> painted = PaintedTexts(*viewport);
    int read = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it && read < kRowsRead;
         ++it, ++read) {
        const QTreeWidgetItem* item = *it;
        if (item->isHidden() || (item->parent() && !item->parent()->isExpanded()))
            continue;
        const QRect rect = tree->visualRect(tree->indexFromItem(item, 0));
        if (rect.bottom() < 0 || rect.top() >= viewport->height())
            continue; // drawn once scrolled to
        // The node's line, across the whole of what the tree may be scrolled to.
        const QRectF line(rect.left(), rect.top(), 100000, rect.height());
        const QString shown = PaintedLinesIn(painted, line).join(QLatin1Char(' '));
        if (!KeepsItsEnds(shown, item->text(0)))
            faults << QStringLiteral("%1 draws the item \"%2\" as \"%3\" in a column of %4 px")
                          .arg(name, item->text(0), shown)
                          .arg(tree->columnWidth(0));
    }
}

// A button the user can press from the keyboard: Tab reaches it, or its caption has an access key.
void CheckButtonByKeys(const QWidget* w, const QString& name, QStringList& faults)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button || !button->isEnabled() || (button->focusPolicy() & Qt::TabFocus) ||
        !QKeySequence::mnemonic(button->text()).isEmpty())
        return;
    faults << QStringLiteral("%1 cannot be reached from the keyboard").arg(name);
}

} // namespace

QRectF GridTitleRect(const FlexGrid& grid, int row, int col)
{
    const QTableView* shown = &grid;
    for (const QTableView* view :
         grid.findChildren<const QTableView*>(QString(), Qt::FindDirectChildrenOnly))
        if (view->isVisible() &&
            view->geometry().topLeft() == grid.viewport()->geometry().topLeft() &&
            view->width() == grid.viewport()->width())
            shown = view;
    const QPoint origin =
        shown == &grid ? grid.viewport()->pos() : shown->pos() + shown->viewport()->pos();
    return shown->visualRect(shown->model()->index(row, col)).translated(origin);
}

QStringList FaultsOnScreen(Form& form, ScreenChecks checks)
{
    QStringList faults;
    QMdiSubWindow* window = form.SubWindow();
    if (!window || !window->isVisible() || !form.isVisible())
        return {form.objectName() + QStringLiteral(" is not shown in the main window")};
    if (window->isMinimized())
        return {form.objectName() + QStringLiteral(" is minimised")};

    // The window wholly inside the inner area; a maximised child fills it by definition.
    const QRect inner(QPoint(0, 0), FormHost::MdiArea()->viewport()->size());
    if (!window->isMaximized() && !inner.contains(window->geometry()))
        faults << QStringLiteral("the window (%1,%2 %3x%4) is not inside the main window (%5x%6)")
                      .arg(window->x())
                      .arg(window->y())
                      .arg(window->width())
                      .arg(window->height())
                      .arg(inner.width())
                      .arg(inner.height());
    // At its designed size: the form's own size, or what its layout needs. (A list of names
    // widens what its combo box asks for, not what the user sees of the form.) Across, as far as
    // the area has room beside its vertical scroll bar: a layout that asks for more has what its
    // window can take there, its grids scrolling across.
    QSize designed = form.sizeHint().expandedTo(form.minimumSizeHint());
    const int across =
        FormHost::RoomAcross(*FormHost::MdiArea()) - (window->width() - form.width());
    designed.setWidth(std::max(std::min(designed.width(), across), form.minimumSizeHint().width()));
    if (checks != ScreenChecks::Names &&
        (form.width() < designed.width() || form.height() < designed.height()))
        faults << QStringLiteral("the form is %1x%2, designed %3x%4")
                      .arg(form.width())
                      .arg(form.height())
                      .arg(designed.width())
                      .arg(designed.height());

    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !IsControl(w) || InsideComposite(w, &form))
            continue;
        CheckControl(w, &form, faults);
        CheckShownText(w, &form, NameOf(w), faults, checks == ScreenChecks::Names);
        if (checks == ScreenChecks::Names) {
            CheckGridNames(w, NameOf(w), faults);
            continue;
        }
        CheckGridTitles(w, NameOf(w), faults);
        if (checks == ScreenChecks::All) {
            CheckColours(w, NameOf(w), faults);
            CheckGridRows(w, NameOf(w), faults);
            CheckButtonByKeys(w, NameOf(w), faults);
        }
        CheckExponents(w, NameOf(w), faults);
        CheckGridFigures(w, NameOf(w), faults);
        CheckTreeItems(w, NameOf(w), faults);
    }
    for (QString& fault : faults)
        fault.prepend(form.objectName() + QStringLiteral(": "));
    return faults;
}

int FillGridsPastTheirHeight(Form& form)
{
    int filled = 0;
    for (FlexGrid* grid : form.findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(&form) || grid->Cols() <= 0 || grid->viewport()->height() <= 0)
            continue;
        const int lineHeight = std::max(grid->rowHeight(grid->Rows() - 1), 1);
        const int lines = grid->viewport()->height() / lineHeight + 3;
        const int from = grid->Rows();
        const int last = from - 1;
        const bool copy = last >= grid->FixedRows();
        QStringList texts;
        for (int c = 0; c < grid->Cols(); ++c)
            texts << (copy ? grid->TextMatrix(last, c) : QString());
        grid->SetRows(from + lines);
        for (int r = from; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                if (!texts[c].isEmpty())
                    grid->SetTextMatrix(r, c, texts[c]);
        ++filled;
    }
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    return filled;
}
