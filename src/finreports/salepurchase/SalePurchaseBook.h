// The sale and purchase books: the five kinds, the fill of the work table tbl_TempSalePurBook (one
// row per bill line, the bill's header and its two amounts on its first line only: what its book
// account received in the ledger and the bill's stored amount) and the 135-column
// character-printer file written from it.
#pragma once

#include "shell/reporting/NamePicks.h"
#include "shell/reporting/WorkTableFill.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

class Connection;
class DosTextPrint;

struct SalePurBookKind
{
    const char* Key;   // ReportKey: "SaleBookReport", ...
    const char* Type;  // the bills' Type: "SAL", "RSL", "PUR", "RPR", "GPR"
    const char* Title; // caption, title label, sub-header and text-print title
    int DefaultBook;   // account code of the default book; 0 for none
    bool Purchase;     // read tbl_PurMan/tbl_PurTrn rather than tbl_SalMan/tbl_SalTrn
    bool BookCredited; // the bills credit their book (sale, return purchase); else debit it
};

// The kind of a ReportKey; nullptr for a key that names no book.
const SalePurBookKind* FindSalePurBookKind(const QString& reportKey);

// What the fill selects: the kind, the period, the book choice and the party choice.
struct SalePurBookChoice
{
    const SalePurBookKind* Kind = nullptr;
    QDate From;
    QDate To;
    // The book choice: the default book by name when it is set; else every book when AllBooks;
    // else the picked books.
    QString DefaultBookName;
    bool AllBooks = false;
    NamePicks Books;
    // The party choice: every party, or the picked parties.
    bool AllParties = true;
    NamePicks Parties;
};

// The fill of tbl_TempSalePurBook for a choice, a slice at a time, for a report form that shows
// its first pages while the rest is written. Made once the work table's flag is held: it reads
// the bills in the book's order (book name, date, bill number as a number); each Step counts the
// lines of the next bills and writes them, whole bills up to a slice's size (the first slice, which
// the first pages wait for, smaller), by one statement in a transaction of its own (a savepoint
// inside the caller's), so that the company file is held a slice at a time and other PCs save
// between slices. The last run's lines stay before this run's (by rowid) until every new line is
// written; the last steps remove them, a slice at a time. A report grouped by the book
// (printedByBook) prints the lines in the order they are written unless two book names compare
// otherwise without regard to case (InReportOrder).
class SalePurBookFiller : public WorkTableFill
{
public:
    SalePurBookFiller(Connection& connection, const SalePurBookChoice& choice, bool printedByBook);
    ~SalePurBookFiller() override;

    bool Step() override;
    void Finish() override;
    bool Found() const override { return m_written > 0; }
    bool InReportOrder() const override { return m_inReportOrder; }
    qint64 LinesAfter() const override { return m_lastOld; }
    int Written() const { return m_written; }

private:
    Connection& m_connection;
    QString m_type;                          // the bills' Type
    QString m_headSql;                       // each bill's first line
    QString m_sql;                           // the lines of a slice's bills
    QVariantList m_conditions, m_after;      // the slice's parameters after its bills
    std::vector<qlonglong> m_bills;          // SrNo, in the book's order
    std::size_t m_next = 0;                  // the next bill to write
    qint64 m_billsRead = 0, m_linesRead = 0; // bills whose lines were counted, and their lines
    int m_written = 0;
    bool m_inReportOrder = true;
    qint64 m_lastOld; // the last run's last line (rowid) while its lines remain
};

// Empties tbl_TempSalePurBook and fills it for the choice (inside the caller's transaction when
// one is open, else a slice at a time with pauses between). Returns the number of lines written
// (0: nothing matched and the table is empty).
int FillSalePurBook(Connection& connection, const SalePurBookChoice& choice);

// The most lines one slice writes (but for one bill); returns the last setting. For tests.
int SetSalePurBookSliceLines(int lines);

// The book as a character-printer file: a page header of eight lines, each book under its
// centred name, each bill under its party's underlined name, sub-totals per book and the grand
// totals. False when the work table is empty (nothing written).
bool WriteSalePurBookText(DosTextPrint& print, Connection& connection, const QString& companyName,
                          const QString& title, const QDate& from, const QDate& to);
