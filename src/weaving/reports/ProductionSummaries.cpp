/*
 * Rebuilds two work tables from the worker production lines of a period. Each fill empties its
 * table first, so a run replaces the rows of the one before, and both take their where clause and
 * its parameters from the same helper. The totals by worker and taka are summed and stored by one
 * SQL statement, while the daily summary is read day by day, because each row needs the total
 * carried from the rows before it.
 */
#include "weaving/reports/ProductionSummaries.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/helpers/Money.h"

#include <QVariantList>
#include <cstdint>

namespace {

// The period and the filter as a where clause over the worker lines.
QString SummaryWhere(const QDate& from, const QDate& to, const ProductionFilter& filter,
                     QVariantList& params)
{
    // Parameters are added in the order of their question marks: from, to, then the name. A column
    // name cannot be bound, so it goes into the text itself. The clause is never empty, which lets
    // callers append further "and" conditions.
    QString where =
        QStringLiteral(" where WorkerProductionDate >= ? and WorkerProductionDate <= ?");
    params << from << to;
    if (!filter.Name.isEmpty()) {
        where +=
            QStringLiteral(" and ") + QString::fromLatin1(filter.Column) + QStringLiteral(" = ?");
        params << filter.Name;
    }
    return where;
}

} // namespace

void FillWorkerTakaWiseTotals(Connection& connection, const QDate& from, const QDate& to,
                              const ProductionFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsWorkerTakaWiseTotals"));
    QVariantList params;
    const QString where = SummaryWhere(from, to, filter, params);
    // The inner select groups first, so the row numbers count groups and not worker lines. With no
    // order inside over(), the numbering follows whatever order the database delivers.
    connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsWorkerTakaWiseTotals (TempTableRowNo, FirmName, "
                       "GreyName, LoomName, TakaNo, WorkerName, TotWorkerTakaMtrs) "
                       "select row_number() over (), FirmName, GreyName, LoomName, TakaNo, "
                       "WorkerName, TotWorkerTakaMtrs from (select FirmName, GreyName, LoomName, "
                       "TakaNo, WorkerName, sum(WorkerMtrs) as TotWorkerTakaMtrs "
                       "from qry_LoomsProductionEntryReport") +
            where + QStringLiteral(" group by FirmName, GreyName, LoomName, TakaNo, WorkerName)"),
        params);
}

void FillDailyProductionSummary(Connection& connection, const QDate& from, const QDate& to,
                                const ProductionFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsDailyProductionSummary"));
    QVariantList params;
    const QString where = SummaryWhere(from, to, filter, params);
    Recordset days;
    days.Open(QStringLiteral("select WorkerProductionDate, sum(WorkerMtrs) as DateWiseWorkerMtrs "
                             "from qry_LoomsProductionEntryReport") +
                  where +
                  QStringLiteral(" and WorkerProductionDate is not null "
                                 "group by WorkerProductionDate order by WorkerProductionDate"),
              connection, params);
    const QString insert = QStringLiteral(
        "insert into tbl_TempLoomsDailyProductionSummary (TempTableRowNo, WorkerProductionDate, "
        "OpMtrs, TodaysMtrs, TotalMtrs, AvMtrsPerDay, ExpAvgMtrsPerMonth) "
        "values (?, ?, ?, ?, ?, ?, ?)");
    // The day's sum of doubles is taken to six decimals, which every stored length has, so that
    // the carried total stays exact over any number of days.
    Money carried;
    int i = 0;
    for (; !days.Eof(); days.MoveNext()) {
        // Counts days that have production lines, not calendar days, so idle days do not lower the
        // average.
        ++i;
        const Money today = Money::FromDouble(days.Fields(1).toDouble()).Rounded(6);
        const Money total = carried + today;
        // The average to three decimals, halves away from zero, from the exact total; the month is
        // thirty times the average as written.
        const std::int64_t thousandth = Money::kScale / 1000;
        const std::int64_t divisor = std::int64_t(i) * thousandth;
        const std::int64_t units = total.Units() < 0 ? -total.Units() : total.Units();
        // Adding half the divisor before dividing rounds to the nearest thousandth. A total of 100
        // over 3 days gives 33333, written 33.333, and the month is then 999.990, not 1000. The
        // sign is taken off first because integer division truncates towards zero.
        std::int64_t averageMilli = (2 * units + divisor) / (2 * divisor);
        if (total.Units() < 0)
            averageMilli = -averageMilli;
        const QString average = Money::FromUnits(averageMilli * thousandth).ToText(3);
        const QString month = Money::FromUnits(averageMilli * 30 * thousandth).ToText(3);
        connection.Execute(insert, {i, days.Fields(0).Value(), carried.ToDouble(), today.ToDouble(),
                                    total.ToDouble(), average, month});
        // Moved on only after the insert, since the row stores the carried total as its opening
        // metres.
        carried = total;
    }
}
