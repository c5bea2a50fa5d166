// Invoice printing as a text file for a character printer: the sale bills of a serial-number range
// written into "<n>.TXT" in the company folder and shown in the text viewer. An opener fills the
// range and gives "From :" the focus: the form prints the range at once and closes.
#pragma once

#include "bills/invoice/InvoiceRange.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLineEdit;
class QPushButton;

class frmInvoiceDosBased : public FormOf<frmInvoiceDosBased>, private ReportFormRules
{
    Q_OBJECT
public:
    frmInvoiceDosBased();

    bool ValidateReport();
    void cmdReport_Click();

    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QPushButton* cmdOnline;
    QPushButton* cmdReport;
    QPushButton* cmdExit;

    QString ValidationMessage;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm&) override {}
    QString ReportFile() override { return {}; }
    bool TextPrintChosen() override { return true; }
    // GetDosPrint: the invoices of the range; false when the range holds no sale bill.
    bool WriteTextPrint(DosTextPrint& print) override;

    InvoiceRange m_range;
    ReportForm m_report;
};
