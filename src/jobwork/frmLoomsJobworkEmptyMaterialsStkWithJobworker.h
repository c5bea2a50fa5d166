// The empty material of one kind (beam pipes, poothas, cages, rolls or cartons) each jobworker
// holds: brought forward, every movement of that kind in the period and the closing balance.
#pragma once

#include "platform/ui/Form.h"

class JobworkStockReport;

class frmLoomsJobworkEmptyMaterialsStkWithJobworker
    : public FormOf<frmLoomsJobworkEmptyMaterialsStkWithJobworker>
{
    Q_OBJECT
public:
    frmLoomsJobworkEmptyMaterialsStkWithJobworker();
    JobworkStockReport& Stock() { return *stock_; }

protected:
    void Form_Load() override;

private:
    JobworkStockReport* stock_;
};
