// Yarn despatch challans: whole cartons from the carton stock that leave the mill for a party. A
// line is picked from the carton list and only its remarks are typed; the carton's details are
// read from the carton balance whenever the challan is shown.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class frmLoomsYarnDespatchChallanEntry
    : public ChallanVoucherFormOf<frmLoomsYarnDespatchChallanEntry>
{
    Q_OBJECT
public:
    frmLoomsYarnDespatchChallanEntry();
};
