// The register of takas received back: the lines of a period, of one party, challan, taka or item,
// printed in the chosen order (204.rpt) or listed on screen to reopen an entry.
#pragma once

#include "platform/ui/Form.h"

class ChallanRegister;

class frmLoomsTakaReturnReports : public FormOf<frmLoomsTakaReturnReports>
{
    Q_OBJECT
public:
    frmLoomsTakaReturnReports();
    ChallanRegister& Register() { return *register_; }

protected:
    void Form_Load() override;

private:
    ChallanRegister* register_;
};
