// The focus highlight of the entry and master forms: the control that has just got the focus turns
// green, and the green left on the previous one goes back to its system colour.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The focus colour, pure green (&H00FF00).
inline const QColor FocusColour(0, 255, 0);

// First call of every focus event: the form itself, the control's own name ("txtName", or "cmd"
// for the record buttons, "optCategory" for an option array) and its index (0 outside arrays).
void HighlightCurrentControl(QWidget& form, const QString& controlName, int index);

// The background colour of a text box, button, option, check box or combo box as the highlight
// sets it, and a date picker's calendar colour.
QColor BackColor(const QWidget& control);
void SetBackColor(QWidget& control, const QColor& colour);
QColor CalendarBackColor(const QWidget& datePicker);
void SetCalendarBackColor(QWidget& datePicker, const QColor& colour);
