// The register of the lot-wise opening yarn with jobworkers: every lot of every jobworker, or of
// one jobworker or lot, printed party-wise or lot-wise, or listed on screen to reopen an entry.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkPartyLotWiseOpStkMstReport
    : public FormOf<frmLoomsJobworkPartyLotWiseOpStkMstReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkPartyLotWiseOpStkMstReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
