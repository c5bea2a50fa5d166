/*
 * Prints ledger and journal rows as fixed-column text for a character printer and adds up the
 * totals on the way. Both writers open their rows first and return false before printing when
 * there are none; otherwise StartPages installs the page header and writes the first one. Lines
 * have to be counted as they are printed, because the room tests before headings and totals read
 * LineNo. Column titles, entries and totals use the same Tab positions, so a column has to be
 * moved in all of them together.
 */
#include "finreports/books/BooksTextPrint.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/reporting/DosTextPrint.h"

#include <cmath>

namespace {

constexpr int kWidth = 79;
constexpr int kAmount = 12;      // the field of an amount
constexpr int kName = 25;        // names and detail lines
constexpr int kSlices = 8;       // a narration prints at most 8 slices of 25 characters
// A heading is four counted lines (blank, name, underline, opening balance), so starting by 54
// keeps it on one 59-line page with a first entry.
constexpr int kHeadingRoom = 54; // an account heading starts only up to this counted line
// The rule, figures and rule of TotalsLine take three lines: 56 + 3 = 59.
constexpr int kTotalsRoom = 56;  // a totals block starts only up to this counted line

QString DateText(const QVariant& value)
{
    const QDate date = ToDate(value);
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yy")) : QString();
}

QString Text(Recordset& rs, const char* field)
{
    return PlainText(rs.Fields(QString::fromLatin1(field)).Value());
}

double Number(Recordset& rs, const char* field)
{
    // A NULL field reads as 0 and so adds nothing to the totals.
    return rs.Fields(QString::fromLatin1(field)).Value().toDouble();
}

// One counted line holding `text` (cut to the name width) at column 10.
void DetailLine(DosTextPrint& print, const QString& text)
{
    // An empty field takes up no line, which NarrationLines relies on for short narrations.
    if (text.isEmpty())
        return;
    print.LineCounter();
    print.Tab(10).Text(text.left(kName)).EndLine();
}

// A narration's slices of 25 characters, its line breaks flattened to blanks.
void NarrationLines(DosTextPrint& print, QString narration)
{
    // Lines typed on this program end in LF, those of older files in CR LF; a bare CR or LF
    // reaching the printer would move its head without the line being counted.
    narration.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The CR LF pairs are replaced first, so that each becomes one blank and not two.
    narration.replace(u'\n', u' ');
    narration.replace(u'\r', u' ');
    // Past the end mid() is empty and prints nothing: 60 characters give lines of 25, 25 and 10,
    // and text after character 200 is dropped.
    for (int slice = 0; slice < kSlices; ++slice)
        DetailLine(print, narration.mid(slice * kName, kName));
}

// Balance columns: the absolute amount at 65 and its side at 78.
void BalanceAt65(DosTextPrint& print, double balance)
{
    // Debit balances are positive: -250 prints as 250 with Cr, and zero counts as Db.
    print.Tab(65).Amount(std::abs(balance), kAmount);
    print.Tab(78).Text(balance < 0 ? QStringLiteral("Cr") : QStringLiteral("Db"));
}

void TotalsLine(DosTextPrint& print, const char* caption, double opening, double debit,
                double credit)
{
    if (print.LineNo() > kTotalsRoom)
        print.ForcePageBreak();
    print.PrintRule(kWidth);
    print.LineCounter();
    print.Tab(1).Text(QString::fromLatin1(caption));
    print.Tab(23).Amount(opening, kAmount);
    print.Tab(37).Amount(debit, kAmount);
    print.Tab(51).Amount(credit, kAmount);
    // With 100 opening, 50 debit and 200 credit the balance is -50, printed as 50 Cr.
    BalanceAt65(print, opening + debit - credit);
    print.EndLine();
    print.PrintRule(kWidth);
}

void StartPages(DosTextPrint& print, const BooksTextHeader& header)
{
    // The header is captured by value because later page breaks use it after this function has
    // returned. Installing it does not print it, so the first page's header is written separately
    // below.
    print.SetPageHeader([&print, header] { WriteBooksPageHeader(print, header); });
    WriteBooksPageHeader(print, header);
}

} // namespace

void WriteBooksPageHeader(DosTextPrint& print, const BooksTextHeader& header)
{
    print.PrintLine();
    print.LineCounter();
    print.Control(14).Tab(DoubleWidthColumn(kWidth, int(header.company.size())));
    print.Text(header.company).EndLine();
    print.PrintLine();
    print.PrintLine(header.title);
    print.LineCounter();
    const QString format = QtShortDateFormat();
    print.Text(QStringLiteral("From ") + header.from.toString(format) + QStringLiteral(" to ") +
               header.to.toString(format));
    // Page 3 prints as 00003. The text is 11 + 5 characters long and from column 64 ends at 79,
    // the page width.
    print.Tab(64).Text(QStringLiteral("Page No. : ") +
                       QStringLiteral("%1").arg(print.PageNo(), 5, 10, QLatin1Char('0')));
    print.EndLine();
    print.PrintRule(kWidth);
    print.LineCounter();
    print.Tab(1).Text(QStringLiteral("Date...."));
    print.Tab(10).Text(QStringLiteral("Description.............."));
    // The journal has no balance column, so its amounts stand further right, at 54 and 68, where
    // WriteJournalText prints them. The caller must set the flag to suit the writer it calls.
    if (header.journal) {
        print.Tab(54).Text(QStringLiteral(".......Debit"));
        print.Tab(68).Text(QStringLiteral("......Credit"));
    } else {
        print.Tab(37).Text(QStringLiteral(".......Debit"));
        print.Tab(51).Text(QStringLiteral("......Credit"));
        print.Tab(65).Text(QStringLiteral(".....Balance"));
    }
    print.EndLine();
    print.PrintRule(kWidth);
}

bool WriteLedgerText(DosTextPrint& print, Connection& connection, const BooksTextHeader& header,
                     bool newPagePerAccount)
{
    Recordset rs;
    // An account's rows must be adjacent in this order, as a change of MainCode closes the account
    // and prints its totals.
    rs.Open(QStringLiteral("SELECT * FROM tbl_TempLedger ORDER BY TempTableRowNo"), connection);
    if (rs.Eof())
        return false;
    StartPages(print, header);
    double grandOpening = 0, grandDebit = 0, grandCredit = 0;
    double opening = 0, debit = 0, credit = 0;
    // Keeps newPagePerAccount from breaking right after the first page header, which would leave a
    // page without entries.
    bool first = true;
    // No MoveNext is needed at this level: the account code comes from the current row, so the
    // inner loop consumes at least that row.
    while (!rs.Eof()) {
        const qlonglong account = rs.Fields(QStringLiteral("MainCode")).Value().toLongLong();
        // The account's heading, on the first of its lines.
        if (newPagePerAccount && !first)
            print.ForcePageBreak();
        if (print.LineNo() > kHeadingRoom)
            print.ForcePageBreak();
        const QString name = Text(rs, "MainName");
        opening = Number(rs, "OpBal");
        print.PrintLine();
        print.PrintLine(name);
        print.PrintLine(QString(name.size(), u'-'));
        print.LineCounter();
        print.Tab(5).Text(QStringLiteral("Balance Brought Forward : ") + FormatNumber(opening, 2));
        print.EndLine();
        debit = credit = 0;
        grandOpening += opening;
        first = false;

        // The account's lines with their details, up to the next account.
        for (; !rs.Eof() && rs.Fields(QStringLiteral("MainCode")).Value().toLongLong() == account;
             rs.MoveNext()) {
            print.LineCounter();
            print.Tab(1).Text(DateText(rs.Fields(QStringLiteral("Date")).Value()));
            print.Tab(10).Text(Text(rs, "RefName").left(kName));
            print.Tab(37).Amount(Number(rs, "Damt"), kAmount);
            print.Tab(51).Amount(Number(rs, "Camt"), kAmount);
            // The running balance is the one stored in the work table, while TotalsLine works out
            // its own from the sums.
            BalanceAt65(print, Number(rs, "Balance"));
            print.EndLine();
            DetailLine(print, Text(rs, "InvoiceNo"));
            NarrationLines(print, Text(rs, "Discr"));
            DetailLine(print, Text(rs, "BVno"));
            DetailLine(print, Text(rs, "ChqDdNo"));
            debit += Number(rs, "Damt");
            credit += Number(rs, "Camt");
        }
        grandDebit += debit;
        grandCredit += credit;
        TotalsLine(print, "Party Totals : ", opening, debit, credit);
    }
    TotalsLine(print, "Grand Totals : ", grandOpening, grandDebit, grandCredit);
    return true;
}

bool WriteJournalText(DosTextPrint& print, Connection& connection, const BooksTextHeader& header,
                      bool details)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM qry_JournalReport WHERE Date >= ? AND Date <= ?"),
            connection, {header.from, header.to});
    if (rs.Eof())
        return false;
    StartPages(print, header);
    double debit = 0, credit = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        print.PrintLine();
        print.LineCounter();
        print.Tab(1).Text(DateText(rs.Fields(QStringLiteral("Date")).Value()));
        print.Tab(10).Text(Text(rs, "Name").left(kName));
        print.Tab(54).Amount(Number(rs, "Damt"), kAmount);
        print.Tab(68).Amount(Number(rs, "Camt"), kAmount);
        print.EndLine();
        if (details) {
            NarrationLines(print, Text(rs, "Discr"));
            DetailLine(print, Text(rs, "BVno"));
            DetailLine(print, Text(rs, "ChqDdNo"));
        }
        debit += Number(rs, "Damt");
        credit += Number(rs, "Camt");
    }
    if (print.LineNo() > kTotalsRoom)
        print.ForcePageBreak();
    print.PrintLine();
    print.PrintRule(kWidth);
    print.LineCounter();
    print.Tab(1).Text(QStringLiteral("Grand Totals : "));
    print.Tab(54).Amount(debit, kAmount);
    print.Tab(68).Amount(credit, kAmount);
    print.EndLine();
    print.PrintRule(kWidth);
    return true;
}
