/*
 * Builds a frame with two number boxes and keeps their text usable while the user moves through
 * them. Handlers on change, focus and leaving tidy each box, the check then collects messages for
 * a range that cannot be printed, and the bounds are read from the text at the moment they are
 * asked for.
 */
#include "bills/invoice/InvoiceRange.h"

#include "platform/ui/Form.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>

InvoiceRange::InvoiceRange(Form& form, const QString& frameCaption)
    : m_frame(new QGroupBox(frameCaption, &form)), m_from(new QLineEdit(m_frame)),
      m_to(new QLineEdit(m_frame))
{
    m_from->setObjectName(QStringLiteral("txtFrom"));
    m_to->setObjectName(QStringLiteral("txtTo"));
    auto* layout = new QFormLayout(m_frame);
    layout->addRow(QStringLiteral("From :"), m_from);
    layout->addRow(QStringLiteral("To :"), m_to);
    Wire(form, m_from);
    Wire(form, m_to);
}

void InvoiceRange::Wire(Form& form, QLineEdit* box)
{
    form.On(box)
        .Change([box] {
            // The text is trimmed before its first character is cut, so " -12" becomes "12" and
            // not "-12".
            const QString text = box->text();
            if (!IsNumericText(text))
                box->clear();
            else if (ValueOfText(text) < 0)
                box->setText(text.trimmed().mid(1));
        })
        .GotFocus([this, box] {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            if (ValueOfText(box->text()) == 0)
                box->clear();
            // Looked up at each focus, so the callback may be set after the boxes are wired.
            if (box == m_from && m_afterFromFocus)
                m_afterFromFocus();
        })
        .LostFocus([box] {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
        });
}

bool InvoiceRange::ValidateReport(QString& message) const
{
    // Both rules can fail together: From 5 with an empty To gives two messages, as the empty box
    // counts as 0.
    message.clear();
    if (m_from->text().isEmpty() || m_to->text().isEmpty())
        message = QStringLiteral("Cannot Enter Blank Serial Numbers...") + MsgLineBreak;
    if (ValueOfText(m_to->text()) < ValueOfText(m_from->text()))
        message += QStringLiteral("Serial No. (From) cannot be greater than Serial No. (To)...") +
                   MsgLineBreak;
    return message.isEmpty();
}

// A fractional bound reaches no more bills than its whole part: serial numbers are whole.
qlonglong InvoiceRange::From() const
{
    // Rounded up: 2.5 starts at bill 3, as bill 2 lies below the bound.
    return qlonglong(std::ceil(ValueOfText(m_from->text())));
}

qlonglong InvoiceRange::To() const
{
    // Rounded down: 7.9 ends at bill 7.
    return qlonglong(std::floor(ValueOfText(m_to->text())));
}
