// Yarn cartons sent to a jobworker: a challan of cartons, each picked from the cartons in stock or
// typed with its yarn and weights by hand. A carton goes to a jobworker once, and never after it
// has left the stock another way.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsJobworkYarnIssueEntry : public ChallanVoucherFormOf<frmLoomsJobworkYarnIssueEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkYarnIssueEntry();
};
