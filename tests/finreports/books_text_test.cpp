// The character-printer files of the books, byte for byte on small fixtures, and their paging.
#include "BooksFixture.h"

#include "finreports/books/BooksTextPrint.h"
#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/reporting/DosTextPrint.h"

#include <QTemporaryDir>

namespace {

class BooksText : public BooksFixture
{
protected:
    void Fill(QStringList names, QDate from, QDate to)
    {
        TempLedgerRequest request;
        request.accounts = TempLedgerRequest::Accounts::Selected;
        request.names = names;
        request.from = from;
        request.to = to;
        Transaction fill(Db());
        FillTempLedger(Db(), request);
        fill.Commit();
    }

    BooksTextHeader Header(const char* title, QDate from, QDate to, bool journal = false)
    {
        return BooksTextHeader{QStringLiteral("SHREE TEXTILES"), QString::fromLatin1(title), from,
                               to, journal};
    }

    QTemporaryDir folder;
};

// The page header of a 79-column book for "SHREE TEXTILES" (centred double-width at column 13).
QByteArray PageHeader(const char* title, const char* period, const char* heads)
{
    return QByteArray("\r\n\x0e           SHREE TEXTILES\r\n\r\n") + title + "\r\n" + period +
           "Page No. : 00001\r\n" + QByteArray(79, '-') + "\r\n" + heads + "\r\n" +
           QByteArray(79, '-') + "\r\n";
}

TEST_F(BooksText, ALedgerFileIsWrittenByteForByte)
{
    Fill({QStringLiteral("RENT"), QStringLiteral("CASH")}, D(2024, 9, 1), D(2025, 3, 31));
    DosTextPrint print;
    print.Open(folder.path());
    ASSERT_TRUE(WriteLedgerText(print, Db(),
                                Header("Ledger Reports", D(2024, 9, 1), D(2025, 3, 31)), false));
    const QByteArray rule = QByteArray(79, '-') + "\r\n";
    const QByteArray expected =
        PageHeader("Ledger Reports",
                   "From 01-Sep-24 to 31-Mar-25                                    ",
                   "Date.... Description..............  .......Debit  ......Credit  .....Balance") +
        "\r\n"
        "CASH\r\n"
        "----\r\n"
        "    Balance Brought Forward : 4000.00\r\n"
        "         ...NO TRANSACTIONS...              0.00          0.00       4000.00 Db\r\n" +
        rule +
        "Party Totals :             4000.00          0.00          0.00       4000.00 Db\r\n" +
        rule +
        "\r\n"
        "RENT\r\n"
        "----\r\n"
        "    Balance Brought Forward : 500.00\r\n"
        "31-12-24 JOURNAL ENTRY:RENT PAID B        300.00          0.00        800.00 Db\r\n"
        "         1\r\n" +
        rule +
        "Party Totals :              500.00        300.00          0.00        800.00 Db\r\n" +
        rule + rule +
        "Grand Totals :             4500.00        300.00          0.00       4800.00 Db\r\n" +
        rule;
    EXPECT_EQ(print.Bytes(), expected) << print.Bytes().toStdString();
}

TEST_F(BooksText, AJournalFileIsWrittenByteForByte)
{
    Post("JOU", 2, D(2024, 12, 31), {{2, -1, 50, 0}, {101, -1, 0, 50}},
         QStringLiteral("DISCOUNT ALLOWED ON BILL 1\r\nAS AGREED WITH THE PARTY ON THE PHONE"));
    // The same narration with the line feed alone, as the narration box stores it.
    for (const char* lineBreak : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineBreak);
        Exec(QStringLiteral("update tbl_TrnMan set Discr = ? where Type = 'JOU' and SrNo = 2"),
             {QStringLiteral("DISCOUNT ALLOWED ON BILL 1") + QString::fromLatin1(lineBreak) +
              QStringLiteral("AS AGREED WITH THE PARTY ON THE PHONE")});
        DosTextPrint print;
        print.Open(folder.path());
        ASSERT_TRUE(WriteJournalText(
            print, Db(), Header("Journal Reports", D(2024, 12, 1), D(2024, 12, 31), true), true));
        const QByteArray rule = QByteArray(79, '-') + "\r\n";
        const QByteArray expected =
            PageHeader(
                "Journal Reports",
                "From 01-Dec-24 to 31-Dec-24                                    ",
                "Date.... Description..............                   .......Debit  ......Credit") +
            "\r\n"
            "31-12-24 RENT                                              300.00          0.00\r\n"
            "         RENT PAID BY PARTNER\r\n"
            "         1\r\n"
            "\r\n"
            "31-12-24 CAPITAL A/C                                         0.00        300.00\r\n"
            "         RENT PAID BY PARTNER\r\n"
            "         1\r\n"
            "\r\n"
            // The narration's line break became a blank before it was cut in slices of 25.
            "31-12-24 SALES                                              50.00          0.00\r\n"
            "         DISCOUNT ALLOWED ON BILL \r\n"
            "         1 AS AGREED WITH THE PART\r\n"
            "         Y ON THE PHONE\r\n"
            "         2\r\n"
            "\r\n"
            "31-12-24 RAMESH TRADERS                                      0.00         50.00\r\n"
            "         DISCOUNT ALLOWED ON BILL \r\n"
            "         1 AS AGREED WITH THE PART\r\n"
            "         Y ON THE PHONE\r\n"
            "         2\r\n"
            "\r\n" +
            rule +
            "Grand Totals :                                             350.00        350.00\r\n" +
            rule;
        EXPECT_EQ(print.Bytes(), expected) << print.Bytes().toStdString();
    }
}

TEST_F(BooksText, PagesBreakBeforeAHeadingOrTotalsThatWouldNotFit)
{
    // Many accounts of one line each: every account needs 4 heading lines, 1 line and 3 totals
    // lines, so the breaks show where a heading or a totals block may start.
    for (int i = 0; i < 20; ++i) {
        const int code = 200 + i;
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                            "(?, ?, '6500', 0)"),
             {code, QStringLiteral("PARTY %1").arg(i, 2, 10, QLatin1Char('0'))});
        Post("JOU", 100 + i, D(2024, 5, 1), {{code, -1, 10, 0}});
    }
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("PARTY %1").arg(i, 2, 10, QLatin1Char('0'));
    Fill(names, D(2024, 4, 1), D(2025, 3, 31));
    DosTextPrint print;
    print.Open(folder.path());
    ASSERT_TRUE(WriteLedgerText(print, Db(),
                                Header("Ledger Reports", D(2024, 4, 1), D(2025, 3, 31)), false));
    // Each account takes 9 lines (empty line, name, dashes, balance brought forward, its line,
    // its voucher number, rule, totals, rule). The first page's sixth heading starts at line 54
    // and its totals no longer fit after 56: they open page 2, whose header is followed by the
    // one counted line of the forced break. Page 3's sixth heading starts at 54 as well, its line
    // fills line 59, and its voucher number opens page 4.
    const QList<QByteArray> pages = print.Bytes().split('\x0c');
    ASSERT_EQ(pages.size(), 4);
    const int written[] = {59, 56, 58};
    for (int p = 0; p < 3; ++p) {
        const QList<QByteArray> lines = pages[p].split('\n');
        const qsizetype afterFormFeed = p == 0 ? 0 : 1;
        EXPECT_EQ(lines.size() - 2 - afterFormFeed, written[p]) << p;
        EXPECT_EQ(lines[lines.size() - 2], QByteArray(79, '-') + '\r') << p;
    }
    const std::pair<int, int> headingsAndTotals[] = {{6, 5}, {5, 6}, {6, 5}, {3, 4}};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(pages[p].count("Balance Brought Forward"), headingsAndTotals[p].first) << p;
        EXPECT_EQ(pages[p].count("Party Totals"), headingsAndTotals[p].second) << p;
    }
    EXPECT_TRUE(pages[3].startsWith("\r\n\r\n\x0e")); // the header, then the voucher number
    EXPECT_TRUE(pages[3].contains("-\r\n         116\r\n"));

    // A new page for every account: one account per page.
    DosTextPrint paged;
    paged.Open(folder.path());
    ASSERT_TRUE(WriteLedgerText(paged, Db(),
                                Header("Ledger Reports", D(2024, 4, 1), D(2025, 3, 31)), true));
    EXPECT_EQ(paged.Bytes().count('\x0c'), 19);
}

} // namespace
