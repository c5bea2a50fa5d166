// Beams received from a jobworker: beams he prepared and delivers, one line per beam with its
// yarn, lot, ends, takas, metres and weights. Their numbers are his: they stand on one received
// line and never among the own beams.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsJobworkBeamRecdEntry : public ChallanVoucherFormOf<frmLoomsJobworkBeamRecdEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamRecdEntry();
};
