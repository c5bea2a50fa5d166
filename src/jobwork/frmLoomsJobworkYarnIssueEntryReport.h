// The register of yarn challans sent to jobworkers: the carton lines: the entries of a period, of
// one party or other particular value, printed in the chosen order or listed on screen to reopen
// one.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsJobworkYarnIssueEntryReport : public FormOf<frmLoomsJobworkYarnIssueEntryReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkYarnIssueEntryReport();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
