// The opening yarn of a jobworker lot by lot at the start of the year: one entry per jobworker,
// one line per lot with the yarn, denier and kilograms. It feeds the lot-wise stock only; the
// jobworker's stock in kilograms has its own opening holding.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsJobworkPartyLotWiseOpStkMst
    : public ChallanVoucherFormOf<frmLoomsJobworkPartyLotWiseOpStkMst>
{
    Q_OBJECT
public:
    frmLoomsJobworkPartyLotWiseOpStkMst();

    // The search list's pick: the jobworker's entry, or "This Challan No. Does Not Exists...".
    void FindRecordSearch(const QString& partyCode);
};
