// The yarn consumption ratio list: each grey's yarns and their kilograms per 100 metres, for one
// grey or all, from qry_LoomsYarnConRatioMaster (report file 234). No dates, no work table.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class frmLoomsYarnConRatioMasterReport : public FormOf<frmLoomsYarnConRatioMasterReport>,
                                         private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnConRatioMasterReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1; // greys: every item

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
