/*
 * Reads a saved challan, header first and then its takas, into a plain value that can be compared
 * as a whole. The refusal check reads the challan again by the tables and serial carried in the
 * shown copy and compares the two field by field. The shown copy therefore has to be normalised as
 * the stored one is here: trimmed texts and metres rounded to two decimals.
 */
#include "weaving/despatch/common/ChallanAsShown.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"

QStringList ChallanAsShown::TakaMtrs() const
{
    QStringList mtrs;
    for (const ChallanTaka& taka : Takas)
        mtrs << taka.Mtrs.ToText(2);
    return mtrs;
}

Money ChallanAsShown::MtrsTotal() const
{
    Money total;
    for (const ChallanTaka& taka : Takas)
        total += taka.Mtrs;
    return total;
}

namespace {

// The challan's header alone; its takas are read after it.
std::optional<ChallanAsShown> StoredChallanHeader(Connection& cn, const QString& headerTable,
                                                  const QString& lineTable, qlonglong srNo)
{
    // The table name goes into the text because SQL cannot bind it as a parameter; the serial is
    // bound. Ordering by rowid makes the choice repeatable if a serial has more than one header
    // row.
    const std::optional<QVariantMap> header = FirstRow(
        cn,
        QStringLiteral("SELECT ChallanNo, ChallanDate, PartyCode, BrokerCode FROM %1 WHERE SrNo "
                       "= ? ORDER BY rowid LIMIT 1")
            .arg(headerTable),
        {srNo});
    if (!header)
        return std::nullopt;
    ChallanAsShown challan;
    // The book and serial are part of the equality test too, so they must be filled in as the
    // caller gave them.
    challan.HeaderTable = headerTable;
    challan.LineTable = lineTable;
    challan.SrNo = srNo;
    challan.ChallanNo = PlainText(header->value(QStringLiteral("ChallanNo"))).trimmed();
    challan.ChallanDate = ToDate(header->value(QStringLiteral("ChallanDate")));
    // A null code converts to 0, the value that stands for no broker.
    challan.PartyCode = header->value(QStringLiteral("PartyCode")).toLongLong();
    challan.BrokerCode = header->value(QStringLiteral("BrokerCode")).toLongLong();
    return challan;
}

ChallanTaka StoredTaka(const Field& takaNo, const Field& itemCode, const Field& mtrs)
{
    // Rounding keeps binary remainders out of the comparison: 101.2000001 becomes 101.20 and
    // equals a shown 101.20.
    return {takaNo.toString().trimmed(), itemCode.toLongLong(),
            Money::FromDouble(mtrs.toDouble()).Rounded(2)};
}

} // namespace

std::optional<ChallanAsShown> StoredChallan(Connection& cn, const QString& headerTable,
                                            const QString& lineTable, qlonglong srNo)
{
    std::optional<ChallanAsShown> challan = StoredChallanHeader(cn, headerTable, lineTable, srNo);
    if (!challan)
        return std::nullopt;
    Recordset lines;
    // The order is fixed because the vectors are compared position by position; the same takas in
    // another line order count as a change.
    lines.Open(QStringLiteral("SELECT TakaNo, ItemCode, Mtrs FROM %1 WHERE SrNo = ? ORDER BY "
                              "RowNo, rowid")
                   .arg(lineTable),
               cn, {srNo});
    challan->Takas.reserve(std::size_t(lines.RecordCount()));
    for (; !lines.Eof(); lines.MoveNext())
        challan->Takas.push_back(StoredTaka(lines.Fields(0), lines.Fields(1), lines.Fields(2)));
    return challan;
}

QString ChallanChangedRefusal(Connection& cn, const ChallanAsShown& shown)
{
    const std::optional<ChallanAsShown> stored =
        StoredChallan(cn, shown.HeaderTable, shown.LineTable, shown.SrNo);
    // Only a missing header counts as deleted. A challan whose header remains but whose takas are
    // all gone gets the "changed" message below.
    if (!stored)
        return QStringLiteral("Challan %1 Is No Longer Saved (Deleted On Another PC)...")
            .arg(shown.ChallanNo);
    if (*stored != shown)
        return QStringLiteral("Challan %1 Has Been Changed Since It Was Shown (On Another PC, Or "
                              "Here And Not Yet Updated). Show It Again And Then Proceed...")
            .arg(shown.ChallanNo);
    return QString();
}
