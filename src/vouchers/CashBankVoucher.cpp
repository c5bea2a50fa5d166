/*
 * Turns a cash or bank voucher into pairs of ledger rows and reads such rows back into a voucher.
 * Both directions look the book up by the voucher's type, and its receipt flag decides the side
 * each amount falls on. They share a fixed layout, with the party in row 0, the cash or bank
 * account in row 1 and two rows for each add/less line after that, so a change of order or side in
 * one has to be made in the other.
 */
#include "vouchers/CashBankVoucher.h"

namespace {

const CashBankBookInfo kBooks[] = {
    {QStringLiteral("CashReceipts"), QStringLiteral("CIR"), true, false, true},
    {QStringLiteral("CashPayments"), QStringLiteral("CEP"), false, false, false},
    {QStringLiteral("SlipBook"), QStringLiteral("BSB"), true, true, true},
    {QStringLiteral("ChequeBook"), QStringLiteral("BCB"), false, true, false},
};

// Puts `amount` on the side the party takes in this book (credit on a receipt, debit on a
// payment) or on the other side.
void Post(VoucherRow& row, double amount, bool partySide, bool receipt)
{
    // Equal flags give a credit: the party on a receipt, or the other account on a payment.
    // Unequal flags give a debit.
    const bool credit = partySide == receipt;
    (credit ? row.Camt : row.Damt) = amount;
}

} // namespace

std::optional<CashBankBookInfo> CashBankBookOf(const QString& bookOrType)
{
    for (const CashBankBookInfo& book : kBooks)
        if (book.Book == bookOrType || book.Type == bookOrType)
            return book;
    return std::nullopt;
}

Voucher CashBankLedger(const CashBankVoucher& v)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(v.Type);
    // A type of no known book is posted as a receipt without a cheque number, whereas
    // CashBankFromLedger returns nothing for it.
    const bool receipt = book ? book->Receipt : true;
    const QString cheque = book && book->Bank ? v.ChqDdNo : QString();

    Voucher ledger;
    ledger.Type = v.Type;
    ledger.SrNo = v.SrNo;
    ledger.Date = v.Date;
    auto row = [&](qlonglong account, qlonglong contra) {
        VoucherRow r;
        r.AccCode = account;
        r.RefAccCode = contra;
        r.ChqDdNo = cheque;
        r.Discr = v.Discr;
        r.BVno = v.BVno;
        return r;
    };

    VoucherRow party = row(v.PartyCode, v.CashBankCode);
    Post(party, v.Amount, true, receipt);
    VoucherRow cash = row(v.CashBankCode, v.PartyCode);
    Post(cash, v.Amount, false, receipt);
    ledger.Rows = {party, cash};

    for (const AddLessLine& line : v.AddLess) {
        if (!line.IsSet())
            continue;
        // A negative amount turns both rows round.
        const bool positive = line.Amount > 0;
        const double amount = positive ? line.Amount : -line.Amount;
        // On a receipt of 950 with a line of 50, row a is debited 50 and row b credits the party
        // 50, so the party's credits come to 1000. A line of -50 swaps the two sides.
        VoucherRow a = row(line.AccCode, v.PartyCode);
        Post(a, amount, !positive, receipt);
        VoucherRow b = row(v.PartyCode, line.AccCode);
        Post(b, amount, positive, receipt);
        ledger.Rows.push_back(a);
        ledger.Rows.push_back(b);
    }
    return ledger;
}

std::optional<CashBankVoucher> CashBankFromLedger(const Voucher& ledger)
{
    const std::optional<CashBankBookInfo> book = CashBankBookOf(ledger.Type);
    if (!book || ledger.Rows.size() < 2)
        return std::nullopt;
    const VoucherRow& party = ledger.Rows[0];
    const VoucherRow& cash = ledger.Rows[1];

    CashBankVoucher v;
    v.Type = ledger.Type;
    v.SrNo = ledger.SrNo;
    v.Date = ledger.Date;
    v.PartyCode = party.AccCode;
    v.CashBankCode = cash.AccCode;
    v.Amount = book->Receipt ? party.Camt : party.Damt;
    v.ChqDdNo = book->Bank ? cash.ChqDdNo : QString();
    v.BVno = party.BVno;
    v.Discr = party.Discr;

    // Row A of each line carries the add/less account: on a receipt its debit is a positive
    // amount, on a payment its credit.
    std::size_t line = 0;
    // Stops at a last row without its partner, and once the voucher's add/less places are full.
    for (std::size_t i = 2; i + 1 < ledger.Rows.size() && line < v.AddLess.size(); i += 2) {
        const VoucherRow& a = ledger.Rows[i];
        const double positive = book->Receipt ? a.Damt : a.Camt;
        const double negative = book->Receipt ? a.Camt : a.Damt;
        // CashBankLedger fills only one side of a row, so the difference restores the sign: on a
        // payment, a debit of 20 gives 0 - 20 = -20.
        v.AddLess[line++] = {a.AccCode, positive - negative};
    }
    return v;
}
