// The serial-number range of the two invoice printing forms: the frame with "From :" and "To :",
// the boxes' rules and the range check, written once for both.
//
// The boxes hold whole numbers of 0 or more: text that is not a number empties the box and a minus
// is dropped; the focus turns an empty box into "0" and then a 0 into "" so that the user types
// into an empty box; leaving an empty box writes "0".
#pragma once

#include <QString>
#include <functional>

class Form;
class QGroupBox;
class QLineEdit;

class InvoiceRange
{
public:
    InvoiceRange(Form& form, const QString& frameCaption);

    QGroupBox* Frame() const { return m_frame; }
    QLineEdit* txtFrom() const { return m_from; }
    QLineEdit* txtTo() const { return m_to; }

    // Runs after the From box's own focus rule.
    void OnFromFocus(std::function<void()> then) { m_afterFromFocus = std::move(then); }

    // Rebuilds the message (one line per failed rule, each followed by MsgLineBreak); true when
    // the range may be printed.
    bool ValidateReport(QString& message) const;

    // The bounds as whole numbers (an empty box counts as 0).
    qlonglong From() const;
    qlonglong To() const;

private:
    void Wire(Form& form, QLineEdit* box);

    QGroupBox* m_frame;
    QLineEdit* m_from;
    QLineEdit* m_to;
    std::function<void()> m_afterFromFocus;
};
