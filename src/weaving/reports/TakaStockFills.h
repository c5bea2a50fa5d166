// The work tables of the taka reports, each filled by one INSERT ... SELECT inside the caller's
// transaction: the taka stock (tbl_TempLoomsTakaStock), the takas with their weight against the
// standard of their quality (tbl_TempLoomsTakaVariation), and the stock with its design numbers
// as columns (tbl_TempLoomsTakaStockDesignNoAsCol1 numbered, tbl_TempLoomsTakaStockDesignNoAsCol
// pivoted with its headings). Names reach the SQL as bound values only.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// A taka is in stock at the end of a date when it came in on or before it (a taka without a date
// always counts) and has not left on a challan dated on or before it.

// The takas that came in from `from` to `to` (or have no date): those still in stock at the end
// of `to`, or with `withDespatch` every one of them together with the challan it left on.
void FillTakaStock(Connection& connection, const QDate& from, const QDate& to, bool withDespatch);

// Which takas the variation report lists.
enum class TakaStockStatus
{
    Pending, // on no despatch challan
    Cleared, // despatched
    Both
};

// One name of the variation report's "Select Particular" frame: the column of
// qry_LoomsTakaVariationReport it is compared with ("FirmName", "TakaNo", "ItemName",
// "DespatchedChallanNo"); an empty name means all.
struct TakaFilter
{
    const char* Column = "FirmName";
    QString Name;
};

void FillTakaVariation(Connection& connection, const QDate& from, const QDate& to,
                       TakaStockStatus status, const TakaFilter& filter = {});

// The stock at the end of `to` of takas that carry a design number, numbered per quality; the
// filter column is "ItemName", "ShadeGroupName" or "ShadeName".
void Filltbl_TempLoomsTakaStockDesignNoAsCol1(Connection& connection, const QDate& from,
                                              const QDate& to, const TakaFilter& filter = {});
// The grid of the numbered takas, each row headed with its quality's design numbers.
void Filltbl_TempLoomsTakaStockDesignNoAsCol(Connection& connection);

// The number of design columns a quality prints.
constexpr int kDesignColumns = 18;
