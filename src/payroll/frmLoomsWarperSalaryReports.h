// The warpers' wages for a range of dates, with their upar balances.
#pragma once

#include "platform/ui/Form.h"

class BeamWorkerSalaryReport;

class frmLoomsWarperSalaryReports : public FormOf<frmLoomsWarperSalaryReports>
{
    Q_OBJECT
public:
    frmLoomsWarperSalaryReports();

    BeamWorkerSalaryReport* Wages;

protected:
    void Form_Load() override;
};
