#include "weaving/common/TakaNumbers.h"

#include "platform/db/Connection.h"

namespace {

constexpr TakaTable TakaNumberTables[] = {TakaTable::Production, TakaTable::OpeningStock,
                                          TakaTable::Received, TakaTable::JobworkReceived};

} // namespace

QString TakaTableName(TakaTable table)
{
    switch (table) {
    case TakaTable::Production:
        return QStringLiteral("tbl_LoomsProductionMan");
    case TakaTable::OpeningStock:
        return QStringLiteral("tbl_LoomsTakaOpBal");
    case TakaTable::Received:
        return QStringLiteral("tbl_LoomsTakaReturnTrn");
    case TakaTable::JobworkReceived:
        return QStringLiteral("tbl_LoomsJbwkTakaRecdTrn");
    }
    return {};
}

QList<TakaTable> TakaNumberClashes(Connection& connection, const QString& takaNo,
                                   const TakaAsker& asker)
{
    QList<TakaTable> clashes;
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return clashes;
    for (const TakaTable table : TakaNumberTables) {
        const QString name = TakaTableName(table);
        if (!connection.TableExists(name))
            continue;
        // Table and column names are the program's own; the number and the key are bound.
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE TakaNo = ? COLLATE NOCASE").arg(name);
        QVariantList params{number};
        if (table == asker.Table && !asker.Key.isNull()) {
            sql += QStringLiteral(" AND %1 <> ?").arg(asker.KeyColumn);
            params << asker.Key;
        }
        if (connection.HasRow(sql + QStringLiteral(" LIMIT 1"), params))
            clashes << table;
    }
    return clashes;
}
