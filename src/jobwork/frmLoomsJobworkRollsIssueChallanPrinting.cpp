/*
 * Sets up the printing of rolls issue challans: the constructor gives the shared ChallanPrinting
 * helper its query, report file and auto-print flag, and Form_Load passes straight on to it. The
 * registration at the end files the form's hooks under its name.
 */
#include "jobwork/frmLoomsJobworkRollsIssueChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsJobworkRollsIssueChallanPrinting::frmLoomsJobworkRollsIssueChallanPrinting()
{
    printing_ =
        new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsJbwkRollsIssueChallan"),
                                    .ReportFile = QStringLiteral("149.rpt"),
                                    .AutoPrint = &JobworkRollsChallanAutoPrint,
                                    .FrameCaption = QStringLiteral("Select Challan Serial No.")});
}

void frmLoomsJobworkRollsIssueChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkRollsIssueChallanPrinting",
                                           HooksOf<frmLoomsJobworkRollsIssueChallanPrinting>()};
