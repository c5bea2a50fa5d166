// The mill's material in kilograms on one date: the packed yarn cartons in stock, the takas in
// stock and the work in process, their sum rounded to whole kilograms and the wastage percentage
// typed by the user taken off it, all handed to report file 211 as formulas.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QLineEdit;

class frmLoomsTotalStkInKgsReport : public FormOf<frmLoomsTotalStkInKgsReport>,
                                    private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTotalStkInKgsReport();

    MillReportFrame* Frame;
    QLineEdit* txtWastage;
    std::vector<QRadioButton*> ConsiderJobwork; // optConsiderJbwkYes, optConsiderJbwkNo

protected:
    void Form_Load() override;

private:
    void BeforeValidate(bool forReport) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\211.rpt"); }
};
