#include "finreports/books/TempLedgerFill.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/FieldValue.h"
#include "platform/system/PlainNumber.h"

#include <QVariantMap>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Lines a slice of the fill writes at most, but for one day of one account, which is never cut.
int g_sliceLines = 10000;
// The first slice writes a tenth of that: enough for the first pages, which show once it is in.
constexpr int kFirstSliceShare = 10;
// Accounts a slice names at most (the statement binds that many codes, unused ones null).
constexpr int kSliceAccounts = 256;

// The accounts of the book as a condition on tbl_AccountMaster a; picked names are bound as
// parameters :Name1, :Name2, ...
QString AccountCondition(const TempLedgerRequest& request, QVariantMap& params)
{
    using Accounts = TempLedgerRequest::Accounts;
    switch (request.accounts) {
    case Accounts::Cash:
        return QStringLiteral("a.Code = 1");
    case Accounts::All:
        return QStringLiteral("1 = 1");
    case Accounts::Selected:
    case Accounts::AllBut:
        break;
    }
    QStringList placeholders;
    for (qsizetype i = 0; i < request.names.size(); ++i) {
        const QString name = QStringLiteral("Name%1").arg(i + 1);
        params.insert(name, request.names.at(i));
        placeholders << u':' + name;
    }
    return QStringLiteral("a.Name ") +
           (request.accounts == Accounts::Selected ? QStringLiteral("IN (")
                                                   : QStringLiteral("NOT IN (")) +
           placeholders.join(QStringLiteral(", ")) + u')';
}

// One slice of the fill: the accounts named by :Code1..:CodeN (each with its opening balance,
// whether it moved in the period and how many lines it has in the slice, by index seeks of its own
// rows), numbered in print order (Ord) with the line number each one's lines follow (After); then
// their rows dated from :SliceFrom up to :SliceUntil by the same index, each with its contra
// account's name, and per account one blank row (k.Blank) kept as its "...NO TRANSACTIONS..." line
// when it has one (NoLine); the running balances are summed per account in print order by a window
// function whose sort also gives the insertion order and the line numbers. One statement, one join
// the engine reads straight into one sort, no round trip per line and no second pass over the
// table. An account cut into slices by date carries into each the movement and the lines of its
// earlier slices (Before, :LinesBefore). The dates (digits and dashes) sort as written; the voucher
// types without regard to case, as the ledger's column compares them.
//
// The statement gives the lines as tbl_TempLedger holds them, its every column by name and in its
// order (the amounts as reals, as the table's columns keep them), in the order they are numbered:
// the fill writes them into the table (kWrite), and a report may read them in its place, then
// with Null in the columns it does not read. Its select list is %3 (LineColumns).
const char* const kLines = R"sql(
WITH accs AS MATERIALIZED (
    SELECT a.Code AS AccCode, a.Name AS Name,
           round(a.OpBal + coalesce((SELECT Sum(x.Damt) - Sum(x.Camt) FROM tbl_TrnMan x
                                     WHERE x.AccCode = a.Code AND x.Date < :FromDate
                                       AND x.Type <> 'ZZZ'), 0), 4) AS OpBal,
           coalesce((SELECT Sum(b.Damt) - Sum(b.Camt) FROM tbl_TrnMan b
                     WHERE b.AccCode = a.Code AND b.Date >= :FromDate AND b.Date < :SliceFrom
                       AND b.Type <> 'ZZZ'), 0) AS Before,
           EXISTS (SELECT 1 FROM tbl_TrnMan y
                   WHERE y.AccCode = a.Code AND y.Date >= :FromDate AND y.Date <= :ToDate
                     AND y.Type <> 'ZZZ' AND (y.Damt <> 0 OR y.Camt <> 0)) AS Moved,
           (SELECT count(*) FROM tbl_TrnMan c
            WHERE c.AccCode = a.Code AND c.Date >= :SliceFrom AND c.Date < :SliceUntil
              AND c.Date <= :ToDate AND c.Type <> 'ZZZ') AS SliceRows
    FROM tbl_AccountMaster a
    WHERE a.Code > 0 AND (%1) AND a.Code IN (%2)),
placed AS MATERIALIZED (
    SELECT n.*, row_number() OVER (ORDER BY Name, AccCode) AS Ord,
           :LinesBefore + coalesce(Sum(SliceRows + NoLine) OVER (
               ORDER BY Name, AccCode ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS After,
           'Balance Brought Forward...      ' || printf('%.2f', OpBal) AS BalCarry
    FROM (SELECT accs.*, OpBal <> 0 AND NOT Moved AND :SliceFrom = :FromDate AS NoLine
          FROM accs) n),
lines AS (
    SELECT p.Ord, p.After, p.Name, p.OpBal, p.Before, p.BalCarry, r.Name AS RefName,
           t.rowid AS Rid, p.AccCode, t.Date,
           CASE WHEN k.Blank THEN :FromDate ELSE t.Date END AS SortDate,
           CASE WHEN k.Blank THEN 'ZZZ' ELSE t.Type END AS Type, t.SrNo, t.RefAccCode,
           coalesce(t.Damt, 0) AS Damt, coalesce(t.Camt, 0) AS Camt,
           t.Discr, t.BVno, t.ChqDdNo, t.InvoiceNo
    FROM placed p JOIN (SELECT 0 AS Blank UNION ALL SELECT 1) k
    LEFT JOIN tbl_TrnMan t ON NOT k.Blank AND t.AccCode = p.AccCode
                          AND t.Date >= :SliceFrom AND t.Date < :SliceUntil
                          AND t.Date <= :ToDate AND t.Type <> 'ZZZ'
    LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode
    WHERE CASE WHEN k.Blank THEN p.NoLine ELSE t.rowid IS NOT NULL END)
SELECT %3
FROM lines l
WINDOW byDate AS (PARTITION BY l.Ord
                  ORDER BY l.SortDate, l.Damt DESC, l.Type COLLATE NOCASE, l.SrNo, l.Rid)
ORDER BY l.Ord, l.SortDate, l.Damt DESC, l.Type COLLATE NOCASE, l.SrNo, l.Rid
)sql";
const char* const kWrite = "INSERT INTO tbl_TempLedger\n";

// The lines' columns as tbl_TempLedger holds them, in its order, each with its value (the %3 of
// kLines).
struct LineColumn
{
    const char* name;
    const char* value;
};
const LineColumn kLineColumns[] = {
    {"TempTableRowNo", "l.After + row_number() OVER byDate"},
    {"Date", "l.Date"},
    // The day of the week from the date's day number (0 Sunday ... 6 Saturday), as strftime's %w
    // gives it, without making its text.
    {"Day", R"sql(CASE WHEN :Weekdays AND l.Date IS NOT NULL THEN
           CASE CAST(julianday(l.Date) + 1.5 AS INTEGER) % 7
           WHEN 0 THEN 'Sunday' WHEN 1 THEN 'Monday' WHEN 2 THEN 'Tuesday'
           WHEN 3 THEN 'Wednesday' WHEN 4 THEN 'Thursday' WHEN 5 THEN 'Friday'
           ELSE 'Saturday' END ELSE '' END)sql"},
    {"MainCode", "l.AccCode"},
    {"MainName", "l.Name"},
    {"RefCode", "l.RefAccCode"},
    {"RefName", R"sql(CASE WHEN l.Type = 'ZZZ' THEN '...NO TRANSACTIONS...'
            WHEN l.RefAccCode = -1 THEN
                CASE WHEN :Details THEN 'JOURNAL ENTRY:' || coalesce(l.Discr, '') END
            ELSE l.RefName END)sql"},
    {"Damt", "CAST(l.Damt AS REAL)"},
    {"Camt", "CAST(l.Camt AS REAL)"},
    {"Balance",
     R"sql(CAST(round(l.OpBal + l.Before + Sum(l.Damt - l.Camt) OVER (byDate ROWS UNBOUNDED PRECEDING),
                  4) AS REAL))sql"},
    {"OpBal", "CAST(l.OpBal AS REAL)"},
    {"BalCarry", "l.BalCarry"},
    {"InvoiceNo", R"sql(CASE WHEN :Details AND coalesce(l.InvoiceNo, '') <> ''
            THEN 'Invoice No. : ' || l.InvoiceNo END)sql"},
    {"Discr", "CASE WHEN :Details AND l.RefAccCode <> -1 THEN l.Discr ELSE '' END"},
    {"BVno", "CASE WHEN :Details THEN l.BVno ELSE '' END"},
    {"ChqDdNo", "CASE WHEN :Details THEN l.ChqDdNo ELSE '' END"},
    {"Type", "l.Type"},
    {"SrNo", "l.SrNo"},
    {"ToDelete", "NULL"},
    {"DateWiseBalance", "0.0"},
};

// The select list of kLines: every column's value, or Null for a column not in `read` (when it
// names any): a report that reads the lines in the table's place computes only what it prints.
QString LineColumns(const QStringList& read = {})
{
    QStringList columns;
    for (const LineColumn& c : kLineColumns) {
        const QString name = QString::fromLatin1(c.name);
        const bool given = read.isEmpty() || read.contains(name, Qt::CaseInsensitive);
        columns << (given ? QString::fromUtf8(c.value) : QStringLiteral("NULL")) +
                       QStringLiteral(" AS ") + name;
    }
    return columns.join(QStringLiteral(",\n       "));
}

// The accounts of the book in print order, each with the number of its lines in the period.
const char* const kPlan = R"sql(
SELECT a.Code,
       (SELECT count(*) FROM tbl_TrnMan t
        WHERE t.AccCode = a.Code AND t.Date >= :FromDate AND t.Date <= :ToDate
          AND t.Type <> 'ZZZ'),
       a.Name
FROM tbl_AccountMaster a
WHERE a.Code > 0 AND (%1)
ORDER BY a.Name, a.Code
)sql";

// The date of an account's line `offset` lines into its period from `from` (the start of the next
// slice of a long ledger), and the first date after a day.
const char* const kNthDate = R"sql(
SELECT Date FROM tbl_TrnMan
WHERE AccCode = :Code AND Date >= :SliceFrom AND Date <= :ToDate AND Type <> 'ZZZ'
ORDER BY Date LIMIT 1 OFFSET :Offset
)sql";
const char* const kNextDate = R"sql(
SELECT min(Date) FROM tbl_TrnMan
WHERE AccCode = :Code AND Date > :SliceFrom AND Date <= :ToDate AND Type <> 'ZZZ'
)sql";

QString CodePlaceholders()
{
    QStringList codes;
    for (int i = 1; i <= kSliceAccounts; ++i)
        codes << QStringLiteral(":Code%1").arg(i);
    return codes.join(QStringLiteral(", "));
}

QVariantMap RequestParams(const TempLedgerRequest& request)
{
    return QVariantMap{{QStringLiteral("FromDate"), request.from},
                       {QStringLiteral("ToDate"), request.to},
                       {QStringLiteral("Details"), request.details ? 1 : 0},
                       {QStringLiteral("Weekdays"), request.weekdays ? 1 : 0}};
}

// What one slice writes: its accounts, and the dates of their lines [from, until) (the whole
// period but for an account cut by date).
struct Slice
{
    std::vector<qlonglong> codes;
    QVariant from;
    QVariant until;
};

void BindSlice(const Slice& slice, QVariantMap& params)
{
    for (int i = 0; i < kSliceAccounts; ++i) {
        params.insert(QStringLiteral("Code%1").arg(i + 1),
                      i < int(slice.codes.size()) ? QVariant(slice.codes[std::size_t(i)])
                                                  : QVariant());
    }
    params.insert(QStringLiteral("SliceFrom"), slice.from);
    params.insert(QStringLiteral("SliceUntil"), slice.until);
}

// Writes one slice in a transaction of its own (a savepoint inside the caller's); returns the
// lines written.
int WriteSlice(Connection& connection, const QString& sql, const Slice& slice, QVariantMap& params,
               int linesBefore)
{
    BindSlice(slice, params);
    params.insert(QStringLiteral("LinesBefore"), linesBefore);
    Transaction write(connection);
    const int lines = connection.Execute(sql, params);
    write.Commit();
    return lines;
}

} // namespace

int SetTempLedgerSliceLines(int lines)
{
    return std::exchange(g_sliceLines, std::max(1, lines));
}

QString TempLedgerFillSql(const TempLedgerRequest& request, QVariantMap* params)
{
    *params = RequestParams(request);
    const QString sql = QString::fromLatin1(kWrite) +
                        QString::fromLatin1(kLines).arg(AccountCondition(request, *params),
                                                        CodePlaceholders(), LineColumns());
    // The first slice of the accounts named by the request, over the whole period.
    Slice slice;
    slice.codes = {1};
    slice.from = request.from;
    slice.until = request.to.addDays(1);
    BindSlice(slice, *params);
    params->insert(QStringLiteral("LinesBefore"), 0);
    return sql;
}

TempLedgerFiller::TempLedgerFiller(Connection& connection, const TempLedgerRequest& request)
    : m_connection(connection), m_params(RequestParams(request)), m_from(request.from),
      m_until(request.to.addDays(1)), m_to(request.to)
{
    // The last run's lines stay until this run's are written (after them, by rowid), so that the
    // first slice comes at once; they go a slice at a time at the end.
    m_lastOld = LastWorkTableLine(connection, QStringLiteral("tbl_TempLedger"));
    const bool picked = request.accounts == TempLedgerRequest::Accounts::Selected ||
                        request.accounts == TempLedgerRequest::Accounts::AllBut;
    if (picked && request.names.isEmpty())
        return;
    m_condition = AccountCondition(request, m_params);
    const QString& condition = m_condition;
    m_lines = QString::fromLatin1(kLines).arg(condition, CodePlaceholders(), LineColumns());
    m_sql = QString::fromLatin1(kWrite) + m_lines;

    // The accounts and the size of each one's ledger, read at once (by the index alone).
    Recordset plan;
    plan.Open(QString::fromLatin1(kPlan).arg(condition), connection, m_params);
    QVariant previous;
    for (; !plan.Eof(); plan.MoveNext()) {
        m_accounts.emplace_back(plan.Fields(0).Value().toLongLong(),
                                plan.Fields(1).Value().toLongLong());
        const QVariant name = plan.Fields(2).Value();
        if (m_accounts.size() > 1 && CompareForSort(previous, name) > 0)
            m_inNameOrder = false;
        previous = name;
    }
}

TempLedgerFiller::~TempLedgerFiller() = default;

int TempLedgerFiller::Write(const std::vector<qlonglong>& codes, const QVariant& from,
                            const QVariant& until)
{
    Slice slice{codes, from, until};
    if (m_giving) {
        // Made ready for the report to read, numbered on from the lines it has read.
        QVariantMap params = m_params;
        BindSlice(slice, params);
        params.insert(QStringLiteral("LinesBefore"), m_written);
        m_ready = std::move(params);
        return 0;
    }
    const int lines = WriteSlice(m_connection, m_sql, slice, m_params, m_written);
    m_written += lines;
    return lines;
}

int TempLedgerFiller::SliceLines() const
{
    return m_written > 0 ? g_sliceLines : std::max(1, g_sliceLines / kFirstSliceShare);
}

bool TempLedgerFiller::Step()
{
    if (m_ready)
        return true; // the slice made ready is read before the next is made
    const int sliceLines = SliceLines();
    if (m_longCode >= 0) {
        // The next part of a long ledger, cut by date: it ends before the day its line number
        // `sliceLines` falls on, or after that day when the part begins with it.
        QVariantMap seek{{QStringLiteral("Code"), m_longCode},
                         {QStringLiteral("ToDate"), m_to},
                         {QStringLiteral("SliceFrom"), m_longFrom},
                         {QStringLiteral("Offset"), sliceLines}};
        QVariant next = m_connection.Scalar(QString::fromLatin1(kNthDate), seek);
        if (!next.isNull() && PlainText(next) == PlainText(m_longFrom))
            next = m_connection.Scalar(QString::fromLatin1(kNextDate), seek);
        Write({m_longCode}, m_longFrom, next.isNull() ? m_until : next);
        if (next.isNull())
            m_longCode = -1;
        else
            m_longFrom = next;
        return true;
    }
    if (m_next >= m_accounts.size())
        return RemoveOldLines();
    if (m_accounts[m_next].second > sliceLines) {
        // A long ledger alone, a part at a time.
        m_longCode = m_accounts[m_next++].first;
        m_longFrom = m_from;
        return Step();
    }
    // Whole accounts up to the slice's size; accounts with no line still cost a look (and may
    // write their one line).
    std::vector<qlonglong> codes;
    qlonglong lines = 0;
    while (m_next < m_accounts.size() && int(codes.size()) < kSliceAccounts) {
        const auto& [code, count] = m_accounts[m_next];
        if (count > sliceLines || lines + std::max<qlonglong>(count, 1) > sliceLines)
            break;
        codes.push_back(code);
        lines += std::max<qlonglong>(count, 1);
        ++m_next;
    }
    Write(codes, m_from, m_until);
    return true;
}

QString TempLedgerFiller::Table() const
{
    return QStringLiteral("tbl_TempLedger");
}

void TempLedgerFiller::GiveSlices(const QStringList& read)
{
    m_giving = true;
    if (!m_lines.isEmpty())
        m_lines =
            QString::fromLatin1(kLines).arg(m_condition, CodePlaceholders(), LineColumns(read));
}

bool TempLedgerFiller::TakeSlice(QString& sql, QVariantMap& params)
{
    if (!m_ready)
        return false;
    sql = m_lines;
    params = *std::exchange(m_ready, std::nullopt);
    return true;
}

void TempLedgerFiller::SliceRead(int lines)
{
    m_written += lines;
}

bool TempLedgerFiller::RemoveOldLines()
{
    return RemoveEarlierLines(m_connection, QStringLiteral("tbl_TempLedger"), m_lastOld,
                              g_sliceLines);
}

void TempLedgerFiller::Finish()
{
    while (Step())
        PauseBetweenFillSlices(m_connection);
}

bool FillTempLedger(Connection& connection, const TempLedgerRequest& request)
{
    TempLedgerFiller fill(connection, request);
    fill.Finish();
    return fill.Found();
}
