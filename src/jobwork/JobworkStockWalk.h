// The running-balance walk of the stock with jobworkers, written once for the three reports (in
// kilograms, by kind of empty material, and by party and lot). The movements up to the To date
// come in report order (key, date, larger quantity first, kind of entry, challan); a key is a
// party, or a party and a lot compared without regard to case. For each key the walk writes one
// row per movement in the period with the balance before and after it, the brought-forward
// balance on its first row and the closing balance on its last; a key whose movements all lie
// before the period gets one row holding its brought-forward balance. A row's number is the
// movement's position in the selection, so skipped movements leave gaps.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

struct StockMovement
{
    QString Key;                    // party, or party + "\x1f" + upper-cased lot
    QString Dated;                  // "yyyy-mm-dd"
    std::optional<qint64> Quantity; // thousandths; above 0 adds to the holding
};

struct StockWalkRow
{
    int RowNo = 0;    // TempTableRowNo
    int Movement = 0; // index into the movements
    bool BroughtForwardOnly = false;
    std::optional<qint64> In, Out;
    qint64 Op = 0;
    qint64 Balance = 0;
    std::optional<qint64> BroughtForward; // on a key's first row
    std::optional<qint64> Closing;        // on a key's last row
};

// `from` is the period's first day; every movement given is on or before the period's last day.
// `broughtForward` holds each key's signed sum before `from` (a key not in it has 0).
std::vector<StockWalkRow> WalkStock(const std::vector<StockMovement>& movements,
                                    const QString& from,
                                    const QHash<QString, qint64>& broughtForward);

// The key of a party and lot: the lot's case does not tell lots apart.
QString PartyLotKey(const QString& party, const QString& lot);
