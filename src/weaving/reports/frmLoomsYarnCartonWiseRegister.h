// The yarn register: the cartons received in a range of dates (from the first day of the year
// the opening cartons too), of one item or all, by carton, by received date (report file 228) or
// item-wise (229), printed from the carton work table refilled at each run.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsYarnCartonWiseRegister : public FormOf<frmLoomsYarnCartonWiseRegister>,
                                       private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnCartonWiseRegister();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Sorting; // optRecdDate, optItemWise, optCartonWise

    enum Sort
    {
        RecdDateWise,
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
