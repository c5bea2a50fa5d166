/*
 * Runs the day-by-day item stock report over a period, for all items or for picked ones. The
 * constructor builds the controls and gives the form to a ReportForm, which gets the form's
 * validation, fill, headings and report file through ReportFormRules. The picks are not held by
 * the form: SelectedCount is shared state, so ValidateReport and FillWorkTable must have used the
 * selection before the click handler added last in the constructor sets the count to zero.
 */
#include "finreports/books/frmItemDateWiseBalanceReport.h"

#include "finreports/books/ItemLedgerFill.h"
#include "finreports/books/frmItemLedgerReports.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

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
    lblTitle = TitleLabel(this, outer, QStringLiteral("Date Wise Item Balance Report "));
    DateFrame(this, outer, QStringLiteral("Select Date"), &dtFrom, &dtTo);
    OptionAndSelectFrame(this, outer, QStringLiteral("fraSorting"),
                         QStringLiteral("Select Sorting"),
                         {&optAllItem, "optAllItem", "Name Wise (All Items)", &cmdSelectiveItems,
                          "cmdSelectiveItems", "&Selective Items"});

    ReportFormOptions options;
    // The item ledger form passes the same flag name, so the two reports share one work-table
    // flag.
    options.WorkTableFlag = QStringLiteral("TempItemLedgerInUse");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // The pickers are used here, so DateFrame must already have set both pointers.
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());

    // Choosing picked items clears "All Item Wise"; Tab passing the button clears nothing.
    SelectButton(*this, optAllItem, cmdSelectiveItems);
    // After each run (the report form's own handler runs first) the item selection is over.
    On(Report->cmdReport()).Click([] { SelectedCount = 0; });
}

void frmItemDateWiseBalanceReport::Form_Load()
{
    Report->Form_Load();
    // Starting with all items lets a run without any picks pass ValidateReport.
    optAllItem->setChecked(true);
}

void frmItemDateWiseBalanceReport::ValidateReport(QString& message)
{
    // The count matters only while "all items" is off. The text is appended, so messages already
    // gathered are kept.
    if (SelectedCount == 0 && !optAllItem->isChecked())
        message += QStringLiteral("No Items Selected...") + MsgLineBreak;
}

bool frmItemDateWiseBalanceReport::FillWorkTable(Connection& connection)
{
    FillItemDateWiseBalance(connection, dtFrom->date(), dtTo->date(),
                            ChosenItems(optAllItem->isChecked()));
    // The answer comes from the table after the fill: it is false when tbl_TempItemLedger has no
    // row for the chosen dates and items.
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
