/*
 * Answers two kinds of question about a taka number: which of the four source tables already hold
 * it, and on which days the taka came in and first went out. The two check functions at the end
 * pair those days with the date of an entry and append any refusal to the caller's message. The
 * clash search ignores case, while the date lookups match the number exactly.
 */
#include "weaving/common/TakaNumbers.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "shell/globals/Results.h"
#include "weaving/common/MovementDates.h"

namespace {

// Sets the order in which clashes are listed; a table missing here would not be searched.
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
    // Reached only by a value that is none of the enumerators.
    return {};
}

QList<TakaTable> TakaNumberClashes(Connection& connection, const QString& takaNo,
                                   const TakaAsker& asker)
{
    QList<TakaTable> clashes;
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return clashes;
    // Goes on after a hit, so the caller learns of each table that holds the number.
    for (const TakaTable table : TakaNumberTables) {
        const QString name = TakaTableName(table);
        // Table and column names are the program's own; the number and the key are bound.
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE TakaNo = ? COLLATE NOCASE").arg(name);
        QVariantList params{number};
        // Only the asker's own table leaves out rows, and only when a key is given. An update of
        // entry 12 in Received searches that table with "AND SrNo <> ?" bound to 12 and the other
        // three without it; with a null key, rows of the own table count too.
        if (table == asker.Table && !asker.Key.isNull()) {
            sql += QStringLiteral(" AND %1 <> ?").arg(asker.KeyColumn);
            params << asker.Key;
        }
        if (connection.HasRow(sql + QStringLiteral(" LIMIT 1"), params))
            clashes << table;
    }
    return clashes;
}

namespace {

// The date each source of takas gives a taka, each read by the taka number's index of its table:
// woven, opening, received back, received from a jobworker. One statement for the four, as a
// challan asks it for each of its lines inside its writing transaction.
constexpr char TakaDates[] =
    "SELECT FoldingDate FROM tbl_LoomsProductionMan WHERE TakaNo = ?1 "
    "UNION ALL SELECT TakaDate FROM tbl_LoomsTakaOpBal WHERE TakaNo = ?1 "
    "UNION ALL SELECT m.ChallanDate FROM tbl_LoomsTakaReturnTrn t JOIN tbl_LoomsTakaReturnMan m "
    "ON m.SrNo = t.SrNo WHERE t.TakaNo = ?1 "
    "UNION ALL SELECT m.ChallanDate FROM tbl_LoomsJbwkTakaRecdTrn t JOIN tbl_LoomsJbwkTakaRecdMan "
    "m ON m.SrNo = t.SrNo WHERE t.TakaNo = ?1";

} // namespace

std::optional<QDate> TakaCameIn(Connection& connection, const QString& takaNo)
{
    const QString number = takaNo.trimmed();
    std::optional<QDate> cameIn;
    if (number.isEmpty())
        return cameIn;
    Statement statement = connection.Prepare(QString::fromLatin1(TakaDates));
    // One value is enough, as ?1 stands for the same parameter in all four parts of the query.
    statement.Bind(QVariantList{number});
    // Rows without a valid date are passed over and the latest of the rest wins: 5 April and 2
    // June give 2 June.
    while (statement.Step()) {
        const QDate date = ToDate(statement.Value(0));
        if (date.isValid() && (!cameIn || date > *cameIn))
            cameIn = date;
    }
    return cameIn;
}

std::optional<QDate> TakaFirstMoved(Connection& connection, const QString& takaNo)
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // The line's number index ignores case; the exact match is the stock's.
    const QDate date = ToDate(connection.Scalar(
        QStringLiteral("SELECT min(m.ChallanDate) FROM tbl_LoomsChallanTrn t JOIN "
                       "tbl_LoomsChallanMan m ON m.SrNo = t.SrNo WHERE t.TakaNo = ? COLLATE "
                       "NOCASE AND t.TakaNo = ?"),
        {number, number}));
    // min() over no rows still returns one row holding NULL, which ends here as "not moved".
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void TakaMovesAfterCameIn(Connection& connection, const QString& takaNo, const QDate& movedOn,
                          QString& message)
{
    // A missing date becomes an invalid one, which MovesBeforeCameIn() answers with no refusal, so
    // a taka without a known source passes.
    if (const QString late =
            MovesBeforeCameIn(QStringLiteral("Taka"), takaNo.trimmed(),
                              TakaCameIn(connection, takaNo).value_or(QDate()), movedOn);
        !late.isEmpty())
        message += late + MsgLineBreak;
}

void TakaCameInBeforeMoved(Connection& connection, const QString& takaNo, const QDate& cameIn,
                           QString& message)
{
    // Appended, so findings already in the message stay ahead of this one. A taka that no challan
    // has carried out gives an invalid date and adds nothing.
    if (const QString early =
            CameInAfterMoved(QStringLiteral("Taka"), takaNo.trimmed(), cameIn,
                             TakaFirstMoved(connection, takaNo).value_or(QDate()));
        !early.isEmpty())
        message += early + MsgLineBreak;
}
