/*
 * Turns the ordered movements into report rows in one pass, adding up whole thousandths so that
 * balances stay exact. Each movement's key must be spelt as in the brought-forward table, or its
 * opening balance reads as 0.
 */
#include "jobwork/JobworkStockWalk.h"

#include <cstdlib>

QString PartyLotKey(const QString& party, const QString& lot)
{
    return party + QChar(0x1f) + lot.toUpper();
}

std::vector<StockWalkRow> WalkStock(const std::vector<StockMovement>& movements,
                                    const QString& from,
                                    const QHash<QString, qint64>& broughtForward)
{
    std::vector<StockWalkRow> rows;
    const QString* lastDetailKey = nullptr;
    qint64 running = 0;
    for (std::size_t i = 0; i < movements.size(); ++i) {
        const StockMovement& m = movements[i];
        const bool lastOfKey = i + 1 == movements.size() || movements[i + 1].Key != m.Key;
        const qint64 b = broughtForward.value(m.Key, 0);
        StockWalkRow row;
        row.RowNo = int(i) + 1;
        row.Movement = int(i);
        // Dates compare as text, since yyyy-mm-dd sorts by time. Earlier movements are already
        // inside the brought-forward sum, so they are skipped unless the key has nothing later.
        if (m.Dated < from) {
            if (!lastOfKey)
                continue;
            row.BroughtForwardOnly = true;
            row.Op = row.Balance = b;
            row.BroughtForward = row.Closing = b;
            rows.push_back(row);
            continue;
        }
        if (!lastDetailKey || *lastDetailKey != m.Key) {
            row.BroughtForward = b;
            running = b;
        }
        lastDetailKey = &m.Key;
        const qint64 q = m.Quantity.value_or(0);
        // Null, zero and negative quantities go to Out as a magnitude: -3000 on a running 5000
        // gives Out 3000 and Balance 2000.
        if (m.Quantity && q > 0)
            row.In = q;
        else
            row.Out = std::llabs(q);
        row.Op = running;
        row.Balance = running + row.In.value_or(0) - row.Out.value_or(0);
        if (lastOfKey)
            row.Closing = row.Balance;
        running = row.Balance;
        rows.push_back(row);
    }
    return rows;
}
