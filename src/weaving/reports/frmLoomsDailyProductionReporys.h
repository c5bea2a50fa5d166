// The daily production summary: each production day of a period with its metres, the running
// total, the average per production day and that average over a month of 30 days, for the whole
// mill or one firm, grey or loom (report file 264).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class frmLoomsDailyProductionReporys : public FormOf<frmLoomsDailyProductionReporys>,
                                       private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsDailyProductionReporys();

    MillReportFrame* Frame;
    PickList* dbcCombo1;

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\264.rpt"); }
};
