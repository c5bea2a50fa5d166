/*
 * Ties a ChallanPrinting helper to the query and report file of the empty-material challan; other
 * forms reach it through Printing() to print a challan directly.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsJobworkEmptyMaterialIssueChallanPrinting::frmLoomsJobworkEmptyMaterialIssueChallanPrinting()
{
    // The designated initialisers must follow the order in which the options type declares its
    // members.
    printing_ = new ChallanPrinting(
        *this, {.Query = QStringLiteral("qry_LoomsJbwkEmptyMaterialIssueEntryChallan"),
                .ReportFile = QStringLiteral("138.rpt"),
                .AutoPrint = &JobworkEmptyMaterialChallanAutoPrint,
                .FrameCaption = QStringLiteral("Challan Serial No.")});
}

void frmLoomsJobworkEmptyMaterialIssueChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{
    "frmLoomsJobworkEmptyMaterialIssueChallanPrinting",
    HooksOf<frmLoomsJobworkEmptyMaterialIssueChallanPrinting>()};
