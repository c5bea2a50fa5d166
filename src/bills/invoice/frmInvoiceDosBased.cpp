/*
 * Prints a range of sale bills as plain text, driven by its own report button or by another form.
 * The range frame supplies the bounds, and the report helper runs the click and calls back into
 * this form for the check and for the text. The text is written from rows read afresh at each
 * print, together with the company's details from the shared globals.
 */
#include "bills/invoice/frmInvoiceDosBased.h"
#include "shell/mainwindow/FormDirectory.h"

#include "bills/invoice/InvoiceTextPrint.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/DosTextPrint.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

ReportFormOptions TextInvoiceOptions()
{
    ReportFormOptions options;
    options.Title = QStringLiteral("Invoice Printing");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    options.TextPrintWidth = 0; // a page ends with the form feed alone, without a rule
    return options;
}

} // namespace

frmInvoiceDosBased::frmInvoiceDosBased()
    : m_range(*this, QStringLiteral("Invoice Serial No.")),
      m_report(*this, TextInvoiceOptions(), *this)
{
    SetCaption(QStringLiteral("Invoice Printing (Dos-Based)"));
    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Invoice Dos-Based Printing "), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(title);
    outer->addWidget(m_range.Frame());
    outer->addWidget(m_report.ButtonPanel());
    // These pointers only give access to the widgets of the range and the report helper.
    txtFrom = m_range.txtFrom();
    txtTo = m_range.txtTo();
    cmdOnline = m_report.cmdOnline();
    cmdReport = m_report.cmdReport();
    cmdExit = m_report.cmdExit();

    // The opener's hand-over: it fills the range and gives From the focus; the form prints the
    // range and closes once the focus event is over.
    m_range.OnFromFocus([this] {
        // The range is read during this call, so To must be filled before From gets the focus.
        cmdReport_Click();
        // Tied to this form, so the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, [this] { Unload(); });
    });
}

void frmInvoiceDosBased::Form_Load()
{
    m_report.Form_Load(); // "&Online Editing" has no list here: disabled
    MsgLineBreak = QStringLiteral("\r\n\n");
}

bool frmInvoiceDosBased::ValidateReport()
{
    return m_range.ValidateReport(ValidationMessage);
}

void frmInvoiceDosBased::ValidateReport(QString& message)
{
    // Rebuilds ValidationMessage, then appends it, so text already in `message` is kept.
    ValidateReport();
    message += ValidationMessage;
}

void frmInvoiceDosBased::cmdReport_Click()
{
    m_report.cmdReport_Click();
}

bool frmInvoiceDosBased::WriteTextPrint(DosTextPrint& print)
{
    const QList<QVariantMap> rows =
        InvoiceTextRows(*CompanyConnection, m_range.From(), m_range.To());
    // With no bill in the range nothing is written, and false tells the caller so.
    if (rows.isEmpty())
        return false;
    InvoiceTextCompany company;
    // The name comes from the main window's status bar; while that window is not loaded the
    // invoice prints without one.
    company.Name = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    company.Add1 = CompanyAdd1;
    company.Add2 = CompanyAdd2;
    company.City = CompanyCity;
    company.CSTNo = CompanyCSTNo;
    company.TINNo = CompanyTINNo;
    company.TINDated = CompanyTINDated;
    WriteInvoiceText(print, rows, company);
    // The final counters are copied to the shared globals after the writing, when they stand at
    // the end of the text.
    DosPrintLineNo = print.LineNo();
    DosPrintPageNo = print.PageNo();
    return true;
}

// Runs during static initialisation and registers the form's hooks under this name.
static const FormRegistration registration{"frmInvoiceDosBased", HooksOf<frmInvoiceDosBased>()};
