// The yarn stock report: the cartons in stock at the end of the As On day that came in from the
// From date on (opening cartons always), of one item or all, in detail by carton (report file
// 230) or item-wise (231), or as a summary by item (232), printed from the carton work table
// refilled at each run.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsYarnCartonWiseStkReport : public FormOf<frmLoomsYarnCartonWiseStkReport>,
                                        private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnCartonWiseStkReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Sorting;    // optCartonWise, optItemWise
    std::vector<QRadioButton*> ReportType; // optDetailed, optSummary

    enum Sort
    {
        CartonWise,
        ItemWise
    };
    enum Type
    {
        Detailed,
        Summary
    };

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
