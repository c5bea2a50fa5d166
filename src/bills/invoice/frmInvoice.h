// Invoice printing through the report engine: the sale bills of a serial-number range, one invoice
// per bill. The sale bill form's "&Print" drives it (InvoiceAutoPrint): it fills the range with the
// shown bill, presses "&Reports", and the form prints and hides itself.
#pragma once

#include "bills/invoice/InvoiceAutoPrint.h"
#include "bills/invoice/InvoiceRange.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLineEdit;
class QPushButton;
class ReportControl;

class frmInvoice : public FormOf<frmInvoice>, private ReportFormRules
{
    Q_OBJECT
public:
    frmInvoice();

    bool ValidateReport();
    void cmdReport_Click();

    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QPushButton* cmdOnline;
    QPushButton* cmdReport;
    QPushButton* cmdExit;
    ReportControl* CrystalReport1;

    QString ValidationMessage;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    InvoiceRange m_range;
    ReportForm m_report;
};
