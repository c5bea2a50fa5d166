// The character-printer files of the books: the cash book, the bank book and the ledgers from the
// work table tbl_TempLedger, and the journal from qry_JournalReport. 79-column pages of 59
// counted lines, each page under an 8-line header (the company name in double width, the book,
// the period and the page number, the column titles between rules).
#pragma once

#include <QDate>
#include <QString>

class Connection;
class DosTextPrint;

struct BooksTextHeader
{
    QString company; // the company name of the main window's status bar
    QString title;   // "Cash Book", "Bank Book", "Ledger Reports" or "Journal Reports"
    QDate from;
    QDate to;
    bool journal = false; // the journal's column titles
};

// The 8 header lines, each counted; installed as the print's page header by the writers.
void WriteBooksPageHeader(DosTextPrint& print, const BooksTextHeader& header);

// The ledger-type file from tbl_TempLedger: per account its heading, lines with their details
// and totals, then the grand totals. False (nothing written) when the work table is empty.
bool WriteLedgerText(DosTextPrint& print, Connection& connection, const BooksTextHeader& header,
                     bool newPagePerAccount);

// The journal file of the header's period; details: narrations, voucher and cheque numbers. False
// (nothing written) when the period has no journal row.
bool WriteJournalText(DosTextPrint& print, Connection& connection, const BooksTextHeader& header,
                      bool details);
