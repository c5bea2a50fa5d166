// Prints the challans of beams sent to jobworkers by serial number range (report file 133.rpt);
// the entry form's "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsJobworkBeamIssueChallanPrinting
    : public FormOf<frmLoomsJobworkBeamIssueChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamIssueChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
