// Prints rolls challans sent to jobworkers by serial number range (report file 149.rpt); the entry
// form's
// "&Challan" button prints its shown challan through it at once.
#pragma once

#include "platform/ui/Form.h"

class ChallanPrinting;

class frmLoomsJobworkRollsIssueChallanPrinting
    : public FormOf<frmLoomsJobworkRollsIssueChallanPrinting>
{
    Q_OBJECT
public:
    frmLoomsJobworkRollsIssueChallanPrinting();
    ChallanPrinting& Printing() { return *printing_; }

protected:
    void Form_Load() override;

private:
    ChallanPrinting* printing_;
};
