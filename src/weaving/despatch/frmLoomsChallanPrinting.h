// Prints taka challans in the normal format by serial number range (report file 117.rpt); the
// challan entry's "&Chl Print" prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsChallanPrinting : public FormOf<frmLoomsChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
