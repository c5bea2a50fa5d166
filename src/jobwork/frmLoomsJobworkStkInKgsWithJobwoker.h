// What each jobworker holds of the mill's material in kilograms (yarn, rolls and beams sent to him
// less the twisted yarn, takas and beams he sent back): brought forward, every movement of the
// period with its running balance, and the closing balance.
#pragma once

#include "platform/ui/Form.h"

class JobworkStockReport;

class frmLoomsJobworkStkInKgsWithJobwoker : public FormOf<frmLoomsJobworkStkInKgsWithJobwoker>
{
    Q_OBJECT
public:
    frmLoomsJobworkStkInKgsWithJobwoker();
    JobworkStockReport& Stock() { return *stock_; }

protected:
    void Form_Load() override;

private:
    JobworkStockReport* stock_;
};
