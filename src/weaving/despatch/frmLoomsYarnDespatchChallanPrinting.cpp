/*
 * Sets up the printing form for yarn despatch challans and leaves the work to ChallanPrinting,
 * which the constructor creates so that Printing() can be used from then on.
 */
#include "weaving/despatch/frmLoomsYarnDespatchChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsYarnDespatchChallanPrinting::frmLoomsYarnDespatchChallanPrinting()
{
    // AutoPrint takes an address, not a value, so the setting can be looked up when printing
    // happens.
    printing_ = new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsYarnDespChl"),
                                            .ReportFile = QStringLiteral("236.rpt"),
                                            .AutoPrint = &YarnDespatchChallanAutoPrint,
                                            .FrameCaption = QStringLiteral("Challan Serial No.")});
}

void frmLoomsYarnDespatchChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsYarnDespatchChallanPrinting",
                                           HooksOf<frmLoomsYarnDespatchChallanPrinting>()};
