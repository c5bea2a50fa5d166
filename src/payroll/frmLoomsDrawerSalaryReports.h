// The drawers' wages for a range of dates, with their upar balances.
#pragma once

#include "platform/ui/Form.h"

class BeamWorkerSalaryReport;

class frmLoomsDrawerSalaryReports : public FormOf<frmLoomsDrawerSalaryReports>
{
    Q_OBJECT
public:
    frmLoomsDrawerSalaryReports();

    BeamWorkerSalaryReport* Wages;

protected:
    void Form_Load() override;
};
