// The jobwork beam card report (132.rpt): the card of each beam sent to a jobworker: its issue,
// loading and the takas woven from it, for the beams issued in a period.
#pragma once

#include "platform/ui/Form.h"

class JobworkBeamCardReport;

class frmLoomsJobworkBeamCardReport : public FormOf<frmLoomsJobworkBeamCardReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamCardReport();
    JobworkBeamCardReport& Card() { return *card_; }

protected:
    void Form_Load() override;

private:
    JobworkBeamCardReport* card_;
};
