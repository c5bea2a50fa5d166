// Prints rolls despatch challans by serial number range (report file 179.rpt); the entry
// form's "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsRollsDespatchChallanPrinting : public FormOf<frmLoomsRollsDespatchChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsRollsDespatchChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
