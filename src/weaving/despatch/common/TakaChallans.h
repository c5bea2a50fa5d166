// Takas leaving the mill on taka challans: the stock a challan entry offers (a snapshot of the
// takas on no challan line, kept by the form that took it), the challan a taka already stands on,
// and the takas of the multiple selection. A taka number is compared trimmed and without regard to
// case, as everywhere in the mill.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

class Connection;

struct TakaInStock
{
    QString TakaNo;
    QString ItemCode;
    QString ItemName;
    double Mtrs = 0;
    double Wt = 0;
    double GreySaleRate = 0;
};

// The takas in stock as they stood when the snapshot was last taken ("&New" and "Stock Refresh"
// of the challan entry). Held by the form itself, so another PC's refresh or the taka stock report
// never changes what this form reads.
class TakaStockSnapshot
{
public:
    // Reads every taka of qry_LoomsTakaStockReport on no challan line.
    void Refresh(Connection& connection);
    // The taka of that number, or nullptr when it was not in stock at the last refresh.
    const TakaInStock* Find(const QString& takaNo) const;
    int Count() const { return int(m_takas.size()); }

private:
    QHash<QString, TakaInStock> m_takas; // by the number trimmed and upper-cased
};

// The number as takas are compared: trimmed, upper case.
QString TakaKey(const QString& takaNo);

// The challan number of the saved challan line that carries the taka; nothing when no line does.
// The lines of challan `exceptSrNo` (the one being updated) do not count; null counts them all.
std::optional<QString> ChallanOfTaka(Connection& connection, const QString& takaNo,
                                     const QVariant& exceptSrNo = {});

// The multiple selection's takas, in taka number order: the in-stock takas whose numbers are
// among `names` ("Selected"), or every in-stock taka but those ("NotSelected"). Takas in `skip`
// (already on the grid) are left out.
QList<TakaInStock> SelectedStockTakas(Connection& connection, const QStringList& names,
                                      bool selected, const QSet<QString>& skip = {});
