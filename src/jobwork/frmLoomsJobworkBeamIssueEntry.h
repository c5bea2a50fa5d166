// Beams sent to a jobworker: own beams that leave for a jobworker's looms, one line per beam with
// its takas, metres and weights. A beam is offered and accepted only while it is on no own loom,
// no despatch challan and no other issue line; once the jobworker has loaded it, its line stays
// and its challan cannot be deleted, and an update keeps the loading as it stands.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsJobworkBeamIssueEntry : public ChallanVoucherFormOf<frmLoomsJobworkBeamIssueEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamIssueEntry();
};
