#include "weaving/reports/TakaStockFills.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <utility>

namespace {

// The date range of the takas' coming in: a taka without a date passes whatever the range.
QString TakaCameInBetween(const QDate& from, const QDate& to, QVariantList& params)
{
    params << from << to;
    return QStringLiteral("(TakaDate = '' or date(TakaDate) between ? and ?)");
}

// Not yet gone at the end of `to`: on no challan, or on one dated after it.
QString TakaInStockAt(const QDate& to, QVariantList& params)
{
    params << to;
    return QStringLiteral("(DespatchedSrNo is null or date(DespatchedChallanDate) > ?)");
}

// " and (column = ?)" for a chosen name, nothing for all names.
QString TakaNameTest(const TakaFilter& filter, QVariantList& params)
{
    if (filter.Name.isEmpty())
        return {};
    params << filter.Name;
    return QStringLiteral(" and (") + QString::fromLatin1(filter.Column) + QStringLiteral(" = ?)");
}

// A text column holding a date, or Null when it holds none.
QString TakaDateOrNull(const char* column)
{
    const QString c = QString::fromLatin1(column);
    return QStringLiteral("case when ") + c + QStringLiteral(" = date(") + c +
           QStringLiteral(") then ") + c + QStringLiteral(" end");
}

// A line's columns, as the work table names them.
const QString kTakaStockColumns = QStringLiteral(
    "TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, ComingFrom, Mtrs, Wt, "
    "GreySaleRate, Amount, TakaPerMtrsWt, DespChlDate, DespChlNo, DespPartyCode, DespPartyName, "
    "DespMtrs, DespWt, DespatchedMtrs");
// The work table's columns, TempTableRowNo first.
const QString kTakaStockTargets = QStringLiteral("TempTableRowNo, ") + kTakaStockColumns;

// The stock's rows of the period: the where clause, its values appended to params.
QString TakaStockWhere(const QDate& from, const QDate& to, bool withDespatch, QVariantList& params)
{
    QString where = TakaCameInBetween(from, to, params);
    if (!withDespatch)
        where += QStringLiteral(" and ") + TakaInStockAt(to, params);
    return where;
}

// The challans' totals the lines read, set down in the connection's own work table: the stock
// query works out every challan's totals once in each statement, which a slice of a few challans
// would pay again, and then looks up each taka's challan among them, which costs more than a
// look-up by serial in a table of them.
const char* const kChallanTotals = "tbl_TempTakaStockChallanTotals";

// A line's columns as the stock query names them, from which the line is worked out; with
// `totalsSetDown` the challan's totals are those set down (kChallanTotals) for the challan the
// taka left on, as the stock query reads them.
QString TakaStockRead(bool withDespatch, bool totalsSetDown = false)
{
    const QString lines = QStringLiteral("TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, "
                                         "FirmName, ComingFrom, Mtrs, Wt, GreySaleRate");
    if (!withDespatch)
        return lines;
    const QString totals =
        totalsSetDown
            ? QStringLiteral("(select t.Mtrs from temp.%1 t where t.SrNo = DespatchedSrNo) as "
                             "DespatchedChallanMtrs, (select t.Wt from temp.%1 t where t.SrNo = "
                             "DespatchedSrNo) as DespatchedChallanWt")
                  .arg(QString::fromLatin1(kChallanTotals))
            : QStringLiteral("DespatchedChallanMtrs, DespatchedChallanWt");
    return lines +
           QStringLiteral(", DespatchedChallanDate, DespatchedChallanNo, DespatchedPartyCode, "
                          "DespatchedPartyName, ") +
           totals + QStringLiteral(", DespatchedMtrs");
}

// The weight per metre is the quotient of the stored decimals (weight and metres to six places,
// as integers w and m) rounded to four decimals, halves away from zero: the value "#0.0000"
// shows, exact, never the binary quotient's neighbour. A taka without metres gets 0 (never -0).
// The rounded quotient q is named once: the engine puts its whole expression wherever it is named.
// A taka's value is its metres at the grey sale rate to the paisa, as it prints, so that the
// report's totals add the values printed above them.
//
// The work table's columns after TempTableRowNo (named as the table names them), preceded by the
// `carried` columns of `from`, from the rows of `from` that pass `where`: `from` is the stock
// query (its challans' totals set down, with `totalsSetDown`) or lines of it set down as it gives
// them. The stock query's columns are named, never
// taken whole: a select that keeps its rows (a window, an order) would otherwise work out the
// challan totals of every row, which the lines do not print.
QString TakaStockLines(const QString& from, const QString& where, bool withDespatch,
                       const QString& carried = {}, bool totalsSetDown = false)
{
    const QString carry = carried.isEmpty() ? QString() : carried + QStringLiteral(", ");
    const QString despatch =
        withDespatch
            ? QStringLiteral("DespatchedChallanDate as DespChlDate, DespatchedChallanNo as "
                             "DespChlNo, DespatchedPartyCode as DespPartyCode, "
                             "DespatchedPartyName as DespPartyName, DespatchedChallanMtrs as "
                             "DespMtrs, DespatchedChallanWt as DespWt, DespatchedMtrs")
            : QStringLiteral("null as DespChlDate, null as DespChlNo, null as DespPartyCode, "
                             "null as DespPartyName, null as DespMtrs, null as DespWt, null as "
                             "DespatchedMtrs");
    return QStringLiteral("select ") + carry + TakaDateOrNull("TakaDate") +
           QStringLiteral(
               " as TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, ComingFrom, "
               "Mtrs, Wt, GreySaleRate, AmountAtRate(coalesce(Mtrs, 0), coalesce(GreySaleRate, "
               "0)) as Amount, q * (case when (w < 0) <> (m < 0) then -1 else 1 end) / "
               "10000.0 as TakaPerMtrsWt, ") +
           despatch +
           QStringLiteral(" from (select *, case when m = 0 then 0 else (abs(w) * 20000 + "
                          "abs(m)) / (2 * abs(m)) end as q from (select ") +
           carry + TakaStockRead(withDespatch, totalsSetDown) +
           QStringLiteral(", cast(round(coalesce(Wt, 0) * 1000000) as integer) as w, "
                          "cast(round(coalesce(Mtrs, 0) * 1000000) as integer) as m from ") +
           from + QStringLiteral(" where ") + where + QStringLiteral("))");
}

const QString kTakaStockQuery = QStringLiteral("qry_LoomsTakaStockReport");

// The whole stock at once, numbered in the order the stock query gives it; returns the lines
// written.
int WriteTakaStock(Connection& connection, const QString& where, const QVariantList& params,
                   bool withDespatch)
{
    return connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStock (") + kTakaStockTargets +
            QStringLiteral(") select row_number() over (), * from (") +
            TakaStockLines(kTakaStockQuery, where, withDespatch) + QStringLiteral(")"),
        params);
}

// The sources of the stock's takas, each with an index on its taka number.
const char* const kTakaSources[] = {"tbl_LoomsProductionMan", "tbl_LoomsTakaOpBal",
                                    "tbl_LoomsTakaReturnTrn", "tbl_LoomsJbwkTakaRecdTrn"};

// A slice's lines in the order the stock query gives them (rowid 1, 2, ...): a work table of the
// connection that writes them alone, each slice's emptied once it is written. The columns take
// no type, so a value stays as it is given; the index holds the lines in print order.
const char* const kSliceLines = "tbl_TempTakaStockSliceLines";

void MakeSliceLines(Connection& connection)
{
    const QString table = QString::fromLatin1(kSliceLines);
    connection.Execute(
        QStringLiteral("create temp table if not exists ") + table + QStringLiteral(" (") +
        QString(kTakaStockColumns)
            .replace(QStringLiteral("TakaNo,"), QStringLiteral("TakaNo collate nocase,")) +
        QStringLiteral(")"));
    connection.Execute(QStringLiteral("create index if not exists temp.") + table +
                       QStringLiteral("_TakaNo on ") + table + QStringLiteral(" (TakaNo)"));
    connection.Execute(QStringLiteral("delete from temp.") + table);
}

// The lines set down to be written in print order: the stock query's columns as it gives them
// (rowid 1, 2, ... in its order), and the list of their rowids in print order (rowid 1, 2, ...
// in that order). Work tables of the connection that writes them alone, emptied at each run. The
// columns take no type, so a value stays as it is given; texts a report sorts by compare without
// regard to case.
const char* const kSetDownLines = "tbl_TempTakaStockSetDown";
const char* const kSetDownOrder = "tbl_TempTakaStockSetDownOrder";

void MakeSetDownLines(Connection& connection)
{
    const QString lines = QString::fromLatin1(kSetDownLines);
    const QString order = QString::fromLatin1(kSetDownOrder);
    connection.Execute(QStringLiteral("create temp table if not exists ") + lines +
                       QStringLiteral(" (TakaDate, TakaNo collate nocase, ItemCode, ItemName "
                                      "collate nocase, LoomName collate nocase, BeamNo collate "
                                      "nocase, FirmName collate nocase, ComingFrom collate "
                                      "nocase, Mtrs, Wt, GreySaleRate, DespatchedChallanDate, "
                                      "DespatchedChallanNo, DespatchedPartyCode, "
                                      "DespatchedPartyName, DespatchedChallanMtrs, "
                                      "DespatchedChallanWt, DespatchedMtrs)"));
    connection.Execute(QStringLiteral("create temp table if not exists ") + order +
                       QStringLiteral(" (Line integer)"));
    connection.Execute(QStringLiteral("delete from temp.") + lines);
    connection.Execute(QStringLiteral("delete from temp.") + order);
}

// Sets down, in the connection's own table of challan totals (kChallanTotals, made at its first
// use), the totals of the challans of the book with stock that pass `test` (its values `values`),
// read from qry_LoomsChallanTotals. A challan is found by its serial as the table's row id: a
// serial column of no type would take a number's affinity in the look-up, which no index of it
// serves.
void SetDownTotalsOf(Connection& connection, const QString& test, const QVariantList& values)
{
    const QString totals = QString::fromLatin1(kChallanTotals);
    connection.Execute(QStringLiteral("create temp table if not exists ") + totals +
                       QStringLiteral(" (SrNo integer primary key, Mtrs, Wt)"));
    connection.Execute(QStringLiteral("delete from temp.") + totals);
    connection.Execute(QStringLiteral("insert into temp.") + totals +
                           QStringLiteral(" (SrNo, Mtrs, Wt) select SrNo, Mtrs, Wt from "
                                          "qry_LoomsChallanTotals where Book = 'WithStock' and "
                                          "SrNo is not null and (") +
                           test + QStringLiteral(")"),
                       values);
}

// Sets down the totals of the challans the stock's takas passing `test` (its values `values`,
// then the stock's) left on, each read by its serial, which the query reads through each book's
// index.
void SetDownChallanTotals(Connection& connection, const QString& stock, const QString& test,
                          const QVariantList& values)
{
    QVariantList serials;
    Statement taken = connection.Prepare(
        QStringLiteral("select distinct DespatchedSrNo from qry_LoomsTakaStockReport where (") +
        test + QStringLiteral(") and (") + stock +
        QStringLiteral(") and DespatchedSrNo is not null"));
    taken.Bind(values);
    while (taken.Step())
        serials << taken.Value(0);
    SetDownTotalsOf(connection,
                    serials.isEmpty()
                        ? QStringLiteral("0 = 1")
                        : QStringLiteral("SrNo in (") +
                              QStringList(serials.size(), QStringLiteral("?")).join(u',') +
                              QStringLiteral(")"),
                    serials);
}

// Sets down the totals of every challan of the book with stock, in one pass over its lines: for
// the lines of most of a year, cheaper than the stock query's look-up of each taka's challan.
void SetDownEveryChallansTotals(Connection& connection)
{
    SetDownTotalsOf(connection, QStringLiteral("1 = 1"), {});
}

// A print-order key: a work-table column the stock form sorts by, as the lines set down give it;
// empty for any other. The date is the line's own (a date or Null).
QString SetDownKey(const QString& column)
{
    static const QStringList plain = {QStringLiteral("TakaNo"), QStringLiteral("ItemName"),
                                      QStringLiteral("FirmName"), QStringLiteral("Mtrs")};
    if (column == QStringLiteral("TakaDate"))
        return TakaDateOrNull("TakaDate");
    return plain.contains(column) ? column : QString();
}

int g_firstSliceKeys = 1000;
int g_sliceKeys = 10000;

} // namespace

void FillTakaStock(Connection& connection, const QDate& from, const QDate& to, bool withDespatch)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStock"));
    QVariantList params;
    const QString where = TakaStockWhere(from, to, withDespatch, params);
    WriteTakaStock(connection, where, params, withDespatch);
}

std::pair<int, int> SetTakaStockSliceKeys(int first, int others)
{
    return {std::exchange(g_firstSliceKeys, std::max(1, first)),
            std::exchange(g_sliceKeys, std::max(1, others))};
}

// Texts are ordered without regard to case, by SQLite's rule (ASCII letters alone) and the
// report's (every letter): the two agree unless a key holds a character beyond ASCII, and then
// the report sorts the lines itself. The number slices read each source's numbers by index, so
// their numbers are looked at there, before any is read.
TakaStockFiller::TakaStockFiller(Connection& connection, const QDate& from, const QDate& to,
                                 bool withDespatch, const QStringList& printOrder)
    : m_connection(connection), m_withDespatch(withDespatch), m_printOrder(printOrder)
{
    m_where = TakaStockWhere(from, to, withDespatch, m_params);
    if (m_printOrder.isEmpty())
        return;
    for (const QString& column : m_printOrder) {
        if (SetDownKey(column).isEmpty())
            return; // an order the lines are not written in: the report sorts them
    }
    m_mode = Mode::BySetDown;
    if (m_printOrder == QStringList{QStringLiteral("TakaNo")}) {
        QStringList beyondAscii;
        for (const char* source : kTakaSources)
            beyondAscii << QStringLiteral("select 1 from %1 where length(TakaNo) <> "
                                          "length(cast(TakaNo as blob))")
                               .arg(QString::fromLatin1(source));
        const bool ascii =
            !m_connection
                 .Scalar(QStringLiteral("select exists (") +
                         beyondAscii.join(QStringLiteral(" union all ")) + QStringLiteral(")"))
                 .toBool();
        if (!ascii) {
            m_mode = Mode::Whole;
            return;
        }
        m_mode = Mode::ByNumberHead;
        MakeSliceLines(m_connection);
    }
    MakeSetDownLines(m_connection);
}

QVariant TakaStockFiller::FirstSliceBound(int keys)
{
    QStringList firsts;
    QVariantList params;
    for (const char* source : kTakaSources) {
        firsts << QStringLiteral("select (select TakaNo from %1 where TakaNo is not null order by "
                                 "TakaNo limit 1 offset ?) as k")
                      .arg(QString::fromLatin1(source));
        params << keys;
    }
    return m_connection.Scalar(QStringLiteral("select min(k collate nocase) from (") +
                                   firsts.join(QStringLiteral(" union all ")) + QStringLiteral(")"),
                               params);
}

// The lines are set down outside a transaction of the data file's, which they only read: another
// PC saves meanwhile. Each slice is then written in a transaction of its own.
bool TakaStockFiller::Step()
{
    if (m_allWritten)
        return false;
    if (m_mode == Mode::BySetDown && !m_setDown) {
        if (!SetDown(QStringLiteral("1 = 1"), {}))
            m_mode = Mode::Whole;
        m_setDown = true;
    } else if (m_mode == Mode::ByNumberHead && m_step > 0 && !m_setDown) {
        // The rest of the numbers at once, each source read whole rather than by its index.
        SetDown(QStringLiteral("+TakaNo >= ?"), {m_from});
        m_setDown = true;
        m_numberedBefore = m_written;
    }
    Transaction write(m_connection);
    // The last run's lines go at once with the first slice: a table emptied whole frees its pages
    // without reading a line, for less than a slice of lines removed one by one would take.
    if (m_step == 0)
        m_connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStock"));
    if (m_mode == Mode::Whole && !m_setDown) {
        m_written = WriteTakaStock(m_connection, m_where, m_params, m_withDespatch);
        m_allWritten = true;
    } else if (m_setDown) {
        WriteSetDown(m_mode == Mode::Whole);
    } else {
        // The takas without a number come first, then those of the first numbers, each in the
        // order the whole fill gives them.
        const QVariant to = FirstSliceBound(g_firstSliceKeys);
        if (m_withDespatch) {
            QVariantList values = to.isNull() ? QVariantList{} : QVariantList{to};
            values << m_params;
            SetDownChallanTotals(m_connection, m_where,
                                 to.isNull() ? QStringLiteral("1 = 1")
                                             : QStringLiteral("TakaNo is null or TakaNo < ?"),
                                 values);
        }
        WriteSlice(QStringLiteral("TakaNo is null"), {});
        WriteSlice(to.isNull() ? QStringLiteral("TakaNo is not null")
                               : QStringLiteral("TakaNo < ?"),
                   to.isNull() ? QVariantList{} : QVariantList{to});
        m_from = to;
        m_allWritten = to.isNull();
    }
    write.Commit();
    ++m_step;
    if (m_allWritten && m_setDown) {
        // The lines set down are let go with the run: a year's stock holds megabytes.
        m_connection.Execute(QStringLiteral("delete from temp.") +
                             QString::fromLatin1(kSetDownLines));
        m_connection.Execute(QStringLiteral("delete from temp.") +
                             QString::fromLatin1(kSetDownOrder));
    }
    return true;
}

// The slice's lines are numbered in the stock query's order, as the whole fill numbers its
// lines, and written in print order: by number, equal numbers in that order. They are set down
// in that order first, where each takes its number as it comes and the index sorts them as they
// are set down: cheaper than a window that keeps every line to count it and a sort of whole
// lines after it.
void TakaStockFiller::WriteSlice(const QString& range, const QVariantList& bounds)
{
    const QString slice = QString::fromLatin1(kSliceLines);
    QVariantList values = bounds;
    values << m_params;
    m_connection.Execute(
        QStringLiteral("insert into temp.") + slice + QStringLiteral(" (") + kTakaStockColumns +
            QStringLiteral(") ") +
            TakaStockLines(kTakaStockQuery,
                           QStringLiteral("(") + range + QStringLiteral(") and ") + m_where,
                           m_withDespatch, {}, m_withDespatch),
        values);
    m_written += m_connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStock (") + kTakaStockTargets +
            QStringLiteral(") select ? + rowid, ") + kTakaStockColumns +
            QStringLiteral(" from temp.") + slice + QStringLiteral(" order by TakaNo, rowid"),
        {m_written});
    m_connection.Execute(QStringLiteral("delete from temp.") + slice);
}

// The lines are set down as the stock query gives them, then listed by the print order's keys,
// equal keys in the order set down; only the short list is sorted. After the first numbers, whose
// sources were looked at before, a number beyond ASCII saved since by another PC is listed by
// SQLite's rule: the lines already shown keep their place.
bool TakaStockFiller::SetDown(const QString& test, const QVariantList& values)
{
    const QString lines = QString::fromLatin1(kSetDownLines);
    QVariantList params = values;
    params << m_params;
    if (m_withDespatch)
        SetDownEveryChallansTotals(m_connection);
    m_setDownLines = m_connection.Execute(
        QStringLiteral("insert into temp.") + lines + QStringLiteral(" (") +
            TakaStockRead(m_withDespatch) + QStringLiteral(") select ") +
            TakaStockRead(m_withDespatch, m_withDespatch) + QStringLiteral(" from ") +
            kTakaStockQuery + QStringLiteral(" where (") + test + QStringLiteral(") and ") +
            m_where,
        params);
    QStringList keys, beyondAscii;
    for (const QString& column : m_printOrder) {
        keys << SetDownKey(column);
        beyondAscii << QStringLiteral("length(%1) <> length(cast(%1 as blob))").arg(column);
    }
    if (m_mode == Mode::BySetDown &&
        m_connection
            .Scalar(QStringLiteral("select exists (select 1 from temp.") + lines +
                    QStringLiteral(" where ") + beyondAscii.join(QStringLiteral(" or ")) +
                    QStringLiteral(")"))
            .toBool())
        return false;
    m_connection.Execute(QStringLiteral("insert into temp.") + QString::fromLatin1(kSetDownOrder) +
                         QStringLiteral(" (Line) select rowid from temp.") + lines +
                         QStringLiteral(" order by ") + keys.join(QStringLiteral(", ")) +
                         QStringLiteral(", rowid"));
    return true;
}

// Each line is numbered by its place in the order set down, after the lines written before.
void TakaStockFiller::WriteSetDown(bool all)
{
    const QString lines = QString::fromLatin1(kSetDownLines);
    const int from = m_setDownWritten;
    const int to =
        all ? m_setDownLines
            : std::min(m_setDownLines, from + (m_written == 0 ? g_firstSliceKeys : g_sliceKeys));
    const QString source =
        all ? QStringLiteral("(select ? + rowid as LineNo, rowid as Place, * from temp.") + lines +
                  QStringLiteral(" where rowid > ? and rowid <= ?)")
            : QStringLiteral("(select ? + o.Line as LineNo, o.rowid as Place, s.* from temp.") +
                  QString::fromLatin1(kSetDownOrder) + QStringLiteral(" o join temp.") + lines +
                  QStringLiteral(" s on s.rowid = o.Line where o.rowid > ? and o.rowid <= ?)");
    m_written += m_connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStock (") + kTakaStockTargets +
            QStringLiteral(") select LineNo, ") + kTakaStockColumns + QStringLiteral(" from (") +
            TakaStockLines(source, QStringLiteral("1 = 1"), m_withDespatch,
                           QStringLiteral("LineNo, Place")) +
            QStringLiteral(") order by Place"),
        {m_numberedBefore, from, to});
    m_setDownWritten = to;
    m_allWritten = to >= m_setDownLines;
}

void TakaStockFiller::Finish()
{
    while (Step())
        PauseBetweenFillSlices(m_connection);
}

// Should-be weight and difference are carried to eight decimals, which the products of the stored
// figures never exceed, so a taka exactly at standard differs by exactly 0. The value is the
// metres at the grey sale rate to the paisa, halves away from zero, as each line prints it: the
// totals add the printed values.
void FillTakaVariation(Connection& connection, const QDate& from, const QDate& to,
                       TakaStockStatus status, const TakaFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaVariation"));
    QVariantList params; // each test appends its values in the order it stands
    QString where = QStringLiteral("1 = 1") + TakaNameTest(filter, params);
    where += QStringLiteral(" and ") + TakaCameInBetween(from, to, params);
    if (status == TakaStockStatus::Pending)
        where += QStringLiteral(" and (DespatchedSrNo is null)");
    else if (status == TakaStockStatus::Cleared)
        where += QStringLiteral(" and (DespatchedSrNo is not null)");
    connection.Execute(
        QStringLiteral(
            "insert into tbl_TempLoomsTakaVariation (TempTableRowNo, TakaDate, TakaNo, "
            "EffectiveTakaNo, ItemCode, ItemName, ItemStdWt, Mtrs, Wt, ShouldBeWt, WtDiff, "
            "ComingFrom, LoomName, FirmCode, FirmName, BeamNo, GreySaleRate, Amount, GradeCode, "
            "GradeName, DesignNo, ShadeCode, ShadeName, ShadeGroupCode, ShadeGroupName, "
            "DespatchedSrNo, DespatchedChallanNo, EffectiveDespChlNo, DespatchedChallanDate, "
            "DespatchedPartyCode, DespatchedPartyName, DespatchedMtrs, DespatchedWt) "
            "select row_number() over (order by EffectiveTakaNo), ") +
            TakaDateOrNull("TakaDate") +
            QStringLiteral(", TakaNo, EffectiveTakaNo, ItemCode, ItemName, ItemStdWt, Mtrs, Wt, "
                           "ShouldBeWt, round(Wt - ShouldBeWt, 8), ComingFrom, LoomName, "
                           "FirmCode, FirmName, BeamNo, GreySaleRate, "
                           "AmountAtRate(Mtrs, GreySaleRate), GradeCode, GradeName, DesignNo, "
                           "ShadeCode, ShadeName, ShadeGroupCode, ShadeGroupName, DespatchedSrNo, "
                           "DespatchedChallanNo, EffectiveDespChlNo, ") +
            TakaDateOrNull("DespatchedChallanDate") +
            QStringLiteral(", DespatchedPartyCode, DespatchedPartyName, DespatchedMtrs, "
                           "DespatchedWt from (select *, round(Mtrs * ItemStdWt / 100, 8) as "
                           "ShouldBeWt from qry_LoomsTakaVariationReport where ") +
            where + QStringLiteral(") order by EffectiveTakaNo"),
        params);
}

// Each quality's distinct design numbers take columns 1, 2, ... in text order; the filler rows
// carry the numbers from the highest used up to 18 alone.
void Filltbl_TempLoomsTakaStockDesignNoAsCol1(Connection& connection, const QDate& from,
                                              const QDate& to, const TakaFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStockDesignNoAsCol1"));
    QVariantList params; // each test appends its values in the order it stands
    QString where = QStringLiteral("1 = 1") + TakaNameTest(filter, params);
    where += QStringLiteral(" and ") + TakaCameInBetween(from, to, params);
    where += QStringLiteral(" and ") + TakaInStockAt(to, params);
    where += QStringLiteral(" and (DesignNo is not null and DesignNo <> '')");
    connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStockDesignNoAsCol1 (TempTableRowNo, "
                       "ItemName, DesignNo, DesignColNo, ShadeGroupName, ShadeName, Mtrs) "
                       "select row_number() over (order by ItemName, DesignNo), ItemName, "
                       "DesignNo, dense_rank() over (partition by ItemName order by DesignNo), "
                       "ShadeGroupName, ShadeName, Mtrs from qry_LoomsTakaStockReport where ") +
            where + QStringLiteral(" order by ItemName, DesignNo"),
        params);
    connection.Execute(
        QStringLiteral("with recursive n(k) as (select (select max(DesignColNo) from "
                       "tbl_TempLoomsTakaStockDesignNoAsCol1) + 1 union all select k + 1 from n "
                       "where k < ?) insert into tbl_TempLoomsTakaStockDesignNoAsCol1 "
                       "(DesignColNo) select k from n where k <= ?"),
        {kDesignColumns, kDesignColumns});
}

// A heading k of a quality is the design whose metres stand in column k on one of its rows; every
// row of the quality carries all its headings, an empty text for a column it does not use.
void Filltbl_TempLoomsTakaStockDesignNoAsCol(Connection& connection)
{
    QStringList targets, values, headings;
    for (int k = 1; k <= kDesignColumns; ++k)
        targets << QStringLiteral("MtrsField%1").arg(k);
    for (int k = 1; k <= kDesignColumns; ++k) {
        targets << QStringLiteral("DesignNoField%1").arg(k);
        values << QStringLiteral("x.\"%1\"").arg(k);
        headings
            << QStringLiteral("max(case when \"%1\" is not null then DesignNo end) as h%1").arg(k);
    }
    for (int k = 1; k <= kDesignColumns; ++k)
        values << QStringLiteral("coalesce(h.h%1, '')").arg(k);
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTakaStockDesignNoAsCol"));
    connection.Execute(
        QStringLiteral("insert into tbl_TempLoomsTakaStockDesignNoAsCol (TempTableRowNo, "
                       "ItemName, ShadeGroupName, ShadeName, DesignNo, ") +
        targets.join(QStringLiteral(", ")) +
        QStringLiteral(") select row_number() over (order by x.ItemName, x.ShadeGroupName, "
                       "x.ShadeName, x.DesignNo), x.ItemName, x.ShadeGroupName, x.ShadeName, "
                       "x.DesignNo, ") +
        values.join(QStringLiteral(", ")) +
        QStringLiteral(" from qry_LoomsTakaStockDesignNoAsColReport1 x left join (select "
                       "ItemName, ") +
        headings.join(QStringLiteral(", ")) +
        QStringLiteral(" from qry_LoomsTakaStockDesignNoAsColReport1 where ItemName <> '' group "
                       "by ItemName) h on h.ItemName = x.ItemName where x.ItemName <> '' order by "
                       "x.ItemName, x.ShadeGroupName, x.ShadeName, x.DesignNo"));
}
