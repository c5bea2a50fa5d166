// Prints yarn despatch challans by serial number range (report file 236.rpt); the entry
// form's "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsYarnDespatchChallanPrinting : public FormOf<frmLoomsYarnDespatchChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsYarnDespatchChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
