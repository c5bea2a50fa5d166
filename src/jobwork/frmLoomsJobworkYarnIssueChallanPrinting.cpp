/*
 * Prints the challans of yarn issued to jobworkers by giving ChallanPrinting a query, a report
 * file and a caption, and passing Form_Load on to it.
 */
#include "jobwork/frmLoomsJobworkYarnIssueChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsJobworkYarnIssueChallanPrinting::frmLoomsJobworkYarnIssueChallanPrinting()
{
    // AutoPrint takes the address of the flag, not its value, so a change made after this form is
    // built is still seen through it.
    printing_ =
        new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsJbwkYarnIssueChallan"),
                                    .ReportFile = QStringLiteral("158.rpt"),
                                    .AutoPrint = &JobworkYarnChallanAutoPrint,
                                    .FrameCaption = QStringLiteral("Challan Serial No.")});
}

void frmLoomsJobworkYarnIssueChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkYarnIssueChallanPrinting",
                                           HooksOf<frmLoomsJobworkYarnIssueChallanPrinting>()};
