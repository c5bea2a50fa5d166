/*
 * Supplies the caption, the date prompt and the report file for a JobworkBeamCardReport, which
 * runs the whole report, and passes the form's loading on to it.
 */
#include "jobwork/frmLoomsJobworkBeamWithTakaDetailsReport.h"

#include "jobwork/JobworkBeamCardReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkBeamWithTakaDetailsReport::frmLoomsJobworkBeamWithTakaDetailsReport()
{
    // Must be set here: Form_Load and Card() use the pointer without a test.
    card_ =
        new JobworkBeamCardReport(*this, {QStringLiteral("Beam Details With Taka -Jobwork Report"),
                                          QStringLiteral("Select Beam Issued To Jobworker Date"),
                                          QStringLiteral("\\RPTFILES\\137.rpt")});
}

void frmLoomsJobworkBeamWithTakaDetailsReport::Form_Load()
{
    card_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkBeamWithTakaDetailsReport",
                                           HooksOf<frmLoomsJobworkBeamWithTakaDetailsReport>()};
