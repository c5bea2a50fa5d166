// Prints beam despatch challans by serial number range (report file 113.rpt); the entry
// form's "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsBeamDespatchChallanPrinting : public FormOf<frmLoomsBeamDespatchChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsBeamDespatchChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
