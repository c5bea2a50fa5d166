// What the sale and purchase forms do alike around their boxes: the account boxes of the header,
// the look-up buttons and the pick list they open, the Enter moves, the book report and the
// search by bill number of the record buttons, and the question before a settled bill is deleted.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class Connection;
class Form;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class RecordEntryForm;

// The code, name and balance boxes, the side label and the pick button of one account of the
// header, named txt<Role>Code, txt<Role>Name, txt<Role>CurBal, lbl<Role>Status, cmdGet<Role>Name.
// The name and balance are shown only; the account comes from the look-up.
void MakeAccountBoxes(QWidget* parent, const QString& role, QLineEdit*& code, QLineEdit*& name,
                      QLineEdit*& balance, QLabel*& status, QPushButton*& pick);

// A look-up button, its pick list and the field the pick is for (null for none).
struct BillPickButton
{
    QPushButton* Button;
    const char* ListKey;
    const char* Field;
};
// Each button opens its list: HelpListKey set, the pick list shown, then `helpForField` set to the
// field, as the hand-back reads it.
void WirePickButtons(QWidget* form, QString& helpForField,
                     std::initializer_list<BillPickButton> buttons);

// The focus highlight on each control; a box of `zeroEmptied` that holds 0 empties itself on
// arrival and every box selects its text, so that typing replaces what it proposes.
void HighlightOnFocus(Form& form, const std::vector<QWidget*>& controls,
                      const std::vector<QLineEdit*>& zeroEmptied);
// Only the keys of a number reach the boxes.
void NumericKeysOnly(Form& form, std::initializer_list<QLineEdit*> boxes);
// What is typed into the boxes is upper case.
void UpperCaseKeys(Form& form, std::initializer_list<QWidget*> boxes);

// Enter in `from` runs `move` instead of reaching the box.
void OnEnter(Form& form, QWidget* from, std::function<void()> move);
// Enter in a remarks box asks "Enter A New Line?": Yes keeps the line break, No drops the key and
// runs `no` (the move past the box).
void AskNewLineOnEnter(Form& form, QWidget* remarks, std::function<void()> no);
// Enter in each first control moves the focus to the second when it is visible and enabled.
void EnterMoves(Form& form, std::initializer_list<std::pair<QWidget*, QWidget*>> moves);
// The first control of an Enter path that is visible and enabled takes the focus (the boxes a page
// keeps without showing them are passed by); false when none can.
bool FocusFirstUsable(std::initializer_list<QWidget*> path);
// Tab walks a bill form in the order Enter does: the header's controls, the tab strip, the
// controls of each page (Tab reaches those of the page shown), then the record buttons in their
// own order. The controls Enter passes by stand where they are on the page. A box that is only
// shown (read-only: a name, a balance, a total) is passed by Tab; a click still reaches it.
void BillTabOrder(QWidget& form, QTabWidget& tabs, std::initializer_list<QWidget*> header,
                  std::initializer_list<std::initializer_list<QWidget*>> pages,
                  QWidget& recordButtons);

// The book report form shown afresh with the report key (a loaded one that refuses to close keeps
// its key).
void ShowBookReport(const QString& reportKey);
// "Enter Bill Number :" and the first bill of the type with that number shown; an unknown number
// is told with `notFound` and the shown bill stays.
void SearchBillNumber(RecordEntryForm& record, const QString& table, const QString& type,
                      const QString& notFound);
// True when nothing settled the bill or the user answers Yes to `question` before its delete.
bool ConfirmSettledBillDelete(Connection& connection, const QString& type, qlonglong srNo,
                              const QString& question);
