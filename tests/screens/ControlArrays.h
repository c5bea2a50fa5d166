// A form's control arrays, found by their names as the form gives them: an element of an array is
// named by the array with its index in brackets ("cmd(3)", "optCategory(2)"), and controls that
// repeat one thing line by line carry the line's number after the name ("txtAddLessName1" ..
// "txtAddLessName5", "txtAdd1" .. "txtAdd3"). Walks find the arrays here rather than from a list,
// so that an array a form gains is walked with the rest.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

struct ControlArray
{
    QString name;                    // "cmd", "txtAddLessName"
    std::map<int, QWidget*> members; // by index
};

// The arrays among the form's controls, each of two or more members of one kind of control, in
// the order of their names.
std::vector<ControlArray> ControlArrays(const QWidget& form);

// The arrays a user fills, on the page shown: boxes typed into, dates, options, and the "..." of
// each line (buttons numbered as the boxes are); each with the members a user can reach now.
// Arrays of a kind no walk fills (a combo, a tick box) are named in `unknown`; labels and frames
// only show.
std::vector<ControlArray> LineArrays(const QWidget& form, QStringList* unknown = nullptr);

// The form's numbered buttons: arrays of buttons that are no line's "..." (a record form's
// cmd(0)..cmd(10), a pad's Command1..Command14).
std::vector<ControlArray> NumberedButtons(const QWidget& form);

// The members of the arrays with one index, as the lines of a form hold them: line 3 of the
// add/less lines is cmdAddLessName3, txtAddLessCode3, txtAddLessName3 and txtExtraAmount3.
std::map<int, std::vector<QWidget*>> ArrayLines(const std::vector<ControlArray>& arrays);
