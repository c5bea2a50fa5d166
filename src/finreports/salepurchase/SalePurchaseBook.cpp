#include "finreports/salepurchase/SalePurchaseBook.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/report/FieldValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/reporting/DosTextPrint.h"

#include <QVariant>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

const SalePurBookKind kKinds[] = {
    {"SaleBookReport", "SAL", "Sale Book Reports", 2, false, true},
    {"ReturnSaleBookReport", "RSL", "Return Sale Book Reports", 2, false, false},
    {"PurchaseBookReport", "PUR", "Purchase Book Reports", 3, true, false},
    {"ReturnPurchaseBookReport", "RPR", "Return Purchase Book Reports", 3, true, true},
    {"GeneralPurchaseBookReport", "GPR", "General Purchase Book Reports", 0, true, false},
};

// The bill number padded on the left with zeros to 50 characters, so that numbers sort as
// numbers ("9" before "10").
QString EffectiveBillNo(const QString& header)
{
    return QStringLiteral("substr('00000000000000000000000000000000000000000000000000', 1, "
                          "max(0, 50 - length(%1.BVno))) || %1.BVno")
        .arg(header);
}

// The book's bills for the choice: header m, party tbl_AccountMaster and book
// tbl_AccountMaster_1, after `driving` and before `lines` (joined in), "FROM ... WHERE ...", the
// parameters of its conditions appended to params.
QString BillsOf(const SalePurBookChoice& choice, const QString& driving, const QString& lines,
                QVariantList& params)
{
    const QString man =
        choice.Kind->Purchase ? QStringLiteral("tbl_PurMan") : QStringLiteral("tbl_SalMan");
    QString sql =
        QStringLiteral("FROM %1%2 m "
                       "INNER JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = m.AccCode "
                       "INNER JOIN tbl_AccountMaster AS tbl_AccountMaster_1 "
                       "ON tbl_AccountMaster_1.Code = m.BookCode %3"
                       "WHERE m.Type = ? AND m.Date >= ? AND m.Date <= ?")
            .arg(driving, man, lines);
    params << QString::fromLatin1(choice.Kind->Type) << choice.From << choice.To;
    if (!choice.DefaultBookName.isEmpty()) {
        sql += QStringLiteral(" AND tbl_AccountMaster_1.Name = ?");
        params << choice.DefaultBookName;
    } else if (!choice.AllBooks) {
        const QString books =
            choice.Books.SqlTerm(QStringLiteral("tbl_AccountMaster_1.Name"), params);
        // Neither a book nor "All Books": nothing is selected (validation has said so already).
        sql += books.isEmpty() ? QStringLiteral(" AND 0") : QStringLiteral(" AND ") + books;
    }
    if (!choice.AllParties) {
        const QString parties =
            choice.Parties.SqlTerm(QStringLiteral("tbl_AccountMaster.Name"), params);
        sql += parties.isEmpty() ? QStringLiteral(" AND 0") : QStringLiteral(" AND ") + parties;
    }
    return sql;
}

QString LinesTable(const SalePurBookKind& kind)
{
    return kind.Purchase ? QStringLiteral("tbl_PurTrn") : QStringLiteral("tbl_SalTrn");
}

// The bills in the book's order: book name, date, bill number as a number, then SrNo, which keeps
// two purchase bills of one book, date and number apart (numbers are unique only per supplier);
// each with its book's name.
QString PlanSql(const SalePurBookChoice& choice, QVariantList& params)
{
    return QStringLiteral("SELECT m.SrNo, tbl_AccountMaster_1.Name ") +
           BillsOf(choice, QString(), QString(), params) +
           QStringLiteral(" ORDER BY tbl_AccountMaster_1.Name, m.Date, %1, m.SrNo")
               .arg(EffectiveBillNo(QStringLiteral("m")));
}

const QString kWorkTable = QStringLiteral("tbl_TempSalePurBook");

// Bills one slice names at most: its statements bind that many, unused ones null.
constexpr int kSliceBills = 2000;
// Lines a slice writes at most, but for one bill, which is never cut.
int g_sliceLines = 10000;
// The first slice writes fewer: the book's first pages wait for it, and it holds a few dozen.
constexpr int kFirstSliceLines = 500;

// A line drops out of the book when its item or the item's group is gone.
QString JoinItems()
{
    return QStringLiteral("INNER JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = t.ItemCode "
                          "INNER JOIN tbl_ItemGroupMaster ON tbl_ItemGroupMaster.Code = "
                          "tbl_ItemMaster.ItemGroupCode ");
}

// The lines of the bills named by :Type and kSliceBills serial numbers, each bill's first (by item
// name, then line number) first: the line of each bill that carries the bill in the book.
QString HeadLinesSql(const SalePurBookKind& kind)
{
    QStringList bills;
    for (int i = 0; i < kSliceBills; ++i)
        bills << QStringLiteral("?");
    return QStringLiteral("SELECT t.SrNo, t.RowNo FROM %1 t %2WHERE t.Type = ? AND t.SrNo IN (%3) "
                          "ORDER BY t.SrNo, tbl_ItemMaster.Name, t.RowNo")
        .arg(LinesTable(kind), JoinItems(), bills.join(QStringLiteral(", ")));
}

// One slice: the lines of the bills bound as (position, SrNo, first line's RowNo) rows, then the
// conditions' parameters, then `after`: in the order of the bills' positions (the book's order),
// each bill's lines by item name. A bill's first line carries the bill (SrNo, book, party) and its
// two amounts: what its book account received in the ledger (a sale and a return purchase credit
// the book, a purchase, a general purchase and a return sale debit it), in paise as the money type
// rounds, and its stored amount. A bill whose party or book is gone drops out. The bills drive the
// statement (CROSS JOIN keeps them outermost, so each is found by its serial number), and a bill's
// ledger rows are found by its serial number too ("+AccCode": never by the book's own rows, which
// are the whole year's).
QString SliceSql(const SalePurBookChoice& choice, QVariantList& conditions, QVariantList& after)
{
    const bool purchase = choice.Kind->Purchase;
    // Sale lines keep no lot or carton.
    const QString lineDetails = purchase
                                    ? QStringLiteral("t.LotNo AS LotNo, t.CartonNo AS CartonNo")
                                    : QStringLiteral("NULL AS LotNo, NULL AS CartonNo");
    const QString bookSide = choice.Kind->BookCredited ? QStringLiteral("l.Camt - l.Damt")
                                                       : QStringLiteral("l.Damt - l.Camt");
    QStringList bills;
    for (int i = 0; i < kSliceBills; ++i)
        bills << QStringLiteral("(?, ?, ?)");
    const QString lines =
        QStringLiteral(
            "SELECT bills.Pos AS Pos, t.RowNo = bills.FirstRowNo AS First, m.SrNo AS SrNo, "
            "m.BVno AS Bill, %1 AS EffectiveBillNo, m.Date AS BillDate, "
            "tbl_AccountMaster.Code AS AccCode, tbl_AccountMaster.Name AS AccName, "
            "tbl_ItemGroupMaster.Code AS ItemGroupCode, tbl_ItemGroupMaster.Name AS "
            "ItemGroupName, tbl_ItemMaster.Name AS ItmName, %2, t.Pieces AS Pieces, "
            "t.Quantity AS Qty, t.Rate AS Rate, t.Amount AS ItemAmount, t.RowNo AS RowNo, "
            "tbl_AccountMaster_1.Code AS BookCode, tbl_AccountMaster_1.Name AS BookName, "
            "m.InvoiceAmt AS InvoiceAmt ")
            .arg(EffectiveBillNo(QStringLiteral("m")), lineDetails) +
        BillsOf(choice, QStringLiteral("bills CROSS JOIN "),
                QStringLiteral("CROSS JOIN %1 t ON t.SrNo = m.SrNo AND t.Type = m.Type ")
                        .arg(LinesTable(*choice.Kind)) +
                    JoinItems(),
                conditions) +
        QStringLiteral(" AND m.SrNo = bills.SrNo");
    after << QString::fromLatin1(choice.Kind->Type) << choice.From << choice.To;
    return QStringLiteral(
               "WITH bills (Pos, SrNo, FirstRowNo) AS (VALUES %1), lines AS (%2) "
               "INSERT INTO tbl_TempSalePurBook (SrNo, BVno, EffectiveBillNo, Date, BookCode, "
               "BookName, AccCode, AccName, ItemGroupCode, ItemGroupName, Item, LotNo, CartonNo, "
               "Pieces, Qty, Rate, ItemAmount, SaleAmt, PartyAmt) "
               "SELECT CASE WHEN First THEN SrNo END, Bill, EffectiveBillNo, BillDate, "
               "CASE WHEN First THEN BookCode END, BookName, "
               "CASE WHEN First THEN AccCode END, AccName, ItemGroupCode, ItemGroupName, "
               "ItmName, LotNo, CartonNo, Pieces, Qty, Rate, ItemAmount, "
               "CASE WHEN First THEN MoneyProduct(coalesce((SELECT sum(%3) FROM tbl_TrnMan "
               "l WHERE l.Type = ? AND l.SrNo = lines.SrNo AND +l.AccCode = lines.BookCode AND "
               "l.Date >= ? AND l.Date <= ?), 0), 1, 2) END, "
               "CASE WHEN First THEN InvoiceAmt END "
               "FROM lines ORDER BY Pos, ItmName, RowNo")
        .arg(bills.join(QStringLiteral(", ")), lines, bookSide);
}

} // namespace

const SalePurBookKind* FindSalePurBookKind(const QString& reportKey)
{
    for (const SalePurBookKind& kind : kKinds)
        if (reportKey == QLatin1String(kind.Key))
            return &kind;
    return nullptr;
}

int SetSalePurBookSliceLines(int lines)
{
    return std::exchange(g_sliceLines, std::max(1, lines));
}

SalePurBookFiller::SalePurBookFiller(Connection& connection, const SalePurBookChoice& choice,
                                     bool printedByBook)
    : m_connection(connection), m_type(QString::fromLatin1(choice.Kind->Type)),
      m_headSql(HeadLinesSql(*choice.Kind)), m_lastOld(LastWorkTableLine(connection, kWorkTable))
{
    m_sql = SliceSql(choice, m_conditions, m_after);
    // The bills, read at once (their headers alone; each slice counts its own bills' lines).
    QVariantList params;
    Statement plan = connection.Prepare(PlanSql(choice, params));
    plan.Bind(params);
    QVariant previous;
    while (plan.Step()) {
        m_bills.push_back(plan.Value(0).toLongLong());
        // A report grouped by the book prints the books in its own order of their names.
        const QVariant name = plan.Value(1);
        if (printedByBook && m_bills.size() > 1 && CompareForSort(previous, name) > 0)
            m_inReportOrder = false;
        previous = name;
    }
    m_inReportOrder = m_inReportOrder && printedByBook;
}

SalePurBookFiller::~SalePurBookFiller() = default;

bool SalePurBookFiller::Step()
{
    if (m_next >= m_bills.size())
        return RemoveEarlierLines(m_connection, kWorkTable, m_lastOld, g_sliceLines);
    const int sliceLines = m_next == 0 ? std::min(g_sliceLines, kFirstSliceLines) : g_sliceLines;
    Transaction write(m_connection);
    // The lines of the next bills, each bill's first line first: as many bills as the slice may
    // take, by the lines the bills read so far had, with a fifth more.
    std::size_t offered = std::size_t(sliceLines);
    if (m_linesRead > 0)
        offered = std::min(offered, std::size_t(1.2 * sliceLines * m_billsRead / m_linesRead) + 1);
    offered = std::min({offered, m_bills.size() - m_next, std::size_t(kSliceBills)});
    QVariantList named{m_type};
    for (std::size_t i = 0; i < std::size_t(kSliceBills); ++i)
        named << (i < offered ? QVariant(m_bills[m_next + i]) : QVariant());
    struct Lines
    {
        qlonglong firstRowNo = 0;
        int count = 0;
    };
    std::unordered_map<qlonglong, Lines> lines;
    {
        Statement heads = m_connection.Prepare(m_headSql);
        heads.Bind(named);
        while (heads.Step()) {
            Lines& bill = lines[heads.Value(0).toLongLong()];
            if (bill.count++ == 0)
                bill.firstRowNo = heads.Value(1).toLongLong();
            ++m_linesRead;
        }
        m_billsRead += qint64(offered);
    }
    // Whole bills up to the slice's size; a bill longer than a slice alone.
    std::vector<qlonglong> bills;
    for (int written = 0; bills.size() < offered;) {
        const qlonglong srNo = m_bills[m_next];
        const auto found = lines.find(srNo);
        const int count = found == lines.end() ? 0 : found->second.count;
        if (!bills.empty() && written + count > sliceLines)
            break;
        bills.push_back(srNo);
        written += count;
        ++m_next;
    }
    QVariantList params;
    params.reserve(3 * kSliceBills + m_conditions.size() + m_after.size());
    for (int i = 0; i < kSliceBills; ++i) {
        if (i < int(bills.size())) {
            const auto found = lines.find(bills[std::size_t(i)]);
            params << i << bills[std::size_t(i)]
                   << (found == lines.end() ? QVariant() : QVariant(found->second.firstRowNo));
        } else {
            params << QVariant() << QVariant() << QVariant();
        }
    }
    params << m_conditions << m_after;
    m_written += m_connection.Execute(m_sql, params);
    write.Commit();
    return true;
}

void SalePurBookFiller::Finish()
{
    while (Step())
        PauseBetweenFillSlices(m_connection);
}

int FillSalePurBook(Connection& connection, const SalePurBookChoice& choice)
{
    SalePurBookFiller fill(connection, choice, true);
    fill.Finish();
    return fill.Written();
}

// ---- The character-printer file ----------------------------------------------------------------

namespace {

constexpr int kWidth = 135;
// A line's quantity and rate print to the decimals a bill keeps them to, as the report files print
// them, so that quantity times rate reads as the amount; pieces and amounts print to two.
constexpr int kQtyDecimals = 3;

// Pieces and quantities are summed as numbers, the amounts as money.
struct Totals
{
    double Pieces = 0, Qty = 0;
    Money SaleAmt, PartyAmt;
    void Add(double pieces, double qty, double saleAmt, double partyAmt)
    {
        Pieces += pieces;
        Qty += qty;
        // Only a bill's first line carries its amounts.
        if (saleAmt != 0)
            SaleAmt += Money::FromDouble(saleAmt);
        if (partyAmt != 0)
            PartyAmt += Money::FromDouble(partyAmt);
    }
};

void PageHeader(DosTextPrint& print, const QString& companyName, const QString& title,
                const QDate& from, const QDate& to)
{
    print.PrintLine(QString(QChar(18)));
    print.LineCounter();
    print.Control(14).Tab(DoubleWidthColumn(79, int(companyName.size()))).Text(companyName);
    print.EndLine();
    print.PrintLine();
    print.PrintLine(title);
    print.LineCounter();
    print.Text(QStringLiteral("From %1 to %2").arg(FormatDate(from), FormatDate(to)))
        .Tab(64)
        .Text(QStringLiteral("Page No. : ") +
              QStringLiteral("%1").arg(print.PageNo(), 5, 10, QLatin1Char('0')));
    print.EndLine();
    print.PrintLine(QString(QChar(15)) + QString(kWidth, u'-'));
    print.LineCounter();
    print.Text(QStringLiteral("Bill No......"))
        .Tab(15)
        .Text(QStringLiteral("Date...."))
        .Tab(25)
        .Text(QStringLiteral("Item...................................."))
        .Tab(67)
        .Text(QStringLiteral("......Pieces"))
        .Tab(81)
        .Text(QStringLiteral("........Qty."))
        .Tab(95)
        .Text(QStringLiteral("........Rate"))
        .Tab(109)
        .Text(QStringLiteral("...A/c. Amt."))
        .Tab(123)
        .Text(QStringLiteral("..Party Amt."));
    print.EndLine();
    print.PrintRule(kWidth);
}

void TotalsBlock(DosTextPrint& print, const QString& caption, const Totals& totals)
{
    if (print.LineNo() > 56)
        print.ForcePageBreak();
    print.PrintRule(kWidth);
    print.LineCounter();
    print.Text(caption)
        .Tab(67)
        .Amount(totals.Pieces, 12)
        .Tab(81)
        .Amount(totals.Qty, 12, kQtyDecimals)
        .Tab(109)
        .Amount(totals.SaleAmt.ToDouble(), 12)
        .Tab(123)
        .Amount(totals.PartyAmt.ToDouble(), 12);
    print.EndLine();
    print.PrintRule(kWidth);
}

void Underlined(DosTextPrint& print, int column, const QString& text)
{
    print.LineCounter();
    print.Tab(column).Text(text);
    print.EndLine();
    print.LineCounter();
    print.Tab(column).Text(QString(text.size(), u'-'));
    print.EndLine();
}

} // namespace

bool WriteSalePurBookText(DosTextPrint& print, Connection& connection, const QString& companyName,
                          const QString& title, const QDate& from, const QDate& to)
{
    Statement read = connection.Prepare(QStringLiteral(
        "SELECT SrNo, BVno, Date, BookName, AccName, Item, Pieces, Qty, Rate, SaleAmt, PartyAmt "
        "FROM tbl_TempSalePurBook ORDER BY rowid"));
    if (!read.Step())
        return false;
    print.SetLineNo(0);
    const auto header = [&] { PageHeader(print, companyName, title, from, to); };
    print.SetPageHeader(header);
    header();

    Totals grand;
    Totals book;
    QString previousBook;
    bool first = true;
    for (bool more = true; more;) {
        const bool billStart = !read.Value(0).isNull();
        const QString bookName = PlainText(read.Value(3));
        const QString item = PlainText(read.Value(5)).left(40);
        struct
        {
            double Pieces, Qty, SaleAmt, PartyAmt;
        } const row{read.Double(6), read.Double(7), read.Double(9), read.Double(10)};
        const double rate = read.Double(8);
        if (first || bookName != previousBook) {
            book = {};
            if (print.LineNo() > 54)
                print.ForcePageBreak();
            print.PrintLine();
            Underlined(print, CentredColumn(kWidth, int(bookName.size())), bookName);
        }
        if (!billStart && !first && bookName == previousBook) {
            print.LineCounter();
            print.Tab(25)
                .Text(item)
                .Tab(67)
                .Amount(row.Pieces, 12)
                .Tab(81)
                .Amount(row.Qty, 12, kQtyDecimals)
                .Tab(95)
                .Amount(rate, 12, kRateDecimals)
                .Tab(109);
            print.EndLine();
        } else {
            if (print.LineNo() > 54)
                print.ForcePageBreak();
            print.PrintLine();
            Underlined(print, 1, PlainText(read.Value(4)));
            print.LineCounter(); // counted, never written
            print.LineCounter();
            const QDate date = read.Value(2).toDate();
            print.Text(PlainText(read.Value(1)).left(13))
                .Tab(15)
                .Text(date.isValid() ? FormatDate(date, QStringLiteral("dd-mm-yy")) : QString())
                .Tab(25)
                .Text(item)
                .Tab(67)
                .Amount(row.Pieces, 12)
                .Tab(81)
                .Amount(row.Qty, 12, kQtyDecimals)
                .Tab(95)
                .Amount(rate, 12, kRateDecimals)
                .Tab(109)
                .Amount(row.SaleAmt, 12)
                .Tab(123)
                .Amount(row.PartyAmt, 12);
            print.EndLine();
        }
        book.Add(row.Pieces, row.Qty, row.SaleAmt, row.PartyAmt);
        grand.Pieces += row.Pieces;
        grand.Qty += row.Qty;
        first = false;
        previousBook = bookName;
        more = read.Step();
        if (!more || PlainText(read.Value(3)) != previousBook) {
            TotalsBlock(print, QStringLiteral("Sub Totals : "), book);
            // The grand amounts are the sum of the books' (exact money either way).
            grand.SaleAmt += book.SaleAmt;
            grand.PartyAmt += book.PartyAmt;
        }
    }
    TotalsBlock(print, QStringLiteral("Grand Totals : "), grand);
    return true;
}
