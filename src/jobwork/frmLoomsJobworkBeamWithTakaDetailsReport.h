// The jobwork beam card report (137.rpt): each beam sent to a jobworker with the details of every
// taka woven from it, for the beams issued in a period.
#pragma once

#include "platform/ui/Form.h"

class JobworkBeamCardReport;

class frmLoomsJobworkBeamWithTakaDetailsReport
    : public FormOf<frmLoomsJobworkBeamWithTakaDetailsReport>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamWithTakaDetailsReport();
    JobworkBeamCardReport& Card() { return *card_; }

protected:
    void Form_Load() override;

private:
    JobworkBeamCardReport* card_;
};
