// The sale and purchase books: the five kinds, the fill of the work table tbl_TempSalePurBook (one
// row per bill line, the bill's header and its two amounts on its first line only: what its book
// account received in the ledger and the bill's stored amount) and the 135-column
// character-printer file written from it.
#pragma once

#include "shell/reporting/NamePicks.h"

#include <QDate>
#include <QString>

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

// Empties tbl_TempSalePurBook and fills it for the choice, inside the caller's transaction.
// Returns the number of bills written (0: nothing matched and the table is empty).
int FillSalePurBook(Connection& connection, const SalePurBookChoice& choice);

// The book as a character-printer file: a page header of eight lines, each book under its
// centred name, each bill under its party's underlined name, sub-totals per book and the grand
// totals. False when the work table is empty (nothing written).
bool WriteSalePurBookText(DosTextPrint& print, Connection& connection, const QString& companyName,
                          const QString& title, const QDate& from, const QDate& to);
