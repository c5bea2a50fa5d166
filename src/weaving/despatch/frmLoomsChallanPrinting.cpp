/*
 * Sets up a ChallanPrinting object with the query, report file and switches for this challan
 * format, and passes the form's load on to it.
 */
#include "weaving/despatch/frmLoomsChallanPrinting.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanPrinting.h"
#include "weaving/despatch/common/DespatchFlags.h"

frmLoomsChallanPrinting::frmLoomsChallanPrinting()
{
    // The address of TakaChallanAutoPrint is passed, not its value, so a change made to the flag
    // after construction is still seen.
    printing_ = new ChallanPrinting(*this, {.Query = QStringLiteral("qry_LoomsChallanReport"),
                                            .ReportFile = QStringLiteral("117.rpt"),
                                            .AutoPrint = &TakaChallanAutoPrint,
                                            .TinFormula = QStringLiteral("TIN"),
                                            .SaleUnits = true});
}

void frmLoomsChallanPrinting::Form_Load()
{
    printing_->Form_Load();
}

static const FormRegistration registration{"frmLoomsChallanPrinting",
                                           HooksOf<frmLoomsChallanPrinting>()};
