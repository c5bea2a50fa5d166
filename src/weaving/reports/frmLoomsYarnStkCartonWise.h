// The carton-wise issue list: the cartons that left stock in a range of dates, of one item or
// all, by carton, by issue date (report file 238) or item-wise (239), printed from the carton work
// table refilled at each run. No menu leaf opens it; it is in the form directory by its name.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsYarnStkCartonWise : public FormOf<frmLoomsYarnStkCartonWise>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnStkCartonWise();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Sorting; // optIssueDate, optItemWise, optCartonWise

    enum Sort
    {
        IssueDateWise,
        ItemWise,
        CartonWise
    };

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
