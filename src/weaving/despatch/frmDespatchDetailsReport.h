// Every taka despatched without taka stock, challan by challan, with no filter (261.rpt).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLabel;

class frmDespatchDetailsReport : public FormOf<frmDespatchDetailsReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmDespatchDetailsReport();

    QLabel* lblTitle;
    ReportForm* Report;

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override { Q_UNUSED(report); }
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\261.rpt"); }
};
