/*
 * Lets one line edit serve as the editor of a grid's current cell. It is laid over the cell when
 * the grid gets focus or a key, and its text goes back through the caller's write function when
 * focus leaves it. A property on the box records whether the user typed since it was laid, and
 * only then is anything written. Whether the box belongs to the current cell is judged by equal
 * geometry, so code that resizes a column must lay the box again.
 */
#include "shell/forms/FloatingBox.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LineEditWidth.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>
#include <memory>

namespace {

// Set on the box while it holds text the user typed since it was laid over its cell.
const char* const kTyped = "ruvoTypedSinceLaid";

} // namespace

void LayFloatingBox(FlexGrid& grid, QLineEdit* box)
{
    const QRect cell = grid.CellRectInParent();
    // Placed before the text is set, because setText can fire the textChanged handler of
    // ShowFloatingBoxWordsWhole, which acts only when the box lies exactly on the cell.
    box->setGeometry(cell.x(), cell.y(), cell.width() > 0 ? cell.width() : box->width(),
                     cell.height());
    box->setText(grid.Text());
    box->setProperty(kTyped, false);
    // Selected with the caret at its start: a text longer than its cell (a name wrapped there)
    // shows its beginning.
    box->setSelection(int(box->text().size()), -int(box->text().size()));
    box->show();
    box->raise();
}

void PlaceFloatingBox(FlexGrid& grid, QLineEdit* box)
{
    LayFloatingBox(grid, box);
    box->setFocus(Qt::OtherFocusReason);
}

bool FloatingBoxOverCurrentCell(const FlexGrid& grid, const QLineEdit* box)
{
    return box->isVisible() && grid.Row() >= grid.FixedRows() &&
           box->geometry() == grid.CellRectInParent();
}

bool FloatingBoxTyped(const QLineEdit* box)
{
    return box->property(kTyped).toBool();
}

void ShowFloatingBoxWordsWhole(FlexGrid& grid, QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [&grid, box](const QString& text) {
        const QRect cell = grid.CellRectInParent();
        if (grid.Row() < grid.FixedRows() || box->geometry() != cell)
            return; // not laid over the current cell
        const QFontMetrics metrics = box->fontMetrics();
        int widest = 0;
        // Only the longest single word counts, since the cell can wrap at blanks: words 40 and 65
        // pixels wide give 65, not their sum.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const int needed = LineEditWidthFor(*box, widest);
        if (needed <= cell.width())
            return;
        grid.WidenColumnTo(grid.Col(), needed);
        // Fitted again to the widened cell, or FloatingBoxOverCurrentCell would stop recognising
        // the box.
        box->setGeometry(grid.CellRectInParent());
    });
}

bool GridHoldsFocus(const FlexGrid& grid)
{
    // The second test also holds while the window is inactive, when hasFocus() is false but the
    // window still remembers the grid as its focus widget.
    return grid.hasFocus() || grid.window()->focusWidget() == &grid;
}

void ShowFloatingBoxOnGridFocus(Form& form, FlexGrid& grid, QLineEdit* box,
                                std::function<bool(int col)> typed, int firstTyped,
                                std::function<bool()> lay)
{
    form.On(&grid).GotFocus(
        [&grid, box, typed = std::move(typed), firstTyped, lay = std::move(lay)] {
            // A grid with nothing but fixed rows keeps its row, as there is no data row to move
            // to.
            if (grid.Row() < grid.FixedRows() && grid.Rows() > grid.FixedRows())
                grid.SetRow(grid.FixedRows());
            if (!typed(grid.Col()) && firstTyped < grid.Cols() && typed(firstTyped))
                grid.SetCol(firstTyped);
            if (!FloatingBoxOverCurrentCell(grid, box))
                lay();
        });
}

void TypeIntoFloatingBoxFromGrid(Form& form, FlexGrid& grid, QLineEdit* box,
                                 std::function<bool()> lay)
{
    auto ready = [&grid, box, lay] {
        if (!box->isEnabled() || grid.Row() < grid.FixedRows())
            return false;
        // A box already in place is not laid again, which would reset its text and its typed mark.
        return FloatingBoxOverCurrentCell(grid, box) || (lay() && box->isVisible());
    };
    form.On(&grid)
        .KeyDown([box, ready](int& KeyCode, int Shift) {
            // ready() is tested last because it may lay the box, which must not happen for other
            // keys.
            if (KeyCode != vbKeyReturn || Shift != 0 || !ready())
                return;
            KeyCode = 0;
            box->setFocus(Qt::OtherFocusReason);
        })
        .KeyPress([box, ready](int& KeyAscii) {
            if (KeyAscii < 32 || KeyAscii == 127 || !ready())
                return;
            // Copied before KeyAscii is zeroed, since the character is still needed for the event
            // below.
            const QChar typed(KeyAscii);
            KeyAscii = 0;
            box->setFocus(Qt::OtherFocusReason);
            // With everything selected, the typed character replaces the cell's text. It is sent
            // as a key event because setText would not emit textEdited, and the box would not be
            // marked as typed in.
            box->selectAll();
            QKeyEvent key(QEvent::KeyPress, QtKeyOfAscii(typed.unicode()),
                          typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(typed));
            QCoreApplication::sendEvent(box, &key);
        });
}

void OnFloatingEditorLeft(Form& form, QWidget* editor, std::function<void()> leave)
{
    // Guards against re-entry: leave() may itself move the focus, for instance by showing a
    // message, and set off LostFocus again. The flag is shared so that copies of the handler see
    // the same one.
    auto leaving = std::make_shared<bool>(false);
    form.On(editor).LostFocus([editor, leave = std::move(leave), leaving] {
        // Hidden first (a line shown, Escape on a picker): nothing of it stands on screen.
        if (*leaving || !editor->isVisible())
            return;
        *leaving = true;
        // Resets the flag even when leave() throws, so later departures are still handled.
        const auto done = qScopeGuard([&leaving] { *leaving = false; });
        leave();
    });
}

void WriteFloatingBoxOnLeave(Form& form, FlexGrid& grid, QLineEdit* box,
                             std::function<void()> write)
{
    // textEdited fires for the user's edits but not for setText, so laying the box or restoring
    // its text never marks it.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kTyped, true); });
    // Escape: the cell's own text again, nothing typed to write. The key goes on to the handler
    // that sends the focus to the grid.
    form.On(box).KeyDown([&grid, box](int& KeyCode, int) {
        if (KeyCode != vbKeyEscape)
            return;
        box->setProperty(kTyped, false);
        if (grid.Row() >= grid.FixedRows() && box->text() != grid.Text()) {
            box->setText(grid.Text());
            box->selectAll();
        }
    });
    OnFloatingEditorLeft(form, box, [&grid, box, write = std::move(write)] {
        // Text typed and then changed back to the cell's own is not written.
        if (grid.Row() >= grid.FixedRows() && box->property(kTyped).toBool() &&
            box->text() != grid.Text())
            write();
        // Shows what the grid holds after the write: if "12" was typed over "10" and write() left
        // the cell alone, the box returns to "10".
        if (box->text() != grid.Text())
            box->setText(grid.Text());
        box->setProperty(kTyped, false);
    });
}
