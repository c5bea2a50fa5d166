/*
 * Offers the trial balance check as a bare form with a title and the report buttons. It sets no
 * period and no work table flag, and it overrides neither the validation nor the fill. SetFormulas
 * is empty, so no heading, selection or sorting is passed to the report.
 */
#include "finreports/trialbalance/frmTrialBalanceCheck.h"

#include "shell/reporting/ReportControls.h"

#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLabel>
#include <QVBoxLayout>

frmTrialBalanceCheck::frmTrialBalanceCheck()
{
    const QString title = QStringLiteral("Check Trial Balance Difference");
    SetCaption(title);
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, title);
    ReportFormOptions options;
    options.Title = QStringLiteral("Reports");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmTrialBalanceCheck::Form_Load()
{
    Report->Form_Load();
    MsgLineBreak = QStringLiteral("\r\n\r");
}

static const FormRegistration registration{"frmTrialBalanceCheck", HooksOf<frmTrialBalanceCheck>()};
