// The register of beam despatch challans: the challans of a period, of one party or other
// particular value, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsBeamDespatchChallanEntryReport : public FormOf<frmLoomsBeamDespatchChallanEntryReport>
{
    Q_OBJECT
public:
    frmLoomsBeamDespatchChallanEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
