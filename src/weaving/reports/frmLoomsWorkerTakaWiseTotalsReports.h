// The worker taka-wise totals: the metres each worker wove on each taka in a period of production
// dates, with the taka's firm, grey and loom, for one taka, grey, firm, loom or worker or for all,
// in one of five orders (report file 226; 227 for the worker-wise order with the grey option).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsWorkerTakaWiseTotalsReports : public FormOf<frmLoomsWorkerTakaWiseTotalsReports>,
                                            private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsWorkerTakaWiseTotalsReports();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Sorting; // optWorkerWise, optTakaNo, optLoomNoWise, optFirmWise,
                                        // optGreyWise

    enum Particular
    {
        TakaNo,
        Grey,
        Firm,
        LoomNo,
        Worker
    };
    enum Sort
    {
        WorkerWise,
        TakaNoWise,
        LoomNoWise,
        FirmWise,
        GreyWise
    };

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
