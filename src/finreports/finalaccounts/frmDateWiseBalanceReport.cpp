/*
 * Prints the ledger lines of a period with the closing balance of each day on which an account
 * moved. Filltbl_TempLedger has the shared ledger fill write tbl_TempLedger, removes undated
 * lines, names the journal lines and then calls MarkDayClosingBalances. That last step works on
 * lines in TempTableRowNo order, the same order SetFormulas sorts the report by, so the marked
 * line is also the last one printed for its day. The pick of parties is read during the fill, and
 * its count is reset in SetFormulas.
 */
#include "finreports/finalaccounts/frmDateWiseBalanceReport.h"

#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// One row of tbl_TempLedger in memory; RowId is the key by which the row is updated later.
struct LedgerLine
{
    qint64 RowId;
    qint64 Account;
    QString Date;
    double Balance;
};

// Marks each line with its weekday, and the last line of each account and day with the balance
// the day closed on; the lines come in print order, so within a day the debits (larger first)
// stand before the credits and the marked line carries the balance after all of the day's
// movements.
void MarkDayClosingBalances(Connection& connection)
{
    Statement read = connection.Prepare(QStringLiteral(
        "SELECT rowid, MainCode, Date, Balance FROM tbl_TempLedger ORDER BY TempTableRowNo"));
    read.Bind(QVariantList{});
    // All lines are read before any is updated: the test for the end of a day looks at the
    // following line, and the updates write to the table being read.
    std::vector<LedgerLine> lines;
    while (read.Step())
        lines.push_back({read.Int64(0), read.Int64(1), PlainText(read.Value(2)), read.Double(3)});
    const QLocale english(QLocale::English);
    const QString update =
        QStringLiteral("UPDATE tbl_TempLedger SET Day = ?, DateWiseBalance = ? WHERE rowid = ?");
    for (size_t i = 0; i < lines.size(); ++i) {
        const LedgerLine& line = lines[i];
        // A line closes its day when it is the last of all, or when the next line has another
        // account or another date. If account 7 has balances 500 and 300 on one day and 450 on the
        // next, the lines get 0, 300 and 450. The test for the last line must come first, as it
        // keeps lines[i + 1] within the vector.
        const bool closesDay = i + 1 == lines.size() || lines[i + 1].Account != line.Account ||
                               lines[i + 1].Date != line.Date;
        // Lines that do not close a day get 0 rather than an empty value, so a day that closes at
        // nil looks the same in this column. The weekday is written in English whatever the
        // regional settings.
        connection.Execute(update, {english.toString(ToDate(line.Date), QStringLiteral("dddd")),
                                    closesDay ? line.Balance : 0.0, line.RowId});
    }
}

} // namespace

frmDateWiseBalanceReport::frmDateWiseBalanceReport()
{
    SetCaption(QStringLiteral("Date Wise Balance Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Date Wise Balance Report"));
    DateFrame(this, layout, QStringLiteral("Select Date"), &dtFrom, &dtTo);
    OptionAndSelectFrame(this, layout, QStringLiteral("FrameSorting"),
                         QStringLiteral("Select Sorting"),
                         {&optAllParty, "optAllParty", "All Parties", &cmdSelectiveParty,
                          "cmdSelectiveParty", "&Selective Parties"});

    Report = new ReportForm(*this,
                            PeriodReportOptions(dtFrom, dtTo, PeriodCheck::WithinYear,
                                                QStringLiteral("TempLedgerInUse")),
                            *this);
    layout->addWidget(Report->ButtonPanel());

    SelectButton(*this, optAllParty, cmdSelectiveParty);
}

void frmDateWiseBalanceReport::Form_Load()
{
    Report->Form_Load();
    optAllParty->setChecked(true);
}

void frmDateWiseBalanceReport::ValidateReport(QString& message)
{
    // The period is checked through the report options, so only the pick is left to test here.
    if (SelectedCount == 0 && !optAllParty->isChecked())
        message += QStringLiteral("No Parties Selected...") + MsgLineBreak;
}

// The ledger lines of the period as the books have them, without the accounts that did not move
// (an opening balance alone has no day to close), journal lines named as such.
bool frmDateWiseBalanceReport::Filltbl_TempLedger(Connection& connection)
{
    TempLedgerRequest request;
    request.from = dtFrom->date();
    request.to = dtTo->date();
    if (!optAllParty->isChecked()) {
        const NamePicks picks = NamePicks::FromSelection();
        // A pick can be held either as the names wanted or as the names to leave out; Selected
        // tells which, and the request has to carry it along with the names.
        request.accounts = picks.Selected ? TempLedgerRequest::Accounts::Selected
                                          : TempLedgerRequest::Accounts::AllBut;
        request.names = picks.Names;
    }
    // The ledger fill is not asked for weekdays, since MarkDayClosingBalances writes the Day
    // column itself.
    request.weekdays = false;
    if (!FillTempLedger(connection, request))
        return false;
    // Must come before the marking and the final check: undated lines have no weekday, and a
    // period holding nothing else must end with an empty table and a false result.
    connection.Execute(
        QStringLiteral("DELETE FROM tbl_TempLedger WHERE Date IS NULL OR Date = ''"));
    connection.Execute(QStringLiteral(
        "UPDATE tbl_TempLedger SET RefName = '...JOURNAL ENTRY...' WHERE RefCode = -1 OR RefCode "
        "IS NULL"));
    MarkDayClosingBalances(connection);
    return connection.HasRow(QStringLiteral("SELECT 1 FROM tbl_TempLedger"));
}

void frmDateWiseBalanceReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Date Wise Balance Report"));
    report.SubHeader(
        QStringLiteral("From %1 to %2").arg(FormatDate(dtFrom->date()), FormatDate(dtTo->date())));
    report.Sort({QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")});
    SelectedCount = 0;
}

static const FormRegistration registration{"frmDateWiseBalanceReport",
                                           HooksOf<frmDateWiseBalanceReport>()};
