// The master's wages on the takas of a range of dates, with his upar balance.
#pragma once

#include "platform/ui/Form.h"

class ProductionStaffSalaryReport;

class frmLoomsMasterSalaryReports : public FormOf<frmLoomsMasterSalaryReports>
{
    Q_OBJECT
public:
    frmLoomsMasterSalaryReports();

    ProductionStaffSalaryReport* Wages;

protected:
    void Form_Load() override;
};
