// Prints empty-material challans sent to jobworkers by serial number range (report file 138.rpt);
// the entry form's
// "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsJobworkEmptyMaterialIssueChallanPrinting
    : public FormOf<frmLoomsJobworkEmptyMaterialIssueChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsJobworkEmptyMaterialIssueChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
