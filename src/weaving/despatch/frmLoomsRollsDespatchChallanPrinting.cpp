/*
 * Sets up a form that hands its work to a ChallanPrinting built in the constructor with the query,
 * report file, auto-print flag and frame caption; loading the form only passes the event on, and
 * the static registration lists the form under its name.
 */
#include "weaving/despatch/frmLoomsRollsDespatchChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsRollsDespatchChallanPrinting::frmLoomsRollsDespatchChallanPrinting()
{
    printing_ = new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsRollsDespChl"),
                                            .ReportFile = QStringLiteral("179.rpt"),
                                            .AutoPrint = &RollsDespatchChallanAutoPrint,
                                            .FrameCaption = QStringLiteral("Challan Serial No.")});
}

void frmLoomsRollsDespatchChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsRollsDespatchChallanPrinting",
                                           HooksOf<frmLoomsRollsDespatchChallanPrinting>()};
