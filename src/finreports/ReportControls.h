// The controls the report forms are built of: framed groups of option buttons, and option
// buttons cleared without choosing another of their frame.
#pragma once

class QGroupBox;
class QLayout;
class QRadioButton;
class QWidget;

// A frame with a vertical layout, added to `into`; `name` (may be null) is its object name.
QGroupBox* Frame(QWidget* parent, const char* caption, QLayout* into, const char* name = nullptr);
// An option button named `name`, added to the frame's layout.
QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption);
// An option button without its value: the frame's other options stay as they are.
// Defined once, with the sale and purchase report parts (SalePurchaseReportParts.cpp).
void ClearOption(QRadioButton* option);
void DisableAndClear(QRadioButton* option);
