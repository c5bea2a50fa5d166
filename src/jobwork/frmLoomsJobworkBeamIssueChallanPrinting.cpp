/*
 * Sets up the printing of jobwork beam issue challans by giving a ChallanPrinting object the
 * query, report file, auto-print flag and frame caption; Form_Load only forwards to it. The issue
 * entry form reaches the same object through Printing() to print one challan.
 */
#include "jobwork/frmLoomsJobworkBeamIssueChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsJobworkBeamIssueChallanPrinting::frmLoomsJobworkBeamIssueChallanPrinting()
{
    printing_ =
        new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsJbwkBeamIssueChallan"),
                                    .ReportFile = QStringLiteral("133.rpt"),
                                    .AutoPrint = &JobworkBeamChallanAutoPrint,
                                    .FrameCaption = QStringLiteral("Challan Serial No.")});
}

void frmLoomsJobworkBeamIssueChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkBeamIssueChallanPrinting",
                                           HooksOf<frmLoomsJobworkBeamIssueChallanPrinting>()};
