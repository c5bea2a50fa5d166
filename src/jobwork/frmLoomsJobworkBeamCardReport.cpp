/*
 * Sets up the jobwork beam card report by handing this form, its caption, its date label and its
 * report file to a JobworkBeamCardReport. Form_Load only forwards there, and the registration ties
 * the form to its name.
 */
#include "jobwork/frmLoomsJobworkBeamCardReport.h"

#include "jobwork/JobworkBeamCardReport.h"
#include "shell/mainwindow/FormDirectory.h"

frmLoomsJobworkBeamCardReport::frmLoomsJobworkBeamCardReport()
{
    card_ = new JobworkBeamCardReport(*this, {QStringLiteral("Beam Card Report-Jobwork"),
                                              QStringLiteral("Beam Issued To Jobworker Date"),
                                              QStringLiteral("\\RPTFILES\\132.rpt")});
}

void frmLoomsJobworkBeamCardReport::Form_Load()
{
    card_->Form_Load();
}

static const FormRegistration registration{"frmLoomsJobworkBeamCardReport",
                                           HooksOf<frmLoomsJobworkBeamCardReport>()};
