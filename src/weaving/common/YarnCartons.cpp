#include "weaving/common/YarnCartons.h"

#include "platform/db/Connection.h"

namespace {

struct Movement
{
    const char* Table;
    const char* Condition; // of the program's own, the carton number bound as ?
};

// The one list of the movements that take a carton out of stock. A movement table the file does
// not have moves nothing.
constexpr Movement Movements[] = {
    {"tbl_LoomsYarnIssueEntry", "CartonNo = ?"},
    {"tbl_PurTrn", "CartonNo = ? and Type = 'RPR'"},
    {"tbl_LoomsJbwkYarnIssueTrn", "CartonNo = ?"},
    {"tbl_LoomsYarnDespChlTrn", "CartonNo = ?"},
};

} // namespace

bool CartonMoved(Connection& connection, const QString& cartonNo, const QString& except)
{
    for (const Movement& movement : Movements) {
        const QString table = QString::fromLatin1(movement.Table);
        if (table == except || !connection.TableExists(table))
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

QString CartonNotInStockMessage()
{
    return QStringLiteral("This Carton No. Already Issued / Returned...");
}
