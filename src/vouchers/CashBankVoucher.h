// The four cash and bank voucher books and what a voucher of each writes to the ledger: the pair of
// rows of the payment itself (party first, then cash or bank), then two rows for each add/less
// line that has both an account and an amount (the add/less account against the party, then the
// party against it). A positive add/less amount adds to what the party is credited with on a
// receipt (a discount allowed, a short payment written off) and to what it is debited with on a
// payment (a discount received); each pair of rows balances.
#pragma once

#include "vouchers/VoucherStore.h"

#include <QString>
#include <array>
#include <optional>

// The book a voucher form works in, by its CashBankBook selector.
struct CashBankBookInfo
{
    QString Book;      // "CashReceipts", "CashPayments", "SlipBook", "ChequeBook"
    QString Type;      // "CIR", "CEP", "BSB", "BCB"
    bool Receipt;      // money comes in: the party is credited
    bool Bank;         // a bank book: the cheque number is kept
    bool PartyIsFirst; // the party stands in the first account box (txtRecCode)
};

// The book of a CashBankBook value or of a voucher Type; nothing for any other text.
std::optional<CashBankBookInfo> CashBankBookOf(const QString& bookOrType);

struct AddLessLine
{
    qlonglong AccCode = 0;
    double Amount = 0; // signed
    bool IsSet() const { return AccCode != 0 && Amount != 0; }
};

// A cash or bank voucher as its form holds it. The party and the cash or bank account are kept by
// meaning; which box each stands in depends on the book.
struct CashBankVoucher
{
    QString Type;
    qlonglong SrNo = 0;
    QDate Date;
    qlonglong PartyCode = 0;
    qlonglong CashBankCode = 0; // account 1 in the cash books, the bank in the bank books
    double Amount = 0;
    QString ChqDdNo; // bank books only
    QString BVno;
    QString Discr;
    std::array<AddLessLine, 5> AddLess;
};

// The ledger rows of the voucher, in order.
Voucher CashBankLedger(const CashBankVoucher& voucher);
// The voucher back from its ledger rows: the pair, then the add/less lines in the order they were
// written (a line left empty on entry takes no place, so lines close up). Nothing when the rows
// are not a voucher of a cash or bank book.
std::optional<CashBankVoucher> CashBankFromLedger(const Voucher& ledger);
