// Prints yarn challans sent to jobworkers by serial number range (report file 158.rpt); the entry
// form's
// "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsJobworkYarnIssueChallanPrinting
    : public FormOf<frmLoomsJobworkYarnIssueChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsJobworkYarnIssueChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
