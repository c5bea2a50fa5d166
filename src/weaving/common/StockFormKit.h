// What the mill's stock and entry forms share beyond the record protocol: the tinted read-only
// boxes that a pick or a computation fills, the Enter key that moves on, and the report forms
// their Reports buttons open.
#pragma once

#include <QString>
#include <functional>

class Form;
class QLineEdit;
class QWidget;

// Read-only with the back colour of filled-in boxes (&H00C0E0FF).
QLineEdit* Tinted(QLineEdit* box);

// Enter in `control` runs `next` (a move of the focus); with `numericOnly` the other keys are
// those of NumericKeyOnly.
void OnEnter(Form& form, QWidget* control, std::function<void()> next, bool numericOnly = false);

// Enter moves the focus to `target` when it is visible and enabled.
void EnterMovesTo(Form& form, QWidget* control, QWidget* target, bool numericOnly = false);

// Shows a report form of this build by name, centred in the main window.
void ShowReportForm(const QString& name);
