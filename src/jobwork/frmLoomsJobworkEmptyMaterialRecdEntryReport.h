// The register of empty material received back from jobworkers: the entries of a period, of one
// party or other particular value, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkEmptyMaterialRecdEntryReport
    : public FormOf<frmLoomsJobworkEmptyMaterialRecdEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkEmptyMaterialRecdEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
