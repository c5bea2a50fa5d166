// The names of the masters' records (accounts, items, looms, workers, ...) and the boxes that show
// them: a master takes a name of at most kNameLength characters, and a box that names the record
// a form shows or a user picked is wide enough for the whole of such a name, so that two parties
// whose names begin alike are told apart at a glance.
#pragma once

class QLineEdit;
class QPushButton;

// The most characters a master's name holds.
inline constexpr int kNameLength = 50;

// A master's own name box: typing, pasting included, stops at kNameLength characters. A longer
// name stored before is shown whole and may be shortened, never lengthened, so that no name is
// cut where the user does not see it.
void LimitNameLength(QLineEdit* box);

// The box is at least as wide as the longest name needs in its font: kNameLength capitals of the
// font's average width (the alphabet written out, without the narrower blanks of a real name),
// with the box's frame, margins and caret.
void ShowWholeNames(QLineEdit* box);

// A button beside a name box ("...", "Clear") no wider than its caption needs, leaving the row's
// room to the name.
void NarrowToCaption(QPushButton* button);
