// The quantities despatched on sale invoices over a period, summed quality by quality (130.rpt).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;

class frmLoomsInvDespItemWiseSummaryReports : public FormOf<frmLoomsInvDespItemWiseSummaryReports>,
                                              private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsInvDespItemWiseSummaryReports();

    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    ReportForm* Report;

    // What the run sets, from the dates shown.
    QString SubHeaderText() const;
    QString SelectionText() const;

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\130.rpt"); }
};
