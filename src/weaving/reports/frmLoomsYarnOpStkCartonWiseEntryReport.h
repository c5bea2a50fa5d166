// The opening carton stock: the cartons entered as the year's opening stock, of one item or all,
// by carton (report file 240) or item-wise (241), from qry_LoomsYarnOpStkCartonWiseReports. It has
// no dates and no work table.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsYarnOpStkCartonWiseEntryReport
    : public FormOf<frmLoomsYarnOpStkCartonWiseEntryReport>,
      private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnOpStkCartonWiseEntryReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Sorting; // optItemWise, optCartonWise

    enum Sort
    {
        ItemWise,
        CartonWise
    };

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
