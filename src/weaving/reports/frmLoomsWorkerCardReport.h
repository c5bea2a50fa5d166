// The worker card: each loom worker's days from the first to the last production date in the
// period, a column group per loom (12 on the portrait card, 18 on the landscape), each worker on
// a new page or not (report files 219 to 222). The period applies to the chosen date column; the
// card's lines are dated by the worker production date.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsWorkerCardReport : public FormOf<frmLoomsWorkerCardReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsWorkerCardReport();

    MillReportFrame* Frame;
    PickList* dbcWorkerName;
    std::vector<QRadioButton*> PrintStyle; // optPrintStylePortrait, optPrintStyleLandscape
    std::vector<QRadioButton*> NewPage;    // optNewPageNo, optNewPageYes

    QString SubHeaderText() const;

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
