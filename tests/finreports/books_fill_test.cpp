// The lines of the cash book, the bank book and the ledgers in tbl_TempLedger on the hand-worked
// year: opening balances on the first day, running balances, the "...NO TRANSACTIONS..." line,
// the journal's contra text, picked accounts; the ledger itself left as it was.
#include "BooksFixture.h"

#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {

using Accounts = TempLedgerRequest::Accounts;

class BooksFill : public BooksFixture
{
protected:
    // "name|date|contra|debit|credit|balance|opening" per line, in print order.
    QStringList Lines(const TempLedgerRequest& request)
    {
        Transaction fill(Db());
        FillTempLedger(Db(), request);
        fill.Commit();
        return WrittenLines();
    }

    // The lines the work table holds, as Lines gives them.
    QStringList WrittenLines()
    {
        return LinesOf(ReadRows(Db(), QStringLiteral("select * from tbl_TempLedger order by "
                                                     "TempTableRowNo")));
    }

    // The lines a slice's statement gives.
    QList<QVariantMap> SliceRows(const QString& sql, const QVariantMap& params)
    {
        QList<QVariantMap> rows;
        Statement stmt = Db().Prepare(sql);
        stmt.Bind(params);
        while (stmt.Step()) {
            QVariantMap row;
            for (int i = 0; i < stmt.ColumnCount(); ++i)
                row.insert(stmt.ColumnName(i), stmt.Value(i));
            rows << row;
        }
        return rows;
    }

    static QStringList LinesOf(const QList<QVariantMap>& rows)
    {
        QStringList lines;
        for (const QVariantMap& row : rows) {
            lines << QStringList{row["MainName"].toString(),
                                 row["Date"].toString(),
                                 row["RefName"].toString(),
                                 QString::number(row["Damt"].toDouble()),
                                 QString::number(row["Camt"].toDouble()),
                                 QString::number(row["Balance"].toDouble()),
                                 QString::number(row["OpBal"].toDouble())}
                         .join(u'|');
        }
        return lines;
    }

    TempLedgerRequest Request(Accounts accounts, QDate from = {}, QDate to = {})
    {
        TempLedgerRequest request;
        request.accounts = accounts;
        request.from = from.isValid() ? from : D(2024, 4, 1);
        request.to = to.isValid() ? to : D(2025, 3, 31);
        return request;
    }
};

TEST_F(BooksFill, TheYearsLedgerOfEveryAccountRunsFromItsOpeningBalance)
{
    const QString placeholders = PlaceholderRows();
    const qlonglong ledgerRows = Count(QStringLiteral("select count(*) from tbl_TrnMan"));
    EXPECT_EQ(Lines(Request(Accounts::All)),
              (QStringList{
                  "CAPITAL A/C|2024-12-31|JOURNAL ENTRY:RENT PAID BY PARTNER|0|300|-14300|-14000",
                  "CASH|2024-06-01|RAMESH TRADERS|1000|0|6000|5000",
                  "CASH|2024-07-15|RENT|0|500|5500|5000",
                  "CASH|2024-08-20|STATE BANK|0|1500|4000|5000",
                  "PURCHASE|2024-05-05|SURAT YARN|2500|0|2500|0",
                  "PURCHASE|2025-02-01|SURAT YARN|0|400|2100|0",
                  "PURCHASE|2025-03-31|SURAT YARN|250|0|2350|0",
                  "RAMESH TRADERS|2024-04-10|SALES|1180|0|3180|2000",
                  "RAMESH TRADERS|2024-06-01|CASH|0|1000|2180|2000",
                  "RAMESH TRADERS|2025-01-10|SALES|0|180|2000|2000",
                  "RENT|2024-07-15|CASH|500|0|500|0",
                  "RENT|2024-12-31|JOURNAL ENTRY:RENT PAID BY PARTNER|300|0|800|0",
                  "SALES|2024-04-10|RAMESH TRADERS|0|1180|-1180|0",
                  "SALES|2025-01-10|RAMESH TRADERS|180|0|-1000|0",
                  "STATE BANK|2024-08-20|CASH|1500|0|11500|10000",
                  "STATE BANK|2024-10-01|SURAT YARN|0|2000|9500|10000",
                  "SURAT YARN|2024-05-05|PURCHASE|0|2500|-5500|-3000",
                  "SURAT YARN|2024-10-01|STATE BANK|2000|0|-3500|-3000",
                  "SURAT YARN|2025-02-01|PURCHASE|400|0|-3100|-3000",
                  "SURAT YARN|2025-03-31|PURCHASE|0|250|-3350|-3000",
              }));
    // An account with neither opening balance nor movement (IDLE PARTY) has no line; the
    // ledger's own rows are as they were.
    EXPECT_EQ(PlaceholderRows(), placeholders);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan")), ledgerRows);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TrnMan where Type = 'ZZZ' and Date "
                                   "is not null")),
              0);
}

TEST_F(BooksFill, APeriodFromMidYearBringsForwardTheRowsBeforeIt)
{
    // Rows dated the first day (the cheque of 1 October) are movements of the period.
    const QStringList lines = Lines(Request(Accounts::All, D(2024, 10, 1)));
    EXPECT_EQ(lines,
              (QStringList{
                  "CAPITAL A/C|2024-12-31|JOURNAL ENTRY:RENT PAID BY PARTNER|0|300|-14300|-14000",
                  "CASH||...NO TRANSACTIONS...|0|0|4000|4000",
                  "PURCHASE|2025-02-01|SURAT YARN|0|400|2100|2500",
                  "PURCHASE|2025-03-31|SURAT YARN|250|0|2350|2500",
                  "RAMESH TRADERS|2025-01-10|SALES|0|180|2000|2180",
                  "RENT|2024-12-31|JOURNAL ENTRY:RENT PAID BY PARTNER|300|0|800|500",
                  "SALES|2025-01-10|RAMESH TRADERS|180|0|-1000|-1180",
                  "STATE BANK|2024-10-01|SURAT YARN|0|2000|9500|11500",
                  "SURAT YARN|2024-10-01|STATE BANK|2000|0|-3500|-5500",
                  "SURAT YARN|2025-02-01|PURCHASE|400|0|-3100|-5500",
                  "SURAT YARN|2025-03-31|PURCHASE|0|250|-3350|-5500",
              }));
    // The period ending the day before a voucher leaves it out.
    EXPECT_EQ(Lines(Request(Accounts::Cash, D(2024, 4, 1), D(2024, 5, 31))),
              QStringList{"CASH||...NO TRANSACTIONS...|0|0|5000|5000"});
    // The line has no date and so no day, whatever day the period starts on (a Thursday).
    TempLedgerRequest weekdays = Request(Accounts::Cash, D(2024, 10, 3));
    weekdays.weekdays = true;
    EXPECT_EQ(Lines(weekdays), QStringList{"CASH||...NO TRANSACTIONS...|0|0|4000|4000"});
    EXPECT_EQ(Value(QStringLiteral("select coalesce(Date, '') || '|' || coalesce(Day, '') from "
                                   "tbl_TempLedger"))
                  .toString(),
              QStringLiteral("|"));
}

TEST_F(BooksFill, MovementsThatNetToNothingStillPrintWithoutTheNoTransactionsLine)
{
    Post("JOU", 2, D(2024, 11, 5), {{106, -1, 75, 0}, {104, -1, 0, 75}});
    Post("JOU", 3, D(2024, 11, 6), {{104, -1, 75, 0}, {106, -1, 0, 75}});
    TempLedgerRequest request = Request(Accounts::Selected);
    request.names = QStringList{QStringLiteral("IDLE PARTY")};
    EXPECT_EQ(Lines(request), (QStringList{"IDLE PARTY|2024-11-05|JOURNAL ENTRY:|75|0|75|0",
                                           "IDLE PARTY|2024-11-06|JOURNAL ENTRY:|0|75|0|0"}));
    // Rows of no amount are not movements: an account with an opening balance and only such rows
    // prints them after its "...NO TRANSACTIONS..." line, among the lines of other accounts.
    Post("BCB", 2, D(2024, 5, 10), {{103, 1, 0, 0}, {1, 103, 0, 0}});
    TempLedgerRequest idle = Request(Accounts::Selected, D(2024, 4, 1), D(2024, 5, 31));
    idle.names =
        QStringList{QStringLiteral("STATE BANK"), QStringLiteral("RENT"), QStringLiteral("CASH")};
    EXPECT_EQ(Lines(idle), (QStringList{"CASH||...NO TRANSACTIONS...|0|0|5000|5000",
                                        "CASH|2024-05-10|STATE BANK|0|0|5000|5000",
                                        "STATE BANK||...NO TRANSACTIONS...|0|0|10000|10000",
                                        "STATE BANK|2024-05-10|CASH|0|0|10000|10000"}));
    EXPECT_EQ(Value(QStringLiteral("select group_concat(TempTableRowNo) from (select "
                                   "TempTableRowNo from tbl_TempLedger order by rowid)"))
                  .toString(),
              QStringLiteral("1,2,3,4"));
}

// Lines of one day and one amount come in the order of their voucher types, whatever their case.
TEST_F(BooksFill, LinesOfADayAndAnAmountFollowTheirVoucherTypesWithoutRegardToCase)
{
    Post("cep", 2, D(2024, 7, 15), {{105, 1, 500, 0}, {1, 105, 0, 500}});
    Post("bsb", 2, D(2024, 7, 15), {{105, 103, 500, 0}, {103, 105, 0, 500}});
    TempLedgerRequest rent = Request(Accounts::Selected);
    rent.names = QStringList{QStringLiteral("RENT")};
    Lines(rent);
    EXPECT_EQ(Value(QStringLiteral("select group_concat(Type, ' ') from (select Type from "
                                   "tbl_TempLedger order by TempTableRowNo)"))
                  .toString(),
              QStringLiteral("bsb CEP cep JOU"));
}

TEST_F(BooksFill, DetailsAndWeekdaysFollowTheOptions)
{
    struct Case
    {
        bool details, weekdays;
        const char* bankLine; // RefName|Day|InvoiceNo|Discr|BVno|ChqDdNo of the cheque
        const char* journalRefName;
    };
    const Case cases[] = {
        {true, true, "SURAT YARN|Tuesday||PAID ON ACCOUNT|1|004512",
         "JOURNAL ENTRY:RENT PAID BY PARTNER"},
        {false, false, "SURAT YARN|||||", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        TempLedgerRequest request = Request(Accounts::Selected);
        request.names = QStringList{QStringLiteral("STATE BANK"), QStringLiteral("RENT")};
        request.details = c.details;
        request.weekdays = c.weekdays;
        Lines(request);
        EXPECT_EQ(Value(QStringLiteral("select RefName || '|' || Day || '|' || coalesce(InvoiceNo, "
                                       "'') || '|' || coalesce(Discr, '') || '|' || coalesce(BVno, "
                                       "'') || '|' || coalesce(ChqDdNo, '') from tbl_TempLedger "
                                       "where Type = 'BCB'"))
                      .toString(),
                  QString::fromLatin1(c.bankLine));
        EXPECT_EQ(Value(QStringLiteral("select coalesce(RefName, '') from tbl_TempLedger where "
                                       "Type = 'JOU'"))
                      .toString(),
                  QString::fromLatin1(c.journalRefName));
        EXPECT_EQ(Value(QStringLiteral("select BalCarry from tbl_TempLedger where MainCode = 103"))
                      .toString(),
                  QStringLiteral("Balance Brought Forward...      10000.00"));
    }
    TempLedgerRequest sale = Request(Accounts::Selected);
    sale.names = QStringList{QStringLiteral("RAMESH TRADERS")};
    Lines(sale);
    EXPECT_EQ(Value(QStringLiteral("select InvoiceNo from tbl_TempLedger where Type = 'SAL'")),
              QStringLiteral("Invoice No. : 1"));
}

TEST_F(BooksFill, PickedAccountsAreMatchedByNameAsTyped)
{
    // A name with a quote is a name, not a piece of a query.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values (107, "
                        "'O''NEIL & SONS', '6500', 10)"));
    TempLedgerRequest picked = Request(Accounts::Selected);
    picked.names = QStringList{QStringLiteral("O'NEIL & SONS"), QStringLiteral("CASH")};
    EXPECT_EQ(Lines(picked), (QStringList{"CASH|2024-06-01|RAMESH TRADERS|1000|0|6000|5000",
                                          "CASH|2024-07-15|RENT|0|500|5500|5000",
                                          "CASH|2024-08-20|STATE BANK|0|1500|4000|5000",
                                          "O'NEIL & SONS||...NO TRANSACTIONS...|0|0|10|10"}));
    TempLedgerRequest allBut = Request(Accounts::AllBut);
    allBut.names = QStringList{QStringLiteral("SURAT YARN"), QStringLiteral("x' or '1'='1")};
    const QStringList lines = Lines(allBut);
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("SURAT YARN|"))) << line.toStdString();
    EXPECT_EQ(lines.size(), 20 - 4 + 1);
    // Nothing picked: nothing to print.
    EXPECT_TRUE(Lines(Request(Accounts::Selected)).isEmpty());
}

// A fill cut into slices of a line or a few (whole accounts, a long ledger cut by date but never
// within a day, its running balance carried on) writes the lines and numbers of a fill in one
// piece.
TEST_F(BooksFill, AFillInSlicesWritesTheLinesOfAFillInOnePiece)
{
    Post("CEP", 2, D(2024, 7, 15), {{105, 1, 120, 0}, {1, 105, 0, 120}});
    Post("CEP", 3, D(2024, 7, 15), {{105, 1, 80, 0}, {1, 105, 0, 80}});
    const auto numbered = [&](const TempLedgerRequest& request) {
        QStringList lines = Lines(request);
        lines << Value(QStringLiteral("select group_concat(TempTableRowNo) from (select "
                                      "TempTableRowNo from tbl_TempLedger order by rowid)"))
                     .toString();
        return lines;
    };
    TempLedgerRequest picked = Request(Accounts::Selected, D(2024, 7, 1));
    picked.names = QStringList{QStringLiteral("CASH"), QStringLiteral("RENT")};
    const TempLedgerRequest requests[] = {Request(Accounts::All),
                                          Request(Accounts::All, D(2024, 10, 1)), picked};
    const int slicing = SetTempLedgerSliceLines(1000);
    for (const TempLedgerRequest& request : requests) {
        SetTempLedgerSliceLines(1000);
        const QStringList whole = numbered(request);
        for (int lines : {1, 2, 3}) {
            SCOPED_TRACE(lines);
            SetTempLedgerSliceLines(lines);
            EXPECT_EQ(numbered(request), whole);
        }
    }
    SetTempLedgerSliceLines(slicing);
    SetTempLedgerSliceLines(1);
    EXPECT_EQ(Lines(picked),
              (QStringList{
                  "CASH|2024-07-15|RENT|0|500|5500|6000", "CASH|2024-07-15|RENT|0|120|5380|6000",
                  "CASH|2024-07-15|RENT|0|80|5300|6000",
                  "CASH|2024-08-20|STATE BANK|0|1500|3800|6000", "RENT|2024-07-15|CASH|500|0|500|0",
                  "RENT|2024-07-15|CASH|120|0|620|0", "RENT|2024-07-15|CASH|80|0|700|0",
                  "RENT|2024-12-31|JOURNAL ENTRY:RENT PAID BY PARTNER|300|0|1000|0"}));
    SetTempLedgerSliceLines(slicing);
}

// The day of each line is named as the calendar has it, each of the seven, across a year's end.
TEST_F(BooksFill, EachDayOfTheWeekIsNamedAsTheCalendarHasIt)
{
    const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) // 29-12-2024 was a Sunday
        Post("CEP", 10 + i, D(2024, 12, 29).addDays(i), {{105, 1, 10 + i, 0}, {1, 105, 0, 10 + i}});
    Lines(Request(Accounts::All, D(2024, 12, 29), D(2025, 1, 4)));
    QStringList expected;
    for (const char* day : days)
        expected << QString::fromLatin1(day);
    QStringList named;
    for (const QVariantMap& row :
         ReadRows(Db(), QStringLiteral("select Day from tbl_TempLedger where MainCode = 105 and "
                                       "Type = 'CEP' and SrNo >= 10 order by TempTableRowNo")))
        named << row.value(QStringLiteral("Day")).toString();
    EXPECT_EQ(named, expected);
}

// Once given as slices, the lines still to come are not written but read from the statement that
// would have written them: with the first slice's written lines they are the lines a fill writes,
// numbered alike, over accounts cut by date, a period from mid-year and picked accounts.
TEST_F(BooksFill, LinesGivenAsSlicesAreTheLinesTheFillWrites)
{
    Post("CEP", 2, D(2024, 7, 15), {{105, 1, 120, 0}, {1, 105, 0, 120}});
    Post("CEP", 3, D(2024, 7, 16), {{105, 1, 80, 0}, {1, 105, 0, 80}});
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 750 where Code = 106"));
    const QString numbers = QStringLiteral("TempTableRowNo");
    const auto numbered = [&](const QList<QVariantMap>& rows) {
        QStringList lines = LinesOf(rows);
        for (int i = 0; i < rows.size(); ++i)
            lines[i] += u'|' + rows[i][numbers].toString();
        return lines;
    };
    TempLedgerRequest picked = Request(Accounts::Selected, D(2024, 7, 1));
    picked.names = QStringList{QStringLiteral("CASH"), QStringLiteral("RENT")};
    const TempLedgerRequest requests[] = {Request(Accounts::All),
                                          Request(Accounts::All, D(2024, 10, 1)), picked};
    const QString table = QStringLiteral("select * from tbl_TempLedger order by rowid");
    const int slicing = SetTempLedgerSliceLines(1000);
    for (const TempLedgerRequest& request : requests) {
        SCOPED_TRACE(request.from.toString(Qt::ISODate).toStdString());
        SetTempLedgerSliceLines(1000);
        Lines(request);
        const QStringList whole = numbered(ReadRows(Db(), table));
        SetTempLedgerSliceLines(2);
        Exec(QStringLiteral("delete from tbl_TempLedger"));
        TempLedgerFiller fill(Db(), request);
        while (!fill.Found() && fill.Step())
            ;
        QList<QVariantMap> rows = ReadRows(Db(), table);
        const qlonglong written = rows.size();
        ASSERT_GT(written, 0);
        WorkTableSlices* slices = fill.Slices();
        ASSERT_NE(slices, nullptr);
        EXPECT_EQ(slices->Table(), QStringLiteral("tbl_TempLedger"));
        slices->GiveSlices({});
        int given = 0;
        for (bool more = true; more;) {
            more = fill.Step();
            QString sql;
            QVariantMap params;
            while (slices->TakeSlice(sql, params)) {
                const QList<QVariantMap> slice = SliceRows(sql, params);
                slices->SliceRead(int(slice.size()));
                rows += slice;
                ++given;
            }
        }
        EXPECT_GT(given, 1);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempLedger")), written);
        EXPECT_EQ(fill.Written(), rows.size());
        EXPECT_EQ(numbered(rows), whole);
    }
    SetTempLedgerSliceLines(slicing);
}

// A report that reads some of the columns gets those as the fill writes them, and Null in the
// others, which the slices' statement does not work out.
TEST_F(BooksFill, LinesGivenForSomeColumnsKeepThoseAndLeaveTheRestNull)
{
    Post("CEP", 2, D(2024, 7, 15), {{105, 1, 120, 0}, {1, 105, 0, 120}});
    Exec(QStringLiteral("update tbl_AccountMaster set OpBal = 750 where Code = 106"));
    const TempLedgerRequest request = Request(Accounts::All);
    const QString table = QStringLiteral("select * from tbl_TempLedger order by rowid");
    const QStringList read = {QStringLiteral("Date"),    QStringLiteral("mainname"),
                              QStringLiteral("RefName"), QStringLiteral("Damt"),
                              QStringLiteral("Camt"),    QStringLiteral("Balance")};
    const int slicing = SetTempLedgerSliceLines(1000);
    Lines(request);
    const QList<QVariantMap> whole = ReadRows(Db(), table);
    SetTempLedgerSliceLines(2);
    Exec(QStringLiteral("delete from tbl_TempLedger"));
    TempLedgerFiller fill(Db(), request);
    while (!fill.Found() && fill.Step())
        ;
    const qsizetype written = ReadRows(Db(), table).size();
    fill.Slices()->GiveSlices(read);
    QList<QVariantMap> given;
    for (bool more = true; more;) {
        more = fill.Step();
        QString sql;
        QVariantMap params;
        while (fill.Slices()->TakeSlice(sql, params)) {
            const QList<QVariantMap> slice = SliceRows(sql, params);
            fill.Slices()->SliceRead(int(slice.size()));
            given += slice;
        }
    }
    SetTempLedgerSliceLines(slicing);
    ASSERT_GT(given.size(), 1);
    ASSERT_EQ(written + given.size(), whole.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QVariantMap& line = given[i];
        const QVariantMap& as = whole[written + i];
        ASSERT_EQ(line.keys(), as.keys()) << "every column of the table, by name";
        for (const QString& column : line.keys()) {
            if (read.contains(column, Qt::CaseInsensitive))
                EXPECT_EQ(line[column], as[column]) << qPrintable(column) << " of line " << i;
            else
                EXPECT_TRUE(line[column].isNull()) << qPrintable(column) << " of line " << i;
        }
    }
}

// The first slice, which the first pages show from, takes a tenth of the lines of the others (a
// long ledger still cut between days); the slices after it take their whole share, and the fill
// writes the lines of a fill in one piece.
TEST_F(BooksFill, TheFirstSliceIsATenthOfTheOthers)
{
    for (int day = 1; day <= 30; ++day)
        Post("CEP", 100 + day, D(2024, 5, day), {{105, 1, 10, 0}, {1, 105, 0, 10}});
    TempLedgerRequest rent = Request(Accounts::Selected);
    rent.names = QStringList{QStringLiteral("RENT")};
    const int slicing = SetTempLedgerSliceLines(1000);
    const QStringList whole = Lines(rent);
    SetTempLedgerSliceLines(20);
    {
        TempLedgerFiller fill(Db(), rent);
        ASSERT_TRUE(fill.Step());
        const int first = fill.Written();
        EXPECT_GT(first, 0);
        EXPECT_LE(first, 3); // two lines, and the rest of the day the second falls on
        ASSERT_TRUE(fill.Step());
        EXPECT_GE(fill.Written() - first, 20);
        fill.Finish();
    }
    SetTempLedgerSliceLines(slicing);
    EXPECT_EQ(WrittenLines(), whole);
}

} // namespace
