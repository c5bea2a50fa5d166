// The yarn each jobworker holds lot by lot in kilograms: brought forward, every movement of the
// period with its running balance, and each lot's closing balance.
#pragma once

#include "platform/ui/Form.h"

class JobworkStockReport;

class frmLoomsJobworkPartyLotWiseStock : public FormOf<frmLoomsJobworkPartyLotWiseStock>
{
    Q_OBJECT
public:
    frmLoomsJobworkPartyLotWiseStock();
    JobworkStockReport& Stock() { return *stock_; }

protected:
    void Form_Load() override;

private:
    JobworkStockReport* stock_;
};
