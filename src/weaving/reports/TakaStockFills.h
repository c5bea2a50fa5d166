// The work tables of the taka reports, each filled by one INSERT ... SELECT inside the caller's
// transaction: the taka stock (tbl_TempLoomsTakaStock), the takas with their weight against the
// standard of their quality (tbl_TempLoomsTakaVariation), and the stock with its design numbers
// as columns (tbl_TempLoomsTakaStockDesignNoAsCol1 numbered, tbl_TempLoomsTakaStockDesignNoAsCol
// pivoted with its headings). Names reach the SQL as bound values only.
#pragma once

#include "shell/reporting/WorkTableFill.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>

class Connection;

// A taka is in stock at the end of a date when it came in on or before it (a taka without a date
// always counts) and has not left on a challan dated on or before it.

// The takas that came in from `from` to `to` (or have no date): those still in stock at the end
// of `to`, or with `withDespatch` every one of them together with the challan it left on.
void FillTakaStock(Connection& connection, const QDate& from, const QDate& to, bool withDespatch);

// The same lines a slice at a time for a report form that shows its first pages while the rest is
// written (WorkTableFill), in the order the report prints them: `printOrder` names the work-table
// columns it sorts by, first key first (equal lines in the order the whole fill gives them).
//  - By taka number alone (the form's first order): the first slice takes the takas of the first
//    numbers, every source's numbers read from its index (and the totals of their challans alone),
//    so that page 1 comes at once. The rest are then set down once, in the connection's own work
//    table, and written in order.
//  - In any other order every line is set down at the first step and written in order.
//  - With no order, or keys holding a character beyond ASCII (which SQLite and the report compare
//    apart without regard to case), every line is written at the first step and the report sorts.
// Each line is numbered (TempTableRowNo) in the order the stock query gives it, after the lines
// of the slice before. The first step empties the table of the last run's lines.
class TakaStockFiller : public WorkTableFill
{
public:
    TakaStockFiller(Connection& connection, const QDate& from, const QDate& to, bool withDespatch,
                    const QStringList& printOrder);

    bool Step() override;
    void Finish() override;
    // An empty stock prints an empty report: found once every line is written.
    bool Found() const override { return m_written > 0 || m_allWritten; }
    bool InReportOrder() const override { return m_mode != Mode::Whole; }
    qint64 LinesAfter() const override { return -1; }
    int Written() const { return m_written; }

private:
    enum class Mode
    {
        Whole,       // every line at once; the report sorts them
        BySetDown,   // every line set down, then written in print order
        ByNumberHead // the first numbers read by index, then the rest set down
    };

    // The first number after the first slice: the number `keys` on from the first in the source
    // that reaches it first; null when no source has that many.
    QVariant FirstSliceBound(int keys);
    // Writes the lines of the takas whose numbers pass `range` (its values `bounds`), in print
    // order, numbered on.
    void WriteSlice(const QString& range, const QVariantList& bounds);
    // Sets down the stock's lines that also pass `test` (its values `values`) and lists them in
    // print order; false (nothing listed) when a key holds a character beyond ASCII.
    bool SetDown(const QString& test, const QVariantList& values);
    // Writes the next slice of the lines set down; or all of them, in the order set down.
    void WriteSetDown(bool all);

    Connection& m_connection;
    QString m_where;       // the stock's rows of the period
    QVariantList m_params; // its values
    bool m_withDespatch;
    QStringList m_printOrder;
    Mode m_mode = Mode::Whole;
    int m_step = 0;
    bool m_allWritten = false;
    QVariant m_from;        // the first number of the next slice; null before the first
    bool m_setDown = false; // the lines still to write are set down
    int m_setDownLines = 0;
    int m_setDownWritten = 0; // of them
    int m_numberedBefore = 0; // lines numbered before those set down
    int m_written = 0;
};

// The taka numbers a slice takes from each source, and the lines of a slice of lines set down:
// the first slice's and the others'; returns the last settings. For tests.
std::pair<int, int> SetTakaStockSliceKeys(int first, int others);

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
