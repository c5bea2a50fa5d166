/*
 * Wraps a shared ChallanPrinting for beam despatch challans: the constructor gives it the query,
 * the report file and the address of the auto-print flag, so it works on the shared flag itself
 * and not on a copy. Form_Load passes the loading on to it.
 */
#include "weaving/despatch/frmLoomsBeamDespatchChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsBeamDespatchChallanPrinting::frmLoomsBeamDespatchChallanPrinting()
{
    printing_ = new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsBeamDespChallan"),
                                            .ReportFile = QStringLiteral("113.rpt"),
                                            .AutoPrint = &BeamDespatchChallanAutoPrint,
                                            .FrameCaption = QStringLiteral("Challan Serial No")});
}

void frmLoomsBeamDespatchChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsBeamDespatchChallanPrinting",
                                           HooksOf<frmLoomsBeamDespatchChallanPrinting>()};
