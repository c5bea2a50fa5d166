/*
 * Prints the trial balances of several companies up to one date. On activation the form closes
 * itself again if no company list is defined. A run fills the work table through
 * FillMultiTrialBalanceUpto, which returns the folders it had to leave out; these wait in
 * m_unreadable until SetFormulas tells the user and sets headings and sorting.
 */
#include "finreports/trialbalance/frmMultiTrialBalanceReport.h"

#include "finreports/trialbalance/modMultiUptoTrialBalance.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

frmMultiTrialBalanceReport::frmMultiTrialBalanceReport()
{
    SetCaption(QStringLiteral("Trial Balance Report (Multi)"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Trial Balance Report (Multi)"));
    DateFrame(this, layout, QStringLiteral("Select Date Selection"), &dtFrom, &dtTo,
              QStringLiteral("As On :"));
    // Only the closing date is the user's to choose; the hidden start date is still needed for the
    // report period below.
    HideDate(dtFrom);
    OptionsFrame(this, layout, QStringLiteral("Select Display Format"),
                 {{&optDetailed, "optDetailed", "Detailed"}, {&optSimple, "optSimple", "Simple"}});
    OptionsFrame(
        this, layout, QStringLiteral("Select Sorting By"),
        {{&optCodeWise, "optCodeWise", "Code Wise"}, {&optNameWise, "optNameWise", "Name Wise"}});

    ReportFormOptions options;
    options.Title = QStringLiteral("Trial Balance Report");
    options.WorkTableFlag = QStringLiteral("TempMultiTrialBalanceUpto");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());
}

void frmMultiTrialBalanceReport::Form_Load()
{
    Report->Form_Load();
    optDetailed->setChecked(true);
    optNameWise->setChecked(true);
}

// Without further companies there is nothing to add up: the form says so and closes.
void frmMultiTrialBalanceReport::Form_Activate()
{
    // One listed row is enough to stay open. Whether its folder can be read shows only during the
    // fill.
    if (AnyRow(*CompanyConnection, QStringLiteral("SELECT FolderName FROM tbl_MultiCompanyList")))
        return;
    MsgBox(QStringLiteral("Multi-Company List Not Defined In Company Master Information & Thus "
                          "Cannot View Multi-Company Reports"),
           vbInformation, QStringLiteral("Multi-Company Reports"));
    // Unloading waits until control is back in the event loop, so the form is not closed inside
    // its own activation. With the form as context, Qt drops the call if the form is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { Unload(); });
}

bool frmMultiTrialBalanceReport::FillWorkTable(Connection& connection)
{
    // Each fill replaces the list, so a folder that failed in an earlier run is not reported
    // again. Unreadable companies do not fail the run: the others are still printed.
    m_unreadable = FillMultiTrialBalanceUpto(connection, dtTo->date());
    return true;
}

void frmMultiTrialBalanceReport::SetFormulas(ReportForm& report)
{
    // Told after the fill's transaction has ended, so that the box never keeps the data file
    // locked for the other PCs.
    if (!m_unreadable.isEmpty())
        MsgBox(QStringLiteral("The data of these companies could not be read and is left out of "
                              "the report:") +
                   QStringLiteral("\r\n") + m_unreadable.join(QStringLiteral("\r\n")),
               vbInformation, QStringLiteral("Trial Balance Report"));
    report.SubHeaderMain(QStringLiteral("Multi - Trial Balance Report"));
    report.SubHeader(QStringLiteral("As on ") + FormatDate(dtTo->date()));
    // The folder has to stay the first sort field, or the accounts of different companies would be
    // mixed; code or name orders the accounts within a company.
    report.Sort({QStringLiteral("+{tbl_TempMultiTrialBalanceUpto.VekFolderName}"),
                 optCodeWise->isChecked()
                     ? QStringLiteral("+{tbl_TempMultiTrialBalanceUpto.AccCode}")
                     : QStringLiteral("+{tbl_TempMultiTrialBalanceUpto.AccName}")});
}

QString frmMultiTrialBalanceReport::ReportFile()
{
    return optSimple->isChecked() ? QStringLiteral("\\RPTFILES\\54.rpt")
                                  : QStringLiteral("\\RPTFILES\\53.rpt");
}

static const FormRegistration registration{"frmMultiTrialBalanceReport",
                                           HooksOf<frmMultiTrialBalanceReport>()};
