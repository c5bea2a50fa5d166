/*
 * Presses keys on a form and checks the focus, the grid's current cell and its floating box as it
 * goes. No position is stored: each step works from wherever the one before left the focus, so the
 * order of calls is the walk itself. A check that does not hold throws WalkFault through Fail,
 * which ends the whole walk and not just the step. The grid and its box are found by the names
 * MSHFlexGrid1 and txtGridTextBox, and the functions at the end join these steps into the
 * sequences that many entries share.
 */
#include "KeyWalk.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/lookup/frmHelp.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

// The events are run so that whatever the key set going, such as a list opening, is there for the
// next check.
void KeyWalk::Enter()
{
    Press(Qt::Key_Return);
    ProcessEvents();
}

void KeyWalk::Expect(const QString& name) const
{
    if (FocusedName() != name)
        Fail(QStringLiteral("the focus is on %1, not on %2").arg(Where(), name));
}

void KeyWalk::ExpectNoBox() const
{
    Expect(QStringLiteral("MSHFlexGrid1"));
    if (Box()->isVisible())
        Fail(QStringLiteral("the grid shows its box over (%1, %2)")
                 .arg(Grid().Row())
                 .arg(Grid().Col()));
}

void KeyWalk::Pick(const QString& search)
{
    ProcessEvents();
    if (!frmHelp::IsLoaded() || !frmHelp::Get().isVisible())
        Fail(QStringLiteral("no list to pick %1 from").arg(search));
    TypeKeys(search);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Back();
}

void KeyWalk::PickAt(const QString& name, const QString& search)
{
    Expect(name);
    Enter();
    Pick(search);
}

void KeyWalk::SkipList()
{
    ProcessEvents();
    if (!frmHelp::IsLoaded() || !frmHelp::Get().isVisible())
        Fail(QStringLiteral("no list to skip"));
    // No Down before this Return, unlike Pick, so it lands on the search box and not on a row.
    Press(Qt::Key_Return);
    Back();
}

void KeyWalk::ToColumn(int col)
{
    FlexGrid& grid = Grid();
    BackToGrid();
    if (QApplication::focusWidget() != &grid)
        Fail(QStringLiteral("not on the grid but on %1").arg(Where()));
    BoxOverCurrentCell();
    // Two ways to fail: an arrow that moves nothing, and more than 30 moves. The second catches
    // arrows that jump over the target: from 3 to 5 when 4 is wanted, then back to 3, without end.
    for (int moves = 0; grid.Col() != col; ++moves) {
        const int was = grid.Col();
        Press(grid.Col() < col ? Qt::Key_Right : Qt::Key_Left);
        if (grid.Col() == was || moves > 30 || QApplication::focusWidget() != &grid)
            Fail(QStringLiteral("the arrows stop at column %1 on the way to %2 (focus %3)")
                     .arg(was)
                     .arg(col)
                     .arg(Where()));
        BoxOverCurrentCell();
    }
}

// Stops as ToColumn does, but asks nothing of the box over the cell.
void KeyWalk::ToLine(int row)
{
    FlexGrid& grid = Grid();
    BackToGrid();
    for (int moves = 0; grid.Row() != row; ++moves) {
        const int was = grid.Row();
        Press(grid.Row() < row ? Qt::Key_Down : Qt::Key_Up);
        if (grid.Row() == was || moves > 30)
            Fail(QStringLiteral("the arrows stop at line %1 on the way to %2").arg(was).arg(row));
    }
}

void KeyWalk::Cell(int col, const QString& text)
{
    OpenCell(col);
    // "12" is typed onto what the box shows as it opens, "=12" erases that first, and "=" alone
    // leaves the cell empty.
    if (text.startsWith(QLatin1Char('=')))
        Retype(text.mid(1));
    else
        Keys(text);
    Enter();
}

void KeyWalk::CellPick(int col, const QString& search)
{
    OpenCell(col);
    Enter();
    Pick(search);
}

void KeyWalk::Line(const std::map<int, QString>& cells)
{
    FlexGrid& grid = Grid();
    const int row = grid.Row();
    QString last;
    for (int step = 0; step < 40; ++step) {
        QWidget* focused = QApplication::focusWidget();
        // A date picker is known by its kind and by sharing the grid's parent; a spin box
        // elsewhere on the form ends the line.
        const bool picker = focused && qobject_cast<QAbstractSpinBox*>(focused) &&
                            focused->parentWidget() == grid.parentWidget();
        if ((focused != Box() && !picker) || grid.Row() != row)
            return;
        // The same cell twice running means that Enter was refused, and the last box shown usually
        // says why. A longer circle of cells is caught by the limit of 40 steps.
        const QString at = QStringLiteral("%1,%2").arg(grid.Row()).arg(grid.Col());
        if (at == last)
            Fail(QStringLiteral("Enter stays at line %1 column %2 (%3)")
                     .arg(grid.Row())
                     .arg(grid.Col())
                     .arg(boxes_.Prompts().isEmpty() ? QString() : boxes_.Prompts().last()));
        last = at;
        // A column the caller did not name gets empty text, so it is passed by Enter alone.
        const QString text = cells.count(grid.Col()) ? cells.at(grid.Col()) : QString();
        if (text.startsWith(QLatin1Char('?'))) {
            Enter();
            if (text.size() == 1)
                SkipList();
            else
                Pick(text.mid(1));
            // No Enter follows a pick: the pick itself must move on, or the next round finds the
            // same cell and fails.
            continue;
        }
        if (text.startsWith(QLatin1Char('='))) {
            Retype(text.mid(1));
            Enter();
            continue;
        }
        // The space ticks the picker before its date is typed; with no text the picker is passed
        // as it stands.
        Keys(picker && !text.isEmpty() ? QStringLiteral(" ") + text : text);
        Enter();
    }
    Fail(QStringLiteral("the line does not end"));
}

QString KeyWalk::Where()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("nothing");
    QString name = focused->objectName();
    if (const auto* grid = qobject_cast<FlexGrid*>(focused))
        name += QStringLiteral(" (%1, %2)").arg(grid->Row()).arg(grid->Col());
    return name;
}

void KeyWalk::BackToGrid()
{
    QWidget* focused = QApplication::focusWidget();
    // Pressed only from an editor; from the grid itself Shift+Tab would leave it.
    if (focused && (focused == Box() || (qobject_cast<QAbstractSpinBox*>(focused) &&
                                         focused->parentWidget() == Grid().parentWidget())))
        BackTab();
}

void KeyWalk::OpenCell(int col)
{
    ToColumn(col);
    Enter();
    // A picker over the cell fails here, so date columns that have one are filled through Line.
    if (QApplication::focusWidget() != Box())
        Fail(QStringLiteral("Enter on the grid at column %1 gives the focus to %2")
                 .arg(col)
                 .arg(Where()));
}

void KeyWalk::BoxOverCurrentCell() const
{
    const auto* box = qobject_cast<QLineEdit*>(Box());
    FlexGrid& grid = Grid();
    // Both rectangles are measured in the parent, so they agree only when the box lies exactly on
    // the cell.
    if (!box || !box->isVisible() || box->geometry() != grid.CellRectInParent())
        Fail(QStringLiteral("the grid at (%1, %2) shows no box over its cell")
                 .arg(grid.Row())
                 .arg(grid.Col()));
}

void KeyWalk::Travel(const QString& name, bool back)
{
    QStringList passed;
    // Presses nothing when the control already has the focus. The names passed go into the fault,
    // to show where the tab order went instead.
    for (int i = 0; i < 40 && FocusedName() != name; ++i) {
        if (back)
            BackTab();
        else
            Tab();
        passed << FocusedName();
    }
    if (FocusedName() != name)
        Fail(QStringLiteral("%1 does not reach %2: %3")
                 .arg(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"), name,
                      passed.join(QLatin1Char(' '))));
}

void KeyWalk::Back()
{
    // Once before Activate so the list finishes closing, once after so the form gets its focus.
    ProcessEvents();
    Activate(form_);
    ProcessEvents();
}

void KeyWalk::Retype(const QString& text)
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box)
        Fail(QStringLiteral("no box to type %1 into but %2").arg(text, Where()));
    // End drops a selection and puts the cursor last, so one Backspace for each character empties
    // the box.
    Press(Qt::Key_End);
    for (qsizetype n = box->text().size(); n > 0; --n)
        Press(Qt::Key_Backspace);
    Keys(text);
}

QWidget* KeyWalk::Box() const
{
    return form_.findChild<QWidget*>(QStringLiteral("txtGridTextBox"));
}

FlexGrid& KeyWalk::Grid() const
{
    return Control<FlexGrid>(form_, QStringLiteral("MSHFlexGrid1"));
}

QString KeyWalk::Day(int offset)
{
    // Offset 0 is the first day of the year: with a year from 01-04-26, offset 30 is 01-05-26.
    // ShownDay gives the same day in the regional format.
    return YearStartDate.addDays(offset).toString(QStringLiteral("dd-MM-yy"));
}

QString KeyWalk::ShownDay(int offset)
{
    return FormatDate(YearStartDate.addDays(offset));
}

void Save(KeyWalk& w)
{
    w.TabTo(QStringLiteral("cmd(1)"));
    w.Enter();
}

void ShowFirst(KeyWalk& w)
{
    w.TabTo(QStringLiteral("cmd(7)"));
    w.Enter();
}

void ShowLast(KeyWalk& w)
{
    w.TabTo(QStringLiteral("cmd(8)"));
    w.Enter();
}

void Update(KeyWalk& w)
{
    w.TabTo(QStringLiteral("cmd(2)"));
    // Given before Enter, since the question comes up while that key is being handled.
    w.Answer(vbYes);
    w.Enter();
}

void NumberThenParty(KeyWalk& w, const QString& number, const QString& party)
{
    w.Keys(number);
    w.Enter();
    w.Enter();
    w.Enter();
    w.Pick(party);
}

void TakaChallanToFirstTaka(KeyWalk& w, const QString& number, const QString& party)
{
    w.Expect(QStringLiteral("txtChallanNo"));
    NumberThenParty(w, number, party);
    w.Expect(QStringLiteral("cmdGetBrokerName"));
    w.Enter();
    w.SkipList();
}

void TypeBoxes(KeyWalk& w, const std::vector<FlatBox>& boxes)
{
    for (const FlatBox& box : boxes) {
        const QString name = QString::fromLatin1(box.name);
        if (name.startsWith(QLatin1Char('<')))
            w.BackTabTo(name.mid(1));
        else
            w.TabTo(name);
        // Plain text gets no Enter: the Tab to the next box leaves it, and the last box keeps the
        // focus.
        const QString text = QString::fromLatin1(box.text);
        if (text.startsWith(QLatin1Char('?'))) {
            w.Enter();
            w.Pick(text.mid(1));
        } else if (text.startsWith(QLatin1Char('='))) {
            w.Retype(text.mid(1));
        } else {
            w.Keys(text);
        }
    }
}

void SaveLine(KeyWalk& w, int another)
{
    w.TabTo(QStringLiteral("cmdTrnSave"));
    w.Answer(another);
    w.Enter();
}
