// The width a line box needs to show a text whole on its line.
#pragma once

class QLineEdit;

// What a line box draws around its text: Qt's own margin each side and one pixel for the caret.
inline constexpr int kLineEditMargin = 2;
inline constexpr int kLineEditCaret = 1;

// A text `textWidth` pixels wide in the box's font, with Qt's own margin each side of it, the
// caret, the box's text margins and its frame.
int LineEditWidthFor(const QLineEdit& box, int textWidth);
