// The work in process in kilograms as a running ledger: the opening under-process stock and
// every movement before the From date brought forward, then each carton issued into process and
// each taka folded out of it, each beam and roll that leaves or comes back (with jobwork, what
// lies with the jobworkers is part of it) with the balance after it (report files 215 and 216).
#pragma once

#include "platform/ui/Form.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class frmLoomsUnderProcessStkReport : public FormOf<frmLoomsUnderProcessStkReport>,
                                      private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsUnderProcessStkReport();

    MillReportFrame* Frame;
    std::vector<QRadioButton*> ConsiderJobwork; // optConsiderJbwkNo, optConsiderJbwkYes
    std::vector<QRadioButton*> ReportType;      // optDetailed, optSummary
    Money BalBroughtForward;                    // set by each fill

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
