/*
 * Prints account figures month by month over a date range, for all or picked groups and accounts.
 * The form hands itself to a ReportForm as its rules: ValidateReport checks the choices,
 * Filltbl_TempAccountValuesMonthly rebuilds the work table, and SetFormulas supplies captions,
 * record selection and sort. The picks narrow only the printed rows, through SelectionFormula; the
 * work table is filled by the dates alone. SelectedCount, SelectedCount2 and SelectivePending
 * carry a pick from the Select buttons to one run, and SetFormulas resets them at its end.
 */
#include "finreports/finalaccounts/frmAccountFiguresMonthlyReport.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAccountFiguresMonthlyReport::frmAccountFiguresMonthlyReport()
{
    SetCaption(QStringLiteral("Account Monthly Reports"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Account Monthly Reports"));
    DateFrame(this, layout, QStringLiteral("Select Date."), &dtFrom, &dtTo);
    OptionAndSelectFrame(this, layout, QStringLiteral("FrameGroups"),
                         QStringLiteral("          -:Select Groups:-"),
                         {&optAllGroup, "optAllGroup", "Name Wise (Select All Groups)",
                          &cmdSelectiveGroup, "cmdSelectiveGroup", "&Select Groups"});
    OptionAndSelectFrame(this, layout, QStringLiteral("FrameAccounts"),
                         QStringLiteral("          -:Select Accounts:-"),
                         {&optAllAccount, "optAllAccount", "Name Wise (Select All Accounts)",
                          &cmdSelectiveAccount, "cmdSelectiveAccount", "&Select Accounts"});

    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempAccountValuesMonthly");
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());

    // With the All option off, ValidateReport refuses the run while SelectedCount is 0. Both
    // Select buttons open the same dialog, so ReportKey has to be set before it is shown to tell
    // the group pick from the account pick.
    On(cmdSelectiveGroup).Click([this] {
        ClearOption(optAllGroup);
        ReportKey = QStringLiteral("AccountFigMonthlySelGroups");
        SelectivePending = QStringLiteral("YES");
        frmMultipleSelection::ShowDialog();
    });
    On(cmdSelectiveAccount).Click([this] {
        ClearOption(optAllAccount);
        ReportKey = QStringLiteral("AccountFigMonthlySelAccounts");
        SelectivePending = QStringLiteral("YES");
        frmMultipleSelection::ShowDialog();
    });
}

void frmAccountFiguresMonthlyReport::Form_Load()
{
    Report->Form_Load();
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optAllGroup->setChecked(true);
    optAllAccount->setChecked(true);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// The dates may lie outside the financial year: the figures of any months can be compared.
void frmAccountFiguresMonthlyReport::ValidateReport(QString& message)
{
    // The report options of this form carry no Period, so the order of the dates is checked here.
    // Equal dates pass, as a range of one day.
    if (dtTo->date() < dtFrom->date())
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") + MsgLineBreak;
    if (!optAllGroup->isChecked() && SelectedCount == 0)
        message += QStringLiteral("No Groups Selected...") + MsgLineBreak;
    if (!optAllAccount->isChecked() && SelectedCount2 == 0)
        message += QStringLiteral("No Accounts Selected...") + MsgLineBreak;
}

bool frmAccountFiguresMonthlyReport::Filltbl_TempAccountValuesMonthly(Connection& connection)
{
    // The command serves only for its text, which becomes the inner SELECT of the INSERT below;
    // its date parameters are therefore bound on that statement. SELECT * matches columns by
    // position, so the query must return the six code and name columns and then the twelve month
    // figures in exactly the listed order.
    Command query(connection, QStringLiteral("qry_AccountValuesMonthly"));
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempAccountValuesMonthly"));
    const int rows = connection.Execute(
        QStringLiteral("INSERT INTO tbl_TempAccountValuesMonthly (AccCode, AccName, GroupCode, "
                       "GroupName, CategoryCode, CategoryName, Field1, Field2, Field3, Field4, "
                       "Field5, Field6, Field7, Field8, Field9, Field10, Field11, Field12) "
                       "SELECT * FROM (") +
            query.CommandText() + u')',
        QVariantMap{{QStringLiteral("FromDate"), dtFrom->date()},
                    {QStringLiteral("ToDate"), dtTo->date()}});
    return rows > 0;
}

QString frmAccountFiguresMonthlyReport::SelectionFormula() const
{
    // Without a pending pick there is no condition at all, whatever the option buttons show.
    if (SelectivePending != QStringLiteral("YES"))
        return {};
    // The two picks are kept apart: the default call reads the groups and the call with true reads
    // the accounts. Each condition gets its own parentheses so that the " and " joining them below
    // cannot split a condition made of several names.
    const QString groups =
        u'(' + NamePicks::FromSelection().FormulaCondition(QStringLiteral("{GroupName} ")) + u')';
    const QString accounts =
        u'(' + NamePicks::FromSelection(true).FormulaCondition(QStringLiteral("{AccName} ")) + u')';
    if (optAllGroup->isChecked())
        return optAllAccount->isChecked() ? QString() : accounts;
    return optAllAccount->isChecked() ? groups : groups + QStringLiteral(" and ") + accounts;
}

void frmAccountFiguresMonthlyReport::SetFormulas(ReportForm& report)
{
    const QString words =
        QStringLiteral("%1 Groups & %2 Accounts   ")
            .arg(optAllGroup->isChecked() ? QStringLiteral("All") : QStringLiteral("Selective"),
                 optAllAccount->isChecked() ? QStringLiteral("All") : QStringLiteral("Selective"));
    // Formula 1 is the sub-header of this report; the month captions follow it.
    report.Formula(1, QStringLiteral("SubHeader"),
                   words + QStringLiteral("(Invoice Date Wise)   (From %1 to %2)")
                               .arg(FormatDate(dtFrom->date()), FormatDate(dtTo->date())));
    // Captions count on from the month of the From date, not from the start of the year: a From
    // date of 15 November 2023 gives Month1 "Nov-23" and Month12 "Oct-24". Formulas 3 to 14 are
    // set on every run, however short the range, and the month names are English whatever the
    // regional settings.
    const QDate first(dtFrom->date().year(), dtFrom->date().month(), 1);
    const QLocale english(QLocale::English);
    for (int month = 0; month < 12; ++month)
        report.Formula(3 + month, QStringLiteral("Month%1").arg(month + 1),
                       english.toString(first.addMonths(month), QStringLiteral("MMM-yy")));
    const QString selection = SelectionFormula();
    if (!selection.isEmpty())
        report.Selection(selection);
    report.Sort({QStringLiteral("+{tbl_TempAccountValuesMonthly.AccName}")});
    // The reset must follow SelectionFormula, which returns nothing once SelectivePending is
    // cleared. A further run with an All option off needs a new pick.
    SelectedCount = 0;
    SelectedCount2 = 0;
    SelectivePending.clear();
}

static const FormRegistration registration{"frmAccountFiguresMonthlyReport",
                                           HooksOf<frmAccountFiguresMonthlyReport>()};
