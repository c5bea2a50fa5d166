// Prints taka challans in the small format: up to 48 takas laid side by side in sets of twelve
// (report files 118, 253 and 254 by the number of takas). The challan entry's "&Chl Print"
// prints its shown challan through it at once, with the print flags the entry shows. The proforma
// invoice kind (ChallanPrintKind "LoomsProformaInvoice") lays the same sets out under the excise
// details of the firm or company (176.rpt, whatever the number of takas).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"
#include "weaving/despatch/common/TakaChallanPrint.h"

class QLineEdit;

class frmLoomsChallanPrintingNew : public FormOf<frmLoomsChallanPrintingNew>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsChallanPrintingNew();

    ReportForm& Report() { return *report_; }
    // The entry's print: that challan, with its flags ("YES"/"NO"), at once.
    void Print(const QString& srNo, const QString& takaNo, const QString& designNo,
               const QString& wt, TakaChallanBook book = TakaChallanBook::WithStock);

    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    int TotPieces = 0;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    ReportForm* report_;
    void SetProformaFormulas(ReportForm& report);

    QString reportFile_;
    TakaChallanBook book_ = TakaChallanBook::WithStock;
    QString printTakaNo_ = QStringLiteral("NO");
    QString printDesignNo_ = QStringLiteral("NO");
    QString printWt_ = QStringLiteral("NO");
};
