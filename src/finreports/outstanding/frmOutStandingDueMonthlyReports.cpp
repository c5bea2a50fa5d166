/*
 * Builds a party-by-month matrix of outstanding bills and hands it to the report form with its
 * headings. For a run, PrepareRun claims the bill-wise work table, FillWorkTable refills it, sets
 * the thirteen month buckets and sums the bills per party into the monthly table, SetFormulas
 * passes the bucket labels on, and RunEnded gives up the claim. Two work tables are involved: the
 * monthly one is flagged through the report form's options, the bill-wise one through bills_. The
 * shared selector SaleOrPurchase decides between sales and purchase.
 */
#include "finreports/outstanding/frmOutStandingDueMonthlyReports.h"

#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/NamePicks.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Month names as the month table spells them: "Jan" .. "Dec".
QString MonthAbbreviation(int month)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // month must run from 1 to 12; the array starts at 0, so 1 reads "Jan" from index 0.
    return QString::fromLatin1(names[month - 1]);
}

} // namespace

frmOutStandingDueMonthlyReports::frmOutStandingDueMonthlyReports()
{
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer);

    QGroupBox* dates = DateFrame(this, outer, QStringLiteral("Date"), nullptr, &dtTo,
                                 QStringLiteral("UpTo Bill Date :"));
    dtAsOn = Named<DTPicker>(dates, QStringLiteral("dtAsOn"));
    lblAsOn = Named<QLabel>(dates, QStringLiteral("lblAsOn"));
    lblAsOn->setText(QStringLiteral("As On Date :"));
    // The cast holds only as long as DateFrame lays its group out with a QFormLayout; it is not
    // checked at run time.
    static_cast<QFormLayout*>(dates->layout())->addRow(lblAsOn, dtAsOn);

    QGroupBox* criteria = OptionsFrame(
        this, outer, QStringLiteral("Selection Criteria"),
        {{&optOutStanding, "optOutStanding", "&OutStanding"}, {&optDue, "optDue", "&Due"}});
    criteria->layout()->addWidget(new QLabel(QStringLiteral("Due AsOn :"), criteria));
    dtDueAsOn = Named<DTPicker>(criteria, QStringLiteral("dtDueAsOn"));
    criteria->layout()->addWidget(dtDueAsOn);

    OptionAndSelectFrame(this, outer, {}, QStringLiteral("Sorting By"),
                         {&optNameWise, "optNameWise", "Name Wise (All Parties)",
                          &cmdSelectiveParty, "cmdSelectiveParty", "&Selective Parties"});

    ReportFormOptions options;
    // This flag covers the monthly table alone; the bill-wise table it is summed from has its own,
    // taken in PrepareRun.
    options.WorkTableFlag = QStringLiteral("TempOutStandingSalPurMonthly");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());

    On(optOutStanding).Click([this] { dtDueAsOn->setEnabled(false); });
    On(optDue).Click([this] { dtDueAsOn->setEnabled(true); });
    On(optNameWise).Click([this] { SelectivePartiesFlag.clear(); });
    On(cmdSelectiveParty).Click([this] {
        ReportKey = QStringLiteral("OutStandingDueMonthly");
        SelectivePartiesFlag = QStringLiteral("YES");
        frmMultipleSelection::ShowDialog();
    });
    // After each run (the report form's own handler runs first) the party selection is over.
    On(Report->cmdReport()).Click([this] {
        // Count and flag are cleared together: a flag left at YES with an empty selection would
        // make the next FillMonthlyParties return without writing a row.
        SelectedCount = 0;
        SelectivePartiesFlag.clear();
    });
}

void frmOutStandingDueMonthlyReports::Form_Load()
{
    Report->Form_Load();
    const bool purchase = Purchase();
    SetCaption(purchase ? QStringLiteral("OutStanding Purchase (Monthly Report)")
                        : QStringLiteral("OutStanding Sales (Monthly Report)"));
    lblTitle->setText(purchase ? QStringLiteral("OutStanding Purchase (Monthly)")
                               : QStringLiteral("OutStanding Sales (Monthly)"));
    lblAsOn->setText(purchase ? QStringLiteral("Paid As On :") : QStringLiteral("Recd As On :"));
    dtTo->setDate(YearEndDate);
    dtAsOn->setDate(YearEndDate);
    dtDueAsOn->setDate(QDate::currentDate());
    optOutStanding->setChecked(true);
    // Set by hand to match the OutStanding choice just checked; the due date is read only when
    // optDue is checked.
    dtDueAsOn->setEnabled(false);
    optNameWise->setChecked(true);
    SelectivePartiesFlag.clear();
    Report->cmdOnline()->setEnabled(false);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

bool frmOutStandingDueMonthlyReports::Purchase() const
{
    // Only the exact word Purchase counts; any other value gives the sales captions.
    return SaleOrPurchase == QStringLiteral("Purchase");
}

// The bill rows come from the bill-wise work table, whose own flag is held for the whole run.
bool frmOutStandingDueMonthlyReports::PrepareRun(Connection& connection)
{
    // The guard is kept in a member because the claim must outlast this method; RunEnded drops it.
    // When the flag is not obtained, the guard is dropped at once, the user is told and false is
    // returned.
    bills_.emplace(connection, QStringLiteral("TempOutStandingSalPur"));
    if (bills_->Taken())
        return true;
    bills_.reset();
    MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
    return false;
}

void frmOutStandingDueMonthlyReports::RunEnded(Connection&)
{
    bills_.reset();
}

void frmOutStandingDueMonthlyReports::ValidateReport(QString& message)
{
    if (SelectedCount == 0 && !optNameWise->isChecked())
        message += QStringLiteral("No Party Selected...");
}

void frmOutStandingDueMonthlyReports::BuildMonthColumns()
{
    // With an UpTo date of 31 March 2024, last is 1 March 2024. i = 13 gives that month itself,
    // labelled "Mar 24", and i = 2 goes back eleven months to 1 April 2023, labelled "Apr 23".
    // Starting from the first of the month gives each bucket a first day, which the equality test
    // in FillMonthlyParties needs.
    const QDate last(dtTo->date().year(), dtTo->date().month(), 1);
    for (int i = 2; i <= 13; ++i) {
        const QDate month = last.addMonths(i - 13);
        MonthBucketDates[std::size_t(i)] = month;
        MonthBucketLabels[std::size_t(i)] =
            MonthAbbreviation(month.month()) + u' ' + month.toString(QStringLiteral("yy"));
    }
    // Needs bucket 2 to be set already. In the same example the date becomes 31 March 2023 and the
    // label "Prior Apr23".
    MonthBucketDates[1] = MonthBucketDates[2].addDays(-1);
    MonthBucketLabels[1] = QStringLiteral("Prior ") +
                           MonthAbbreviation(MonthBucketDates[2].month()) +
                           MonthBucketDates[2].toString(QStringLiteral("yy"));
}

bool frmOutStandingDueMonthlyReports::FillWorkTable(Connection& connection)
{
    RefillOutStandingRows(connection,
                          {dtAsOn->date(), dtTo->date(),
                           optDue->isChecked() ? dtDueAsOn->date() : NoDueDateLimit(), 0,
                           SaleOrPurchase},
                          QString(), false);
    // The buckets must be set before the parties are summed, since FillMonthlyParties places each
    // amount by MonthBucketDates.
    BuildMonthColumns();
    FillMonthlyParties(connection);
    return connection.HasRow(QStringLiteral("SELECT 1 FROM tbl_TempOutStandingSalPurMonthly"));
}

// One row per party in name order; a month of the twelve takes its amount in its column, older
// months add into Month1, later ones are not shown. Picked party names are bound, never spliced.
void frmOutStandingDueMonthlyReports::FillMonthlyParties(Connection& connection)
{
    // Emptied before the picks are looked at, so the return on an empty pick leaves no rows of an
    // earlier run and FillWorkTable reports false.
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempOutStandingSalPurMonthly"));
    QString where;
    QVariantList names;
    if (SelectivePartiesFlag == QStringLiteral("YES")) {
        const NamePicks picked = NamePicks::FromSelection();
        if (picked.IsEmpty())
            return;
        where = QStringLiteral(" WHERE ") + picked.SqlTerm(QStringLiteral("AccName"), names);
    }
    Recordset rows;
    rows.Open(QStringLiteral("SELECT AccName, AccCode, LedgerBal, InvoiceMonthFirstDate, "
                             "TotMonthlyPartyWiseBalAmt FROM qry_OutStandingDueMonthlyReport") +
                  where + QStringLiteral(" ORDER BY AccName, AccCode, InvoiceMonthFirstDate"),
              connection, names);
    struct Party
    {
        QVariant Name;
        QVariant LedgerBal;
        // Slots 1 to 13 match the month buckets and slot 0 is unused; the braces start them all at
        // zero, which the sums rely on.
        std::array<double, 14> Months{};
    };
    std::vector<std::pair<qlonglong, Party>> parties;
    for (; !rows.Eof(); rows.MoveNext()) {
        const qlonglong code = rows.Fields(QStringLiteral("AccCode")).toLongLong();
        // Only the last party is compared, which works because the ORDER BY puts rows of the same
        // name and code side by side. Sorted by month first, one party would be split over several
        // rows.
        if (parties.empty() || parties.back().first != code)
            parties.push_back({code,
                               {rows.Fields(QStringLiteral("AccName")),
                                rows.Fields(QStringLiteral("LedgerBal")),
                                {}}});
        Party& party = parties.back().second;
        const QDate month = rows.Fields(QStringLiteral("InvoiceMonthFirstDate")).toDate();
        const double amount = rows.Fields(QStringLiteral("TotMonthlyPartyWiseBalAmt")).toDouble();
        // Bucket 1 is the last day before bucket 2. With bucket 2 at 1 April 2023, a row of 1
        // March 2023 is earlier than 31 March 2023 and counts as prior, while one of 1 April 2023
        // goes to column 2 below.
        if (month < MonthBucketDates[1])
            party.Months[1] += amount;
        for (int k = 2; k <= 13; ++k)
            if (month == MonthBucketDates[std::size_t(k)])
                party.Months[std::size_t(k)] += amount;
    }
    QStringList columns;
    for (int k = 1; k <= 13; ++k)
        columns << QStringLiteral("Month%1").arg(k);
    // The finished text takes seventeen values, four fixed ones and thirteen months, matched by
    // position; the list built for each party must keep this order.
    const QString insert =
        QStringLiteral("INSERT INTO tbl_TempOutStandingSalPurMonthly (TempTableRowNo, AccCode, "
                       "AccName, LedgerBal, %1) VALUES (?, ?, ?, ?%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(13));
    int rowNo = 0;
    for (const auto& [code, party] : parties) {
        QVariantList values{++rowNo, code, party.Name, party.LedgerBal.toDouble()};
        for (int k = 1; k <= 13; ++k)
            values << party.Months[std::size_t(k)];
        connection.Execute(insert, values);
    }
}

void frmOutStandingDueMonthlyReports::SetFormulas(ReportForm& report)
{
    const bool purchase = Purchase();
    const bool due = optDue->isChecked();
    QString subHeader = (due ? QStringLiteral("Party-Wise (Due)  Upto Bill Date : ")
                             : QStringLiteral("Party-Wise (OutStanding)  Upto Bill Date : ")) +
                        FormatDate(dtTo->date()) + QStringLiteral("  Recd. As On : ") +
                        FormatDate(dtAsOn->date());
    if (due)
        subHeader += QStringLiteral("  Due As On : ") + FormatDate(dtDueAsOn->date());
    report.Formula(1, QStringLiteral("SubHeader"), subHeader);
    report.Formula(2, QStringLiteral("SubHeaderMain"),
                   QStringLiteral("%1 %2 Monthly Report")
                       .arg(due ? QStringLiteral("Due") : QStringLiteral("OutStanding"),
                            purchase ? QStringLiteral("Purchase") : QStringLiteral("Sales")));
    // Formula numbers 1 and 2 belong to the headers, so the months use 3 to 15. BuildMonthColumns
    // must have set the labels for this run first, or older ones would be passed on.
    for (int i = 1; i <= 13; ++i)
        report.Formula(i + 2, QStringLiteral("MonthField%1").arg(i),
                       QStringLiteral("...................") + MonthBucketLabels[std::size_t(i)]);
}

static const FormRegistration registration{"frmOutStandingDueMonthlyReports",
                                           HooksOf<frmOutStandingDueMonthlyReports>()};
