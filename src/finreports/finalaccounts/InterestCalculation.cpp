#include "finreports/finalaccounts/InterestCalculation.h"

#include "finreports/finalaccounts/LedgerBalances.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/NamePicks.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace {

struct DayRow
{
    qint64 AccCode = 0;
    QString Name;
    QDate Date; // invalid: the account's opening row
    double Debits = 0;
    double Credits = 0;
};

std::vector<DayRow> ReadDays(Connection& connection, const InterestRun& run)
{
    QString sql = QStringLiteral(
        "SELECT AccCode, Name, TrnDate, DateWiseDamtTot, DateWiseCamtTot FROM qry_InterestCal "
        "WHERE (TrnDate IS NULL OR (TrnDate >= ? AND TrnDate <= ?))");
    QVariantList params{run.From, run.To};
    if (!run.AllParties) {
        sql += QStringLiteral(" AND ") +
               NamePicks::FromSelection().SqlTerm(QStringLiteral("Name"), params);
    }
    sql += QStringLiteral(" ORDER BY Name, AccCode, TrnDate");
    Statement statement = connection.Prepare(sql);
    statement.Bind(params);
    std::vector<DayRow> rows;
    while (statement.Step()) {
        DayRow row;
        row.AccCode = statement.Int64(0);
        row.Name = PlainText(statement.Value(1));
        row.Date = ToDate(statement.Value(2));
        row.Debits = statement.Double(3);
        row.Credits = statement.Double(4);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The interest a balance earns at a yearly rate (percent) over days of a 365-day year, to the
// paisa, halves away from zero: worked exactly from the balance and the rate as kept and rounded
// once, so that each line prints what it earned and the account's total adds the printed lines.
Money InterestOf(Money balance, Money ratePercent, qint64 days)
{
    // balance x rate x days, both figures in their units of 1e-8: the paise earned are this over
    // 1e16 (the two scales) x 100 (the percent) / 100 (rupees to paise) x 365 (the year's days).
    const __int128 product = __int128(balance.Units()) * ratePercent.Units() * days;
    const __int128 perPaisa = __int128(Money::kScale) * Money::kScale * 365;
    __int128 paise = product / perPaisa;
    const __int128 rest = product % perPaisa;
    if (2 * (rest < 0 ? -rest : rest) >= perPaisa)
        paise += product < 0 ? -1 : 1;
    return Money::FromUnits(std::int64_t(paise) * (Money::kScale / 100));
}

} // namespace

int FillInterestCalculation(Connection& connection, const InterestRun& run)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempInterestCalculation"));
    if (!run.AllParties && NamePicks::FromSelection().IsEmpty())
        return 0;
    const std::vector<DayRow> days = ReadDays(connection, run);
    const QHash<qint64, double> opening = OpeningBalances(connection, run.From);
    // The opening balance stands from the day before the period: a period that starts after the
    // year's first day earns nothing on the days before it.
    const QDate openingDate = run.From.addDays(-1);
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TempInterestCalculation (TempTableRowNo, Name, AccCode, TrnDate, "
        "DateWiseBalance, FromToDateStr, Days, InterestAmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    int written = 0;
    double balance = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        const DayRow& row = days[i];
        const bool firstOfAccount = i == 0 || days[i - 1].AccCode != row.AccCode;
        if (firstOfAccount) {
            balance = opening.value(row.AccCode);
            // An account with nothing to earn interest on in the period is left out.
            const bool moved = i + 1 < days.size() && days[i + 1].AccCode == row.AccCode;
            if (!row.Date.isValid() && !moved && balance == 0)
                continue;
        }
        const QDate date = row.Date.isValid() ? row.Date : openingDate;
        balance = RoundMoney(balance + row.Debits - row.Credits);
        QDate end = run.To;
        if (i + 1 < days.size() && days[i + 1].AccCode == row.AccCode && days[i + 1].Date.isValid())
            end = days[i + 1].Date;
        const qint64 dayCount = std::llabs(date.daysTo(end));
        const double interest =
            InterestOf(Money::FromDouble(balance), Money::FromDouble(run.Rate), dayCount)
                .ToDouble();
        connection.Execute(insert, {++written, row.Name, row.AccCode, date, balance,
                                    FormatDate(date, QStringLiteral("dd-mm-yy")) +
                                        QStringLiteral("   To   ") +
                                        FormatDate(end, QStringLiteral("dd-mm-yy")),
                                    dayCount, interest});
    }
    return written;
}
