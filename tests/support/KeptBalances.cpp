/*
 * Reads the kept balances and the ledger's own sums into two maps keyed by account code, compares
 * the maps, then compares AccountCurrentBalance with Summed for the accounts of both the ledger
 * and the master. The checks are EXPECTs, so one wrong account does not hide the next.
 */
#include "support/KeptBalances.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "shell/data/AccountBalance.h"
#include "shell/helpers/NumberFormat.h"

#include <QMap>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Kept
{
    qlonglong rows = 0;
    qlonglong paise = 0;
    qlonglong odd = 0;
};

// Without ledger rows the join is empty and the sums are NULL, so the result is nullopt, not the
// opening balance; AccountCurrentBalance has to answer the same for such an account.
std::optional<double> Summed(Connection& cn, qlonglong code)
{
    const QVariant balance = cn.Scalar(
        QStringLiteral("SELECT a.OpBal + SUM(t.Damt) - SUM(t.Camt) FROM tbl_TrnMan t "
                       "JOIN tbl_AccountMaster a ON a.Code = t.AccCode WHERE t.AccCode = ?"),
        {code});
    if (balance.isNull())
        return std::nullopt;
    return RoundToPaise(balance.toDouble());
}

} // namespace

void ExpectKeptBalancesTrue(Connection& cn)
{
    QMap<qlonglong, Kept> kept;
    {
        Statement s = cn.Prepare(
            QStringLiteral("SELECT AccCode, RowCount, Paise, OddRows FROM sys_AccountBalance"));
        while (s.Step())
            kept[s.Value(0).toLongLong()] = {s.Value(1).toLongLong(), s.Value(2).toLongLong(),
                                             s.Value(3).toLongLong()};
    }
    QMap<qlonglong, std::pair<qlonglong, double>> rows; // code -> rows, debits less credits
    {
        // total() gives 0.0 where SUM would give NULL. The typeof test leaves out codes that
        // toLongLong would turn into 0.
        Statement s = cn.Prepare(
            QStringLiteral("SELECT AccCode, count(*), total(Damt) - total(Camt) FROM tbl_TrnMan "
                           "WHERE typeof(AccCode) = 'integer' GROUP BY AccCode"));
        while (s.Step())
            rows[s.Value(0).toLongLong()] = {s.Value(1).toLongLong(), s.Value(2).toDouble()};
    }
    EXPECT_EQ(kept.keys(), rows.keys()) << "accounts with a kept balance";
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // A missing account yields a zeroed Kept, so it fails on its row count.
        const Kept k = kept.value(it.key());
        EXPECT_EQ(k.rows, it->first) << "rows of account " << it.key();
        if (k.odd == 0)
            EXPECT_EQ(k.paise, qRound64(it->second * 100)) << "paise of account " << it.key();
    }
    QList<qlonglong> codes = rows.keys();
    {
        Statement s = cn.Prepare(QStringLiteral("SELECT Code FROM tbl_AccountMaster"));
        while (s.Step())
            codes << s.Value(0).toLongLong();
    }
    for (qlonglong code : codes)
        EXPECT_EQ(AccountCurrentBalance(cn, code), Summed(cn, code)) << "account " << code;
}
