// The names of the masters' records (accounts, items, looms, workers, ...) and the boxes that show
// them: a master takes a name of at most kNameLength characters, and a box, a drop-down or a list
// that names the record a form shows or a user picks is wide enough for the whole of such a name,
// so that two parties whose names begin alike are told apart at a glance.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The most characters a master's name holds.
inline constexpr int kNameLength = 50;

// What a master's name box says when it takes no more of what was typed or pasted.
QString NameTooLongMessage();

// A master's own name box: typing and pasting stop at kNameLength characters, and the box says so
// in a message titled as the master's others. A paste that would run past it keeps its first
// characters, as many as fit. A longer name stored before is shown whole and may be shortened,
// never lengthened, so that no name is cut where the user does not see it.
void LimitNameLength(QLineEdit* box, const QString& title);

// The box is at least as wide as the longest name needs in its font: kNameLength capitals of the
// font's average width (the alphabet written out, without the narrower blanks of a real name),
// with the box's frame, margins and caret.
void ShowWholeNames(QLineEdit* box);
// A drop-down that names a record: its box as wide as the longest name needs, beside its arrow,
// and its list as wide as the longest entry it holds, so that neither cuts a name.
void ShowWholeNames(QComboBox* box);
// A list of names: as wide as the longest name needs beside its vertical scroll bar.
void ShowWholeNames(QListWidget* list);

// A button beside a name box ("...", "Clear") no wider than its caption needs, leaving the row's
// room to the name.
void NarrowToCaption(QPushButton* button);
