// Takas leaving the mill on taka challans: the stock a challan entry offers (the takas on no
// challan line, looked up one typed number at a time), the challan a taka already stands on, and
// the takas of the multiple selection. A taka number is compared trimmed and without regard to
// case, as everywhere in the mill.
#pragma once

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

// The taka of that number in stock now (on no challan line), or nothing. Read through the taka
// number's index of each table takas come from, so it costs the same in any year and always sees
// what other PCs have saved.
std::optional<TakaInStock> TakaInStockNow(Connection& connection, const QString& takaNo);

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
