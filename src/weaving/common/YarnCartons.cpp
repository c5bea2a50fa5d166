/*
 * Answers whether and when a yarn carton entered and left the stock, by querying the tables on
 * every call; no result is kept between calls. One constant list of movements drives both the
 * yes/no check and the search for the leaving date, so the two look at the same tables. The
 * coming-in side reads the opening stock and the purchase lines, and the in-stock answer joins
 * both sides.
 */
#include "weaving/common/YarnCartons.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "weaving/common/MovementDates.h"

namespace {

// Condition and Dated must pick the same rows: CartonMoved uses the first and CartonMovedOutOn the
// second, so a change to a filter such as Type = 'RPR' belongs in both.
struct Movement
{
    const char* Table;
    const char* Condition; // of the program's own, the carton number bound as ?
    const char* Dated;     // the movement's date of the carton, the carton number bound as ?
};

// The one list of the movements that take a carton out of stock. Each table is the schema's own,
// so every company file holds it: a check asks no more of the file than its rows.
constexpr Movement Movements[] = {
    {"tbl_LoomsYarnIssueEntry", "CartonNo = ?",
     "select IssueDate from tbl_LoomsYarnIssueEntry where CartonNo = ?"},
    {"tbl_PurTrn", "CartonNo = ? and Type = 'RPR'",
     "select m.Date from tbl_PurTrn t join tbl_PurMan m on m.Type = t.Type and m.SrNo = t.SrNo "
     "where t.CartonNo = ? and t.Type = 'RPR'"},
    {"tbl_LoomsJbwkYarnIssueTrn", "CartonNo = ?",
     "select m.ChallanDate from tbl_LoomsJbwkYarnIssueTrn t join tbl_LoomsJbwkYarnIssueMan m on "
     "m.SrNo = t.SrNo where t.CartonNo = ?"},
    {"tbl_LoomsYarnDespChlTrn", "CartonNo = ?",
     "select m.ChallanDate from tbl_LoomsYarnDespChlTrn t join tbl_LoomsYarnDespChlMan m on "
     "m.SrNo = t.SrNo where t.CartonNo = ?"},
};

// The earliest valid date the query (one ? for the carton) reads, or an invalid one.
QDate EarliestDate(Connection& connection, const QString& sql, const QString& cartonNo)
{
    // A default QDate is invalid and stands for "none found yet".
    QDate earliest;
    Recordset rs;
    rs.Open(sql, connection, {cartonNo});
    // Dates are compared after conversion, so a row without a valid date is passed over: 5 April,
    // an invalid date and 2 April give 2 April.
    for (; !rs.Eof(); rs.MoveNext())
        if (const QDate date = ToDate(rs.Fields(0).Value());
            date.isValid() && (!earliest.isValid() || date < earliest))
            earliest = date;
    return earliest;
}

} // namespace

bool CartonMoved(Connection& connection, const QString& cartonNo, const QString& except)
{
    for (const Movement& movement : Movements) {
        const QString table = QString::fromLatin1(movement.Table);
        // The comparison is exact and case-sensitive, so `except` must be spelled as in the list;
        // the default empty name matches no table and skips nothing.
        if (table == except)
            continue;
        if (connection.HasRow(QStringLiteral("select 1 from ") + table + QStringLiteral(" where ") +
                                  QString::fromLatin1(movement.Condition),
                              {cartonNo}))
            return true;
    }
    return false;
}

bool CartonCameIn(Connection& connection, const QString& cartonNo)
{
    // An opening carton settles the answer without the second query. The Type filter matters
    // because tbl_PurTrn also holds the return lines ('RPR'), which count as leaving.
    return connection.HasRow(
               QStringLiteral("select 1 from tbl_LoomsYarnOpStkCartonWise where CartonNo = ?"),
               {cartonNo}) ||
           connection.HasRow(QStringLiteral("select 1 from tbl_PurTrn where CartonNo = ? and "
                                            "Type = 'PUR'"),
                             {cartonNo});
}

bool CartonInStock(Connection& connection, const QString& cartonNo)
{
    return CartonCameIn(connection, cartonNo) && !CartonMoved(connection, cartonNo);
}

QDate CartonCameInOn(Connection& connection, const QString& cartonNo)
{
    // The opening stock is asked first, so an opening carton has no date even when a purchase line
    // carries the same number.
    if (connection.HasRow(
            QStringLiteral("select 1 from tbl_LoomsYarnOpStkCartonWise where CartonNo = ?"),
            {cartonNo}))
        return {};
    return EarliestDate(connection,
                        QStringLiteral("select m.Date from tbl_PurTrn t join tbl_PurMan m on "
                                       "m.Type = t.Type and m.SrNo = t.SrNo where t.CartonNo = ? "
                                       "and t.Type = 'PUR'"),
                        cartonNo);
}

QDate CartonMovedOutOn(Connection& connection, const QString& cartonNo)
{
    QDate earliest;
    for (const Movement& movement : Movements) {
        // Each table yields its own earliest date, and the smallest valid one of these wins.
        const QDate date = EarliestDate(connection, QString::fromLatin1(movement.Dated), cartonNo);
        if (date.isValid() && (!earliest.isValid() || date < earliest))
            earliest = date;
    }
    return earliest;
}

QString CartonCameInLater(Connection& connection, const QString& cartonNo, const QDate& date)
{
    return MovesBeforeCameIn(QStringLiteral("Carton"), cartonNo,
                             CartonCameInOn(connection, cartonNo), date);
}

QString CartonNotInStockMessage()
{
    return QStringLiteral("This Carton No. Already Issued / Returned...");
}
