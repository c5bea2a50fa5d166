/*
 * Prints the stock of items by date over a period, for all items or for a picked few. The
 * constructor builds the controls and hands them to a ReportForm together with the form itself,
 * whose ValidateReport, FillWorkTable and SetFormulas supply the parts of a run that are special
 * to this report. How many items are picked is read from the shared SelectedCount, which is
 * cleared after a run.
 */
#include "finreports/frmItemDateWiseBalanceReport.h"

#include "finreports/ItemLedgerFill.h"
#include "finreports/frmItemLedgerReports.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmItemDateWiseBalanceReport::frmItemDateWiseBalanceReport()
{
    SetCaption(QStringLiteral("Date Wise Item Balance Report "));
    auto* outer = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("Date Wise Item Balance Report "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(lblTitle);
    auto* dates = new QGroupBox(QStringLiteral("Select Date"), this);
    auto* dateRow = new QHBoxLayout(dates);
    dtFrom = new DTPicker(dates);
    dtFrom->setObjectName(QStringLiteral("dtFrom"));
    dtTo = new DTPicker(dates);
    dtTo->setObjectName(QStringLiteral("dtTo"));
    dateRow->addWidget(dtFrom);
    dateRow->addWidget(dtTo);
    outer->addWidget(dates);
    auto* sorting = new QGroupBox(QStringLiteral("Select Sorting"), this);
    auto* sortRow = new QHBoxLayout(sorting);
    optAllItem = new QRadioButton(QStringLiteral("Name Wise (All Items)"), sorting);
    optAllItem->setObjectName(QStringLiteral("optAllItem"));
    cmdSelectiveItems = new QPushButton(QStringLiteral("&Selective Items"), sorting);
    cmdSelectiveItems->setObjectName(QStringLiteral("cmdSelectiveItems"));
    sortRow->addWidget(optAllItem);
    sortRow->addWidget(cmdSelectiveItems);
    outer->addWidget(sorting);

    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempItemLedgerInUse");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    options.From = dtFrom;
    options.To = dtTo;
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());

    // Reaching the button is enough to drop "all items", by Tab as well as by mouse. Qt lets the
    // radio button be unchecked because it is alone in its group box; beside a second one it would
    // stay checked.
    On(cmdSelectiveItems).GotFocus([this] { optAllItem->setChecked(false); });
    On(cmdSelectiveItems).Click([] { frmMultipleSelection::ShowDialog(); });
    // The count is cleared after cmdReport_Click, not before, because ValidateReport reads it. It
    // is cleared whatever came of the run, so the next selective report needs a new pick.
    On(Report->cmdReport()).Click([this] {
        Report->cmdReport_Click();
        SelectedCount = 0;
    });
}

void frmItemDateWiseBalanceReport::Form_Load()
{
    Report->Form_Load();
    optAllItem->setChecked(true);
}

void frmItemDateWiseBalanceReport::ValidateReport(QString& message)
{
    if (SelectedCount == 0 && !optAllItem->isChecked())
        message += QStringLiteral("No Items Selected...") + MsgLineBreak;
}

bool frmItemDateWiseBalanceReport::FillWorkTable(Connection& connection)
{
    FillItemDateWiseBalance(connection, dtFrom->date(), dtTo->date(),
                            ChosenItems(optAllItem->isChecked()));
    // Any row counts, with no filter, so the answer speaks for this run only while no other run's
    // rows stand in the table.
    return connection.HasRow(QStringLiteral("SELECT 1 FROM tbl_TempItemLedger"));
}

void frmItemDateWiseBalanceReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Date Wise Item Stock"));
    report.SubHeader(QStringLiteral("From ") + FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                     FormatDate(dtTo->date()));
}

static const FormRegistration registration{"frmItemDateWiseBalanceReport",
                                           HooksOf<frmItemDateWiseBalanceReport>()};
