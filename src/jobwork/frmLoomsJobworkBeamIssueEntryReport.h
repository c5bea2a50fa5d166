// The register of beams sent to jobworkers: the challans of a period, of one jobworker, beam or
// challan number, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkBeamIssueEntryReport : public FormOf<frmLoomsJobworkBeamIssueEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamIssueEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
