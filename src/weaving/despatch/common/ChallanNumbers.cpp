/*
 * Works out and checks challan numbers held as text, using the table name the caller passes in.
 * The first two functions query the database; the last only pads its argument.
 */
#include "weaving/despatch/common/ChallanNumbers.h"

#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/NumberFormat.h"

#include <cmath>

QString ProposedChallanNo(Connection& connection, const QString& table)
{
    const std::optional<QVariantMap> last =
        FirstRow(connection,
                 QStringLiteral("SELECT ChallanNo FROM %1 ORDER BY SrNo DESC LIMIT 1").arg(table));
    if (!last)
        return QString();
    const double next = LeadingValue(PlainText(last->value(QStringLiteral("ChallanNo")))) + 1;
    // A whole result shows no decimals, any other two: 17 gives 18, while 10.5 gives 11.5 with two
    // decimals.
    return FormatNumber(next, next == std::floor(next) ? 0 : 2);
}

bool ChallanNoTaken(Connection& connection, const QString& table, const QString& challanNo,
                    const QVariant& shownSrNo)
{
    // A new challan has no row of its own to leave out, so any match counts.
    if (shownSrNo.isNull())
        return AnyRow(
            connection,
            QStringLiteral("SELECT SrNo FROM %1 WHERE ChallanNo = ? COLLATE NOCASE").arg(table),
            {challanNo.trimmed()});
    return AnyRow(
        connection,
        QStringLiteral("SELECT SrNo FROM %1 WHERE ChallanNo = ? COLLATE NOCASE AND SrNo <> ?")
            .arg(table),
        {challanNo.trimmed(), shownSrNo.toLongLong()});
}

QString EffectiveNumber(const QString& number)
{
    // "9" padded sorts before "10" padded, which plain text would reverse. A number of 50
    // characters or more comes back unchanged.
    return QString(qMax<qsizetype>(0, 50 - number.size()), u'0') + number;
}
