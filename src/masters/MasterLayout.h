// The plain layout of the masters: captioned boxes one under the other, the record buttons below.
#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class RecordEntryForm;

class MasterLayout
{
public:
    explicit MasterLayout(QWidget* form);

    // The form's title inside the window (lblTitle), above the boxes; added first.
    QLabel* AddTitle(const QString& text);
    // A text box named `name` with its label.
    QLineEdit* AddLineEdit(const QString& name, const QString& label);
    // Any control with its label ("" for none).
    void AddRow(const QString& label, QWidget* control);
    void AddButtons(RecordEntryForm* record);

private:
    QWidget* form_;
    QVBoxLayout* outer_;
    QFormLayout* fields_;
};
