// The folder's wages on the takas of a range of dates, with his upar balance.
#pragma once

#include "platform/ui/Form.h"

class ProductionStaffSalaryReport;

class frmLoomsFolderSalaryReports : public FormOf<frmLoomsFolderSalaryReports>
{
    Q_OBJECT
public:
    frmLoomsFolderSalaryReports();

    ProductionStaffSalaryReport* Wages;

protected:
    void Form_Load() override;
};
