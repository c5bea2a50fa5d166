/*
 * Builds a form that runs one fixed report and offers no choices beyond the report buttons. The
 * constructor lays out the title and the button panel of a ReportForm, which takes its rules, such
 * as the report file, from this form; Form_Load passes the loading on to it.
 */
#include "weaving/despatch/frmDespatchDetailsReport.h"

#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

frmDespatchDetailsReport::frmDespatchDetailsReport()
{
    const QString title = QStringLiteral("Without Stock Taka Desp. Reports");
    SetCaption(title);
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, title);
    lblTitle->setAlignment(Qt::AlignCenter);
    ReportFormOptions options;
    options.Title = QStringLiteral("Reports");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmDespatchDetailsReport::Form_Load()
{
    Report->Form_Load();
    MsgLineBreak = QStringLiteral("\r\n\r");
}

static const FormRegistration registration{"frmDespatchDetailsReport",
                                           HooksOf<frmDespatchDetailsReport>()};
