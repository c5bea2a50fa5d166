/*
 * Turns a bill into ledger rows that balance, finding the book's share by taking the taxes off the
 * total. A total of 1125 with VAT 100 and additional VAT 25 leaves 1000 for the sale book.
 */
#include "bills/sale/SaleLedger.h"

#include "bills/sale/SaleAmounts.h"

namespace {

// A sale credits the book and the taxes; a return debits them.
SaleLedgerRow OtherSide(const SaleBill& bill, qlonglong account, double amount)
{
    SaleLedgerRow row;
    row.AccCode = account;
    row.RefAccCode = bill.AccCode;
    (bill.IsReturn() ? row.Damt : row.Camt) = amount;
    return row;
}

} // namespace

std::vector<SaleLedgerRow> SaleLedgerRows(const SaleBill& bill)
{
    const double total = bill.InvoiceAmt;
    Money book = Money::FromDouble(total);
    std::vector<SaleLedgerRow> taxes;
    for (const SaleTax* tax : {&bill.VAT, &bill.VATADD, &bill.SalesTax, &bill.ExciseSED,
                               &bill.ExciseAED, &bill.ExciseNCCD}) {
        if (tax->Amt == 0)
            continue;
        taxes.push_back(OtherSide(bill, tax->Code, tax->Amt));
        book -= Money::FromDouble(tax->Amt);
    }

    // The party row takes the side opposite to OtherSide: debit on a sale, credit on a return. It
    // alone carries the bill number.
    SaleLedgerRow party;
    party.AccCode = bill.AccCode;
    party.RefAccCode = bill.BookCode;
    (bill.IsReturn() ? party.Camt : party.Damt) = total;
    party.InvoiceNo = bill.BVno.trimmed();

    std::vector<SaleLedgerRow> rows;
    rows.reserve(taxes.size() + 2);
    rows.push_back(party);
    rows.push_back(OtherSide(bill, bill.BookCode, book.Paise().ToDouble()));
    rows.insert(rows.end(), taxes.begin(), taxes.end());
    return rows;
}
