// A company with a year of vouchers of every kind, worked by hand, for the books, ledgers and
// trial balances. The year runs from 1 April 2024 to 31 March 2025.
//
// Accounts (code, name, group, opening balance; debit positive):
//    1 CASH           CASH  (Balance Sheet)          5000
//    2 SALES          SALE  (Trading Account)           0
//    3 PURCHASE       PURC  (Trading Account)           0
//  101 RAMESH TRADERS 6500  sundry debtors           2000
//  102 SURAT YARN     6000  sundry creditors        -3000
//  103 STATE BANK     BANK  (Balance Sheet)         10000
//  104 CAPITAL A/C    CAPT  (Balance Sheet)        -14000
//  105 RENT           EXPS  (Profit & Loss Account)     0
//  106 IDLE PARTY     6500                              0   no voucher
//
// Vouchers, in date order:
//  SAL 1  2024-04-10  101 Dr 1180 / 2 Cr 1180          bill 1
//  PUR 1  2024-05-05  3 Dr 2500 / 102 Cr 2500          bill P-7
//  CIR 1  2024-06-01  1 Dr 1000 / 101 Cr 1000
//  CEP 1  2024-07-15  105 Dr 500 / 1 Cr 500
//  BSB 1  2024-08-20  103 Dr 1500 / 1 Cr 1500
//  BCB 1  2024-10-01  102 Dr 2000 / 103 Cr 2000        cheque 004512
//  JOU 1  2024-12-31  105 Dr 300 / 104 Cr 300          contra -1
//  RSL 1  2025-01-10  2 Dr 180 / 101 Cr 180
//  RPR 1  2025-02-01  102 Dr 400 / 3 Cr 400
//  GPR 1  2025-03-31  3 Dr 250 / 102 Cr 250
#pragma once

#include "ReportFormFixture.h"

#include <QDate>

class frmDataEntryReports;

class BooksFixture : public ReportFormFixture
{
protected:
    void SetUp() override;

    // One ledger row of a voucher.
    struct Side
    {
        int acc;
        int ref;
        double damt;
        double camt;
    };
    // Posts a voucher's rows (all of one Type, SrNo and date).
    void Post(const char* type, int srNo, const QDate& date, std::initializer_list<Side> sides,
              const QString& narration = {}, const QString& billNo = {}, const QString& chqNo = {});

    // The books form opened afresh for a book: "CashEntry", "BankEntry", "LedgerReport" or
    // "JournalReport".
    frmDataEntryReports& OpenBook(const char* key);

    // The placeholder rows as they stand, to compare before and after a report.
    QString PlaceholderRows();

    static QDate D(int y, int m, int d) { return QDate(y, m, d); }
};
