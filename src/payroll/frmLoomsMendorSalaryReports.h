// The mendor's wages on the takas of a range of dates, with his upar balance.
#pragma once

#include "platform/ui/Form.h"

class ProductionStaffSalaryReport;

class frmLoomsMendorSalaryReports : public FormOf<frmLoomsMendorSalaryReports>
{
    Q_OBJECT
public:
    frmLoomsMendorSalaryReports();

    ProductionStaffSalaryReport* Wages;

protected:
    void Form_Load() override;
};
