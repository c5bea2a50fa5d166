// Beam despatch challans: own beams that leave the mill for a party, one line per beam with its
// takas, metres and weights. A beam is offered and accepted only while it is on no loom, with no
// jobworker and on no other despatch line.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsBeamDespatchChallanEntry
    : public ChallanVoucherFormOf<frmLoomsBeamDespatchChallanEntry>
{
    Q_OBJECT
public:
    frmLoomsBeamDespatchChallanEntry();
};
