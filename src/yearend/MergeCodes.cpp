/*
 * Replaces one code with another in the listed tables, so that two accounts, items, groups or
 * beams become one. MergeCodes looks up the rule for the kind, then in one transaction carries
 * over the opening figure, drops the old master row, folds or clears rows that would clash, and
 * rewrites the listed columns. The order matters: once a column is rewritten, the rows of the two
 * codes can no longer be told apart. A new table that holds such a code needs an entry in the
 * matching list.
 */
#include "yearend/MergeCodes.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/helpers/NumberFormat.h"

#include <QStringList>
#include <vector>

namespace {

// One column that holds a code. Both names are put into the SQL text, as identifiers cannot be
// bound as parameters, so they must be literals from this file.
struct ColumnRef
{
    const char* Table;
    const char* Column;
};

// Every column that names an account.
const std::vector<ColumnRef> AccountColumns = {
    {"tbl_PurMan", "AccCode"},
    {"tbl_PurMan", "AgentCode"},
    {"tbl_PurMan", "BookCode"},
    {"tbl_PurMan", "ExcCode"},
    {"tbl_PurMan", "ExciseSEDCode"},
    {"tbl_PurMan", "ExciseAEDCode"},
    {"tbl_PurMan", "ExciseNCCDCode"},
    {"tbl_PurMan", "VATCode"},
    {"tbl_SalMan", "AccCode"},
    {"tbl_SalMan", "PartyExcCode"},
    {"tbl_SalMan", "AgentCode"},
    {"tbl_SalMan", "BookCode"},
    {"tbl_SalMan", "ExcCode"},
    {"tbl_SalMan", "ExciseSEDCode"},
    {"tbl_SalMan", "ExciseAEDCode"},
    {"tbl_SalMan", "ExciseNCCDCode"},
    {"tbl_SalMan", "VATCode"},
    {"tbl_TrnMan", "AccCode"},
    {"tbl_TrnMan", "RefAccCode"},
    {"tbl_ItemMaster", "MfgCode"},
    {"tbl_JobWorkPartyItemOpStkMst", "AccCode"},
    {"tbl_JobWorkRecdMan", "AccCode"},
    {"tbl_JobWorkSentMan", "AccCode"},
    {"tbl_AccItemRateMaster", "AccCode"},
    {"tbl_LoomsChallanMan", "PartyCode"},
    {"tbl_LoomsChallanMan", "BrokerCode"},
    {"tbl_LoomsTakaReturnMan", "PartyCode"},
    {"tbl_LaserJobWorkInMan", "PartyCode"},
    {"tbl_LoomsBeamEntry", "PartyCode"},
    {"tbl_LoomsChallanWithOutStkMan", "PartyCode"},
    {"tbl_LoomsChallanWithOutStkMan", "BrokerCode"},
    {"tbl_OpSalPurBillWisePendingMan", "PartyCode"},
    {"tbl_OpSalPurBillWisePendingTrn", "AgentCode"},
    {"tbl_LoomsJbwkBeamIssueMan", "PartyCode"},
    {"tbl_LoomsJbwkRollsIssueEntry", "PartyCode"},
    {"tbl_LoomsJbwkLoomsMaster", "PartyCode"},
    {"tbl_LoomsJbwkTakaRecdMan", "PartyCode"},
    {"tbl_LoomsJbwkYarnIssueMan", "PartyCode"},
    {"tbl_LoomsJbwkTwistedYarnRecdEntry", "PartyCode"},
    {"tbl_LoomsJbwkEmptyMaterialIssueEntry", "PartyCode"},
    {"tbl_LoomsJbwkEmptyMaterialRecdEntry", "PartyCode"},
    {"tbl_LoomsJbwkBeamRecdMan", "PartyCode"},
    {"tbl_LoomsJbwkPartyLotWiseOpStkMan", "PartyCode"},
    {"tbl_LoomsJbwkPartyOpStkInKgs", "PartyCode"},
    {"tbl_ClothTdgGreySentToMillMan", "MillCode"},
    {"tbl_ClothTdgGreySentToMillMan", "WeaverCode"},
    {"tbl_LoomsYarnDespChlMan", "PartyCode"},
    {"tbl_LoomsBeamDespChlMan", "PartyCode"},
    {"tbl_LoomsRollsDespChlEntry", "PartyCode"},
    {"tbl_ClothTdgFnshFromMillMan", "MillCode"},
    {"tbl_ClothTdgOpLotWMMstMan", "MillCode"},
    {"tbl_ClothTdgOpLotWMMstMan", "WeaverCode"},
    // Settlements and orders name the party too; left behind they would point at no account.
    {"tbl_OutStandingRecPay", "PartyCode"},
    {"tbl_OrderBook", "PartyCode"},
};

// Every column that names an item.
const std::vector<ColumnRef> ItemColumns = {
    {"tbl_PurTrn", "ItemCode"},
    {"tbl_SalTrn", "ItemCode"},
    {"tbl_JobWorkPartyItemOpStkMst", "ItemCode"},
    {"tbl_JobWorkRecdTrn", "ItemCode"},
    {"tbl_JobWorkSentTrn", "ItemCode"},
    {"tbl_AccItemRateMaster", "ItemCode"},
    {"tbl_LoomsBeamEntry", "ItemCodeForYarn"},
    {"tbl_LoomsBeamEntry", "ItemCodeForGrey"},
    {"tbl_LoomsChallanTrn", "ItemCode"},
    {"tbl_LoomsTakaOpBal", "ItemCode"},
    {"tbl_LoomsTakaReturnTrn", "ItemCode"},
    {"tbl_IMSDeptTranTrn", "ItemCode"},
    {"tbl_ItemDeptWiseOpBalMan", "ItemCode"},
    {"tbl_LoomsYarnOpStkCartonWise", "ItemCode"},
    {"tbl_LoomsYarnConMan", "ItemCodeForGrey"},
    {"tbl_LoomsYarnConTrn", "ItemCodeForYarn"},
    {"tbl_LoomsProductionMan", "ItemCode"},
    {"tbl_LoomsChallanWithOutStkTrn", "ItemCode"},
    {"tbl_LoomsJbwkRollsIssueEntry", "ItemCodeForYarn"},
    {"tbl_LoomsJbwkTakaRecdMan", "ItemCode"},
    {"tbl_LoomsJbwkYarnIssueTrn", "ItemCodeForYarn"},
    {"tbl_LoomsJbwkTwistedYarnRecdEntry", "ItemCodeForYarn"},
    {"tbl_LoomsJbwkBeamRecdTrn", "ItemCodeForYarn"},
    {"tbl_LoomsJbwkPartyLotWiseOpStkTrn", "ItemCodeForYarn"},
    {"tbl_ClothTdgGreySentToMillMan", "ItemCode"},
    {"tbl_LoomsRollsDespChlEntry", "ItemCodeForYarn"},
    {"tbl_ClothTdgFnshFromMillTrn", "FnshItemCode"},
    {"tbl_ClothTdgOpLotWMMstMan", "ItemCode"},
    {"tbl_OrderBook", "ItemCode"},
};

// Each beam position is a column of its own and needs its own entry; a position left out would
// keep the old beam number after a merge.
const std::vector<ColumnRef> BeamColumns = {
    {"tbl_LoomsBeamEntry", "BeamNo"},
    {"tbl_LoomsProductionMan", "BeamNo"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition2"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition3"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition4"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition5"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition6"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition7"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition8"},
    {"tbl_LoomsProductionMan", "BeamNoOfPosition9"},
    {"tbl_LoomsJbwkBeamIssueTrn", "BeamNo"},
    {"tbl_LoomsBeamDespChlTrn", "BeamNo"},
    // The takas received from jobworkers keep the beams they were woven from.
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNo"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition2"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition3"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition4"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition5"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition6"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition7"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition8"},
    {"tbl_LoomsJbwkTakaRecdTrn", "BeamNoOfPosition9"},
};

// What one kind of merge does. An empty Master skips both carrying and deleting, and an empty
// Carried skips just the carrying; Columns is rewritten in either case.
struct MergeKindRule
{
    const char* Kind;
    const char* Master; // "" when nothing is deleted
    std::vector<ColumnRef> Columns;
    const char* Carried; // the master's opening figure that goes to the replacement, or ""
    int CarriedDecimals; // the places the figure is shown and kept to
};

// Built once, on the first call. Accounts carry OpBal to 2 places and items OpQuantity to 3; beams
// have no master, so their numbers are simply rewritten.
const std::vector<MergeKindRule>& Kinds()
{
    static const std::vector<MergeKindRule> kinds = {
        {"Accounts", "tbl_AccountMaster", AccountColumns, "OpBal", 2},
        {"Groups", "tbl_GroupMaster", {{"tbl_AccountMaster", "GrpCode"}}, "", 0},
        {"ItemsGroups", "tbl_ItemGroupMaster", {{"tbl_ItemMaster", "ItemGroupCode"}}, "", 0},
        {"Items", "tbl_ItemMaster", ItemColumns, "OpQuantity", 3},
        {"SalePurchaseTax",
         "tbl_SalePurchaseTaxMaster",
         {{"tbl_SalMan", "SalePurchaseTaxTypeCode"}, {"tbl_PurMan", "SalePurchaseTaxTypeCode"}},
         "",
         0},
        {"LoomsBeamNo", "", BeamColumns, "", 0},
    };
    return kinds;
}

// Lets MergeCodes pass over a listed column that the company's database does not have, where an
// UPDATE would fail.
bool HasColumn(Connection& connection, const QString& table, const QString& column)
{
    return connection.ColumnNames(table).contains(column, Qt::CaseInsensitive);
}

// A jobworker has one opening holding and one lot-wise opening entry. When both accounts of a
// merge have one, the merged-away account's is added to the kept account's before the codes are
// rewritten, so the kept jobworker holds both and no second row is left for one party.
void FoldJobworkOpenings(Connection& connection, const QVariant& existing,
                         const QVariant& replacement)
{
    const QString kgs = QStringLiteral("tbl_LoomsJbwkPartyOpStkInKgs");
    // Folds only when the kept account has a row already. Otherwise the merged-away row stays, and
    // the AccountColumns entry for this table later gives it the new code.
    if (connection.TableExists(kgs) &&
        connection.HasRow(QStringLiteral("SELECT 1 FROM %1 WHERE PartyCode = ?").arg(kgs),
                          {replacement})) {
        // Each column adds its own figure from the merged-away row: 100 Kgs kept and 40 merged
        // away make 140. The coalesce gives 0 when that row is absent, where a null would wipe out
        // the kept figure.
        QStringList sums;
        for (const char* column : {"BeamPipes", "Poothas", "Cages", "Rolls", "Cartons", "Kgs"})
            sums << QStringLiteral("%1 = %1 + coalesce((SELECT o.%1 FROM %2 o WHERE o.PartyCode = "
                                   "?), 0)")
                        .arg(QString::fromLatin1(column), kgs);
        // The first six values fill the six subqueries, one per column, and the last picks the
        // kept row. A column added to the list needs one more existing here.
        connection.Execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE PartyCode = ?")
                .arg(kgs, sums.join(QStringLiteral(", "))),
            {existing, existing, existing, existing, existing, existing, replacement});
        // Comes after the sums, which read this row.
        connection.Execute(QStringLiteral("DELETE FROM %1 WHERE PartyCode = ?").arg(kgs),
                           {existing});
    }
    const QString man = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkMan");
    const QString trn = QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkTrn");
    if (!connection.TableExists(man) || !connection.TableExists(trn))
        return;
    const QString entryOf = QStringLiteral("SELECT SrNo FROM %1 WHERE PartyCode = ?").arg(man);
    const QVariant kept = connection.Scalar(entryOf, {replacement});
    const QVariant gone = connection.Scalar(entryOf, {existing});
    // With an entry on one side only there is nothing to join; if it is the merged-away one, the
    // column rewrite in MergeCodes moves it.
    if (kept.isNull() || gone.isNull())
        return;
    // Highest row number of the kept entry, or 0 when it has no rows. If it is 3, the incoming
    // rows 1 and 2 become 4 and 5 and do not repeat a number already used there.
    const qlonglong lastRow =
        connection
            .Scalar(
                QStringLiteral("SELECT coalesce(max(RowNo), 0) FROM %1 WHERE SrNo = ?").arg(trn),
                {kept})
            .toLongLong();
    connection.Execute(
        QStringLiteral("UPDATE %1 SET RowNo = RowNo + ?, SrNo = ? WHERE SrNo = ?").arg(trn),
        {lastRow, kept, gone});
    // Summed afresh from the rows, so it has to follow their move.
    connection.Execute(QStringLiteral("UPDATE %1 SET TotalKgs = (SELECT coalesce(sum(Kgs), 0) FROM "
                                      "%2 WHERE SrNo = ?) WHERE SrNo = ?")
                           .arg(man, trn),
                       {kept, kept});
    // The entry has no rows by now, and leaving it would give the party two entries after the
    // rewrite.
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE SrNo = ?").arg(man), {gone});
}

} // namespace

// existing is the code that disappears, replacement the one that stays. They must differ, because
// the master row of existing is deleted.
void MergeCodes(Connection& connection, const QString& kind, const QVariant& existing,
                const QVariant& replacement)
{
    const MergeKindRule* rule = nullptr;
    for (const MergeKindRule& k : Kinds())
        if (kind == QString::fromLatin1(k.Kind))
            rule = &k;
    // An unknown kind ends here with nothing changed and no message; names are compared
    // case-sensitively.
    if (!rule)
        return;
    Transaction merge(connection);
    const QString master = QString::fromLatin1(rule->Master);
    if (!master.isEmpty()) {
        const QString carried = QString::fromLatin1(rule->Carried);
        // Both master rows must still stand when their sum is read. Opening balances of 0.10 and
        // 0.20 add up to 0.30000000000000004 as doubles and are kept as 0.3 after rounding to 2
        // places.
        if (!carried.isEmpty()) {
            // The two figures add as they are shown, without the trace of binary fractions
            // their plain sum carries.
            const double merged = RoundAsFormatted(
                connection
                    .Scalar(QStringLiteral("SELECT coalesce(sum(%2), 0) FROM %1 WHERE Code IN "
                                           "(?, ?)")
                                .arg(master, carried),
                            {existing, replacement})
                    .toDouble(),
                rule->CarriedDecimals);
            connection.Execute(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE Code = ?").arg(master, carried),
                {merged, replacement});
        }
        // Only now, after its opening figure has been carried over.
        connection.Execute(QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(master), {existing});
    }
    // The existing code's opening placeholder rows go before the column holding them is
    // rewritten; the replacement keeps its own.
    if (kind == QStringLiteral("Accounts"))
        FoldJobworkOpenings(connection, existing, replacement);
    // Left in place, these rows would join the replacement account's own once AccCode is
    // rewritten.
    if (kind == QStringLiteral("Accounts"))
        connection.Execute(
            QStringLiteral("DELETE FROM tbl_TrnMan WHERE AccCode = ? AND Type = 'ZZZ'"),
            {existing});
    if (kind == QStringLiteral("Items")) {
        // The same for items, in purchase and sale lines. Each table is tested first so that one
        // not in the database does not stop the merge.
        for (const char* table : {"tbl_PurTrn", "tbl_SalTrn"})
            if (connection.TableExists(QString::fromLatin1(table)))
                connection.Execute(QStringLiteral("DELETE FROM %1 WHERE ItemCode = ? AND Type = "
                                                  "'ZZZ'")
                                       .arg(QString::fromLatin1(table)),
                                   {existing});
    }
    for (const ColumnRef& ref : rule->Columns) {
        const QString table = QString::fromLatin1(ref.Table);
        const QString column = QString::fromLatin1(ref.Column);
        if (!HasColumn(connection, table, column))
            continue;
        // Merging 17 into 5 runs, for example, SET AccCode = 5 WHERE AccCode = 17. The new code is
        // passed first because its placeholder stands first.
        connection.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column),
                           {replacement, existing});
    }
    // Reached only after the last column is rewritten, so the loss of the master row is not
    // committed while listed columns still carry its code.
    merge.Commit();
}
