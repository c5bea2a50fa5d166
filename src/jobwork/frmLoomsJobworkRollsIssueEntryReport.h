// The register of rolls challans sent to jobworkers: the entries of a period, of one party or other
// particular value, printed in the chosen order or listed on screen to reopen one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkRollsIssueEntryReport : public FormOf<frmLoomsJobworkRollsIssueEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkRollsIssueEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
