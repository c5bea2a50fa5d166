/*
 * Prints interest at one typed percentage on the accounts of a period, for all or picked parties.
 * The form gathers the dates, the rate and the party option into an InterestRun, and
 * FillInterestCalculation does the calculation and fills the work table. Rate is the one place
 * where the text box becomes a number, used both by the check before the run and by the fill.
 * SetFormulas then prints the rate in the sub-header and resets the pick count.
 */
#include "finreports/finalaccounts/frmInterestCalculationReports.h"

#include "finreports/finalaccounts/InterestCalculation.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmInterestCalculationReports::frmInterestCalculationReports()
{
    SetCaption(QStringLiteral("Interest Calculation Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Interest Calculation Report"));

    auto* value = new QGroupBox(QStringLiteral("Enter Value"), this);
    auto* valueRow = new QHBoxLayout(value);
    auto* label = Named<QLabel>(value, QStringLiteral("lblFromRange"));
    label->setText(QStringLiteral("Enter Interest In Percentage :"));
    txtInterestPer = Named<QLineEdit>(value, QStringLiteral("txtInterestPer"));
    valueRow->addWidget(label);
    valueRow->addWidget(txtInterestPer);
    valueRow->addWidget(new QLabel(QStringLiteral("%"), value));
    layout->addWidget(value);

    DateFrame(this, layout, QStringLiteral("Select Date"), &dtFrom, &dtTo);
    OptionAndSelectFrame(this, layout, QStringLiteral("FrameSorting"),
                         QStringLiteral("Select Sorting"),
                         {&optAllParty, "optAllParty", "All Parties Wise", &cmdSelectiveParty,
                          "cmdSelectiveParty", "&Selective Parties"});

    Report = new ReportForm(*this,
                            PeriodReportOptions(dtFrom, dtTo, PeriodCheck::WithinYear,
                                                QStringLiteral("TempInterestCalculation")),
                            *this);
    layout->addWidget(Report->ButtonPanel());

    SelectButton(*this, optAllParty, cmdSelectiveParty);
    On(txtInterestPer)
        .GotFocus([this] {
            bool number = false;
            const double rate = txtInterestPer->text().trimmed().toDouble(&number);
            if (!number || rate == 0)
                txtInterestPer->clear();
        })
        .KeyPress([](int& KeyAscii) {
            // KeyAscii is a reference: setting it to 0 drops the key before it reaches the box.
            if (!NumericKeyOnly(KeyAscii))
                KeyAscii = 0;
        })
        .LostFocus([this] { txtInterestPer->setText(FormatTwoDecimals(txtInterestPer->text())); });
}

// No rate is filled in here, so ValidateReport refuses a run until the user has entered one.
void frmInterestCalculationReports::Form_Load()
{
    Report->Form_Load();
    optAllParty->setChecked(true);
}

// Empty or unreadable text gives 0, which ValidateReport reports as a percentage not entered.
double frmInterestCalculationReports::Rate() const
{
    return txtInterestPer->text().trimmed().toDouble();
}

void frmInterestCalculationReports::ValidateReport(QString& message)
{
    if (Rate() == 0)
        message += QStringLiteral("Interest Percentage Not Entered...") + MsgLineBreak;
    if (SelectedCount == 0 && !optAllParty->isChecked())
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
}

bool frmInterestCalculationReports::Filltbl_TempInterestCalculation(Connection& connection)
{
    InterestRun run;
    run.From = dtFrom->date();
    run.To = dtTo->date();
    run.Rate = Rate();
    // Only the option travels in the run; the picked names are not passed along with it.
    run.AllParties = optAllParty->isChecked();
    // The fill returns a count, and a count of 0 is reported to ReportForm as false, meaning
    // nothing to print.
    return FillInterestCalculation(connection, run) > 0;
}

void frmInterestCalculationReports::SetFormulas(ReportForm& report)
{
    // The rate is printed as it stands in the box, so it keeps the two decimals given to it when
    // the box lost the focus.
    report.SubHeader(
        QStringLiteral("From %1 to %2   (Interest = %3%)")
            .arg(FormatDate(dtFrom->date()), FormatDate(dtTo->date()), txtInterestPer->text()));
    report.Sort({QStringLiteral("+{tbl_TempInterestCalculation.TempTableRowNo}")});
    // Once the count is back at 0, ValidateReport asks for a new pick before the next run on
    // selected parties.
    SelectedCount = 0;
}

static const FormRegistration registration{"frmInterestCalculationReports",
                                           HooksOf<frmInterestCalculationReports>()};
