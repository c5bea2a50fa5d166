// The yarn issue report: the cartons that left stock in a range of dates, of one item and/or one
// department or of all, by carton, by issue date (report file 238) or item-wise (239), printed
// from the carton work table refilled at each run.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsYarnIssueEntryReport : public FormOf<frmLoomsYarnIssueEntryReport>,
                                     private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnIssueEntryReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1; // items
    PickList* dbcCombo2; // departments: any text, one that names none selects no carton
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
