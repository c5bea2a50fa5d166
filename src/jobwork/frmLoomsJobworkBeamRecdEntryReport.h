// The register of beams received from jobworkers: the challans of a period, of one jobworker or
// beam, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkBeamRecdEntryReport : public FormOf<frmLoomsJobworkBeamRecdEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamRecdEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
