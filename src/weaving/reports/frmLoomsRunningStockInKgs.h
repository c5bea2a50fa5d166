// The running stock of the mill's material in kilograms: the balance brought forward to the From
// date, then every movement into or out of the cartons, takas and work in process (or each
// challan's or day's net movement) with the balance after it, with or without the stock lying
// with jobworkers (report files 181 to 184).
#pragma once

#include "platform/ui/Form.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class frmLoomsRunningStockInKgs : public FormOf<frmLoomsRunningStockInKgs>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsRunningStockInKgs();

    MillReportFrame* Frame;
    std::vector<QRadioButton*> ConsiderJobwork; // optConsiderJbwkNo, optConsiderJbwkYes
    // optDetailed, optChlWiseSummary, optDateWiseSummary, optSummary
    std::vector<QRadioButton*> ReportType;
    Money BalBroughtFwd; // set by each fill

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
