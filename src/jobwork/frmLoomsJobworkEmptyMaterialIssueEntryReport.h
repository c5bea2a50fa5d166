// The register of empty material sent to jobworkers: the entries of a period, of one party or other
// particular value, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkEmptyMaterialIssueEntryReport
    : public FormOf<frmLoomsJobworkEmptyMaterialIssueEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkEmptyMaterialIssueEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
