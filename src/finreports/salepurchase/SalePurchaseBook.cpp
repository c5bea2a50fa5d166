#include "finreports/salepurchase/SalePurchaseBook.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/system/RegionalFormats.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/DosTextPrint.h"

#include <QVariant>
#include <vector>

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

QString BookQuery(const SalePurBookChoice& choice, QVariantList& params)
{
    const bool purchase = choice.Kind->Purchase;
    const QString man = purchase ? QStringLiteral("tbl_PurMan") : QStringLiteral("tbl_SalMan");
    const QString trn = purchase ? QStringLiteral("tbl_PurTrn") : QStringLiteral("tbl_SalTrn");
    // Sale lines keep no lot or carton.
    const QString lineDetails = purchase
                                    ? QStringLiteral("t.LotNo AS LotNo, t.CartonNo AS CartonNo")
                                    : QStringLiteral("NULL AS LotNo, NULL AS CartonNo");
    // The book amount is what the bill posted to its book in the ledger: a sale and a return
    // purchase credit the book, a purchase, a general purchase and a return sale debit it.
    const QString bookSide = choice.Kind->BookCredited ? QStringLiteral("l.Camt - l.Damt")
                                                       : QStringLiteral("l.Damt - l.Camt");
    // One pass over the ledger rows of the kind and the period (a bill's rows carry its date),
    // summed per bill and account, rather than a look-up for every bill line.
    const QString posted =
        QStringLiteral("LEFT JOIN (SELECT l.SrNo AS SrNo, l.AccCode AS AccCode, sum(%1) AS Amt "
                       "FROM tbl_TrnMan l WHERE l.Type = ? AND l.Date >= ? AND l.Date <= ? "
                       "GROUP BY l.SrNo, l.AccCode) posted "
                       "ON posted.SrNo = m.SrNo AND posted.AccCode = m.BookCode ")
            .arg(bookSide);
    QString sql =
        QStringLiteral(
            "SELECT m.SrNo AS SrNo, m.BVno AS Bill, %1 AS EffectiveBillNo, m.Date AS BillDate, "
            "tbl_AccountMaster.Code AS AccCode, tbl_AccountMaster.Name AS AccName, "
            "tbl_ItemGroupMaster.Code AS ItemGroupCode, tbl_ItemGroupMaster.Name AS "
            "ItemGroupName, tbl_ItemMaster.Name AS ItmName, %2, t.Pieces AS Pieces, "
            "t.Quantity AS Qty, t.Rate AS Rate, t.Amount AS ItemAmount, "
            "tbl_AccountMaster_1.Code AS "
            "BookCode, tbl_AccountMaster_1.Name AS BookName, m.InvoiceAmt AS InvoiceAmt, "
            "coalesce(posted.Amt, 0) AS BookAmt "
            "FROM %4 m %3"
            "INNER JOIN %5 t ON t.SrNo = m.SrNo AND t.Type = m.Type "
            "INNER JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = m.AccCode "
            "INNER JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = t.ItemCode "
            "INNER JOIN tbl_AccountMaster AS tbl_AccountMaster_1 "
            "ON tbl_AccountMaster_1.Code = m.BookCode "
            "INNER JOIN tbl_ItemGroupMaster ON tbl_ItemGroupMaster.Code = "
            "tbl_ItemMaster.ItemGroupCode "
            "WHERE m.Type = ? AND m.Date >= ? AND m.Date <= ?")
            .arg(EffectiveBillNo(QStringLiteral("m")), lineDetails, posted, man, trn);
    params << QString::fromLatin1(choice.Kind->Type) << choice.From << choice.To
           << QString::fromLatin1(choice.Kind->Type) << choice.From << choice.To;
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
    // SrNo after the bill number keeps the lines of two purchase bills of one book, date and
    // number (numbers are unique only per supplier) apart, each bill's lines together.
    sql += QStringLiteral(" ORDER BY tbl_AccountMaster_1.Name, m.Date, EffectiveBillNo, m.SrNo, "
                          "tbl_ItemMaster.Name, t.RowNo");
    return sql;
}

struct SourceLine
{
    QVariant SrNo, Bill, EffectiveBillNo, BillDate, AccCode, AccName, ItemGroupCode, ItemGroupName,
        ItmName, LotNo, CartonNo, BookCode, BookName;
    double Pieces = 0, Qty = 0, Rate = 0, ItemAmount = 0;
    double InvoiceAmt = 0, BookAmt = 0;
};

} // namespace

const SalePurBookKind* FindSalePurBookKind(const QString& reportKey)
{
    for (const SalePurBookKind& kind : kKinds)
        if (reportKey == QLatin1String(kind.Key))
            return &kind;
    return nullptr;
}

int FillSalePurBook(Connection& connection, const SalePurBookChoice& choice)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempSalePurBook"));
    QVariantList params;
    const QString sql = BookQuery(choice, params);
    std::vector<SourceLine> lines;
    {
        Statement read = connection.Prepare(sql);
        read.Bind(params);
        while (read.Step()) {
            SourceLine line;
            line.SrNo = read.Value(0);
            line.Bill = read.Value(1);
            line.EffectiveBillNo = read.Value(2);
            line.BillDate = read.Value(3);
            line.AccCode = read.Value(4);
            line.AccName = read.Value(5);
            line.ItemGroupCode = read.Value(6);
            line.ItemGroupName = read.Value(7);
            line.ItmName = read.Value(8);
            line.LotNo = read.Value(9);
            line.CartonNo = read.Value(10);
            line.Pieces = read.Double(11);
            line.Qty = read.Double(12);
            line.Rate = read.Double(13);
            line.ItemAmount = read.Double(14);
            line.BookCode = read.Value(15);
            line.BookName = read.Value(16);
            line.InvoiceAmt = read.Double(17);
            line.BookAmt = Money::FromDouble(read.Double(18)).Paise().ToDouble();
            lines.push_back(std::move(line));
        }
    }
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TempSalePurBook (SrNo, BVno, EffectiveBillNo, Date, BookCode, BookName, "
        "AccCode, AccName, ItemGroupCode, ItemGroupName, Item, LotNo, CartonNo, Pieces, Qty, "
        "Rate, ItemAmount, SaleAmt, PartyAmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?)");
    int bills = 0;
    for (size_t first = 0; first < lines.size();) {
        // The bill's lines run while the serial number stays the same.
        size_t end = first + 1;
        while (end < lines.size() && lines[end].SrNo == lines[first].SrNo &&
               lines[end].BookCode == lines[first].BookCode)
            ++end;
        // The bill as it was billed and posted: its stored amount for the party, what its
        // book account received in the ledger for the book.
        const SourceLine& bill = lines[first];
        for (size_t i = first; i < end; ++i) {
            const SourceLine& l = lines[i];
            const bool head = i == first;
            const QVariant none;
            connection.Execute(
                insert, {head ? l.SrNo : none, l.Bill, l.EffectiveBillNo, l.BillDate,
                         head ? l.BookCode : none, l.BookName, head ? l.AccCode : none, l.AccName,
                         l.ItemGroupCode, l.ItemGroupName, l.ItmName, l.LotNo, l.CartonNo, l.Pieces,
                         l.Qty, l.Rate, l.ItemAmount, head ? QVariant(bill.BookAmt) : none,
                         head ? QVariant(bill.InvoiceAmt) : none});
        }
        ++bills;
        first = end;
    }
    return bills;
}

// ---- The character-printer file ----------------------------------------------------------------

namespace {

constexpr int kWidth = 135;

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
        .Amount(totals.Qty, 12)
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
        const QString bookName = read.Value(3).toString();
        const QString item = read.Value(5).toString().left(40);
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
                .Amount(row.Qty, 12)
                .Tab(95)
                .Amount(rate, 12)
                .Tab(109);
            print.EndLine();
        } else {
            if (print.LineNo() > 54)
                print.ForcePageBreak();
            print.PrintLine();
            Underlined(print, 1, read.Value(4).toString());
            print.LineCounter(); // counted, never written
            print.LineCounter();
            const QDate date = read.Value(2).toDate();
            print.Text(read.Value(1).toString().left(13))
                .Tab(15)
                .Text(date.isValid() ? FormatDate(date, QStringLiteral("dd-mm-yy")) : QString())
                .Tab(25)
                .Text(item)
                .Tab(67)
                .Amount(row.Pieces, 12)
                .Tab(81)
                .Amount(row.Qty, 12)
                .Tab(95)
                .Amount(rate, 12)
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
        if (!more || read.Value(3).toString() != previousBook) {
            TotalsBlock(print, QStringLiteral("Sub Totals : "), book);
            // The grand amounts are the sum of the books' (exact money either way).
            grand.SaleAmt += book.SaleAmt;
            grand.PartyAmt += book.PartyAmt;
        }
    }
    TotalsBlock(print, QStringLiteral("Grand Totals : "), grand);
    return true;
}
