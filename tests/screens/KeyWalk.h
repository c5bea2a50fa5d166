// The keys a user presses on a form with a line grid or line boxes, each checked as the user sees
// its effect: Tab and Shift+Tab to a control, Enter along a line, the arrows over the grid, picks
// from the lists, and the record buttons reached by Tab. A key that cannot do what the walk meant
// stops the form's walk with a WalkFault saying where the focus was.
#pragma once

#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QString>
#include <map>
#include <stdexcept>
#include <vector>

class FlexGrid;
class Form;

// A key the user cannot press to the end the walk meant: the form's walk stops there.
struct WalkFault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The keys of one walk over one form, each checked as the user sees its effect.
class KeyWalk
{
public:
    KeyWalk(Form& form, BoxScript& boxes) : form_(form), boxes_(boxes) {}

    // Tab (Shift+Tab) from where the focus is until the control has it.
    void TabTo(const QString& name) { Travel(name, false); }
    void BackTabTo(const QString& name) { Travel(name, true); }
    void Tab() { Press(Qt::Key_Tab); }
    void BackTab() { Press(Qt::Key_Backtab, Qt::ShiftModifier); }
    void Enter();
    void Keys(const QString& text) { TypeKeys(text); }
    // What the focused box shows erased by Backspace from its end, and the text typed.
    void Retype(const QString& text);
    // The next question is answered so.
    void Answer(int result) { boxes_.Answer(result); }
    // The focus is on that control.
    void Expect(const QString& name) const;

    // The grid has the focus and shows no box.
    void ExpectNoBox() const;

    // The pick list shown: its search typed, Down to its rows, Enter on the first that matches.
    void Pick(const QString& search);
    // The focus on the control (a "..." button): Enter for its list, and the pick.
    void PickAt(const QString& name, const QString& search);
    // Enter on the pick list's empty search box: nothing picked.
    void SkipList();

    // From the grid, which has the focus and shows the box over its current cell (from its box or
    // a picker floating over it, Shift+Tab goes back to it first), Left or Right to the column of
    // the current line.
    void ToColumn(int col);
    // Up or Down to the line.
    void ToLine(int row);
    // The column reached, Enter gives its box the focus, the text is typed over what it shows
    // ("=text": what it shows erased first) and Enter writes it.
    void Cell(int col, const QString& text);
    // A column filled from its list: reached, Enter into its box, Enter for the list, the pick.
    void CellPick(int col, const QString& search);

    // Enter along the line from the box, as a typist goes: each column's text typed before its
    // Enter ("?name": Enter opens its list and the first row that matches is picked, "?" alone
    // passes the list by Enter on its empty search box; "=text": what
    // the box shows is erased and the text typed; a picker floating over a date column is ticked
    // and takes the date), the others passed by Enter, until the line ends: the focus leaves the
    // box, or the box goes on to another line (the question after the last line answered as
    // scripted).
    void Line(const std::map<int, QString>& cells);

    QWidget* Box() const;
    FlexGrid& Grid() const;

    [[noreturn]] static void Fail(const QString& what) { throw WalkFault(what.toStdString()); }

    // The name of the control with the focus, and a grid's current cell.
    static QString Where();

    // A day as a user types it into a date picker ("01-04-26"), and as a cell shows it.
    static QString Day(int offset);
    static QString ShownDay(int offset);

private:
    // From an editor floating over the grid, Shift+Tab to the grid.
    void BackToGrid();
    void OpenCell(int col);
    void BoxOverCurrentCell() const;
    void Travel(const QString& name, bool back);
    // The focus back in the form after a list closed, as the window manager gives it.
    void Back();

    Form& form_;
    BoxScript& boxes_;
};

// The new entry saved by "&Save", reached by Enter at the end of its lines or by Tab.
void Save(KeyWalk& w);
// The stored entry shown from "&First"; the entry saved last shown from "&Last".
void ShowFirst(KeyWalk& w);
void ShowLast(KeyWalk& w);
// "&Update" reached by Tab, its question answered Yes.
void Update(KeyWalk& w);

// The entry's number typed where the form opens on it, Enter on to its date, Enter on to the
// party's "...", Enter for the party's list and the party picked.
void NumberThenParty(KeyWalk& w, const QString& number, const QString& party);

// The taka challan from where it opens: its number and party as NumberThenParty types them, and
// no broker (its list passed), which leaves the box over the first taka.
void TakaChallanToFirstTaka(KeyWalk& w, const QString& number, const QString& party);

// A box reached by Tab ("<name": by Shift+Tab) and what is typed into it ("?name": Enter on it, a
// "..." button, and the first row of its list that matches picked; "=text": what the box shows
// erased first).
struct FlatBox
{
    const char* name;
    const char* text;
};
void TypeBoxes(KeyWalk& w, const std::vector<FlatBox>& boxes);

// "Save" of the line boxes, the question for another line answered `another`.
void SaveLine(KeyWalk& w, int another = vbNo);
