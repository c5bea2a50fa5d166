// The running stock of grey in metres: the balance brought forward to the From date, then every
// taka into or out of the taka stock (or each day's net movement) with the balance after it, for
// one quality or all (report files 185 to 187).
#pragma once

#include "platform/ui/Form.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class frmLoomsRunningStockInMtrs : public FormOf<frmLoomsRunningStockInMtrs>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsRunningStockInMtrs();

    MillReportFrame* Frame;
    PickList* dbcCombo1;                   // the quality; "" for all
    std::vector<QRadioButton*> ReportType; // optDetailed, optDateWiseSummary, optSummary
    Money BalBroughtFwd;                   // set by each fill

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
