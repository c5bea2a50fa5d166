/*
 * Turns a bill into ledger rows, starting from the bill total. The book amount is worked back from
 * that total instead of being added up from the lines, so charges without an account of their own
 * stay in it. One helper puts each amount on its side and swaps the sides for a return.
 */
#include "bills/purchase/PurchaseLedger.h"

#include "shell/helpers/NumberFormat.h"

namespace {

// `debit` is the side of a purchase; a return takes the other one.
BillLedgerRow Row(const PurchaseBill& bill, qlonglong account, qlonglong against, double amount,
                  bool debit)
{
    // With debit true a purchase fills Damt and a return Camt; with debit false it is the other
    // way round.
    BillLedgerRow row;
    row.AccCode = account;
    row.RefAccCode = against;
    (debit != bill.IsReturn() ? row.Damt : row.Camt) = amount;
    return row;
}

} // namespace

std::vector<BillLedgerRow> PurchaseLedgerRows(const PurchaseBill& bill)
{
    const double total = bill.InvoiceAmt;
    const Money taxes = Money::FromDouble(bill.VAT.Amt) + Money::FromDouble(bill.VATADD.Amt);
    const Money duties = Money::FromDouble(bill.Excise.Amt) + Money::FromDouble(bill.ExciseSED.Amt);
    // Example without cartons: total 1120, VAT 100, additional VAT 20 and TDS 10 give a book
    // amount of 1010. Party 1120 and TDS 10 then equal book 1010 and VAT 120, at 1130 a side.
    const double book = bill.Cartons
                            ? (Money::FromDouble(total) - duties - taxes).Paise().ToDouble()
                            : (Money::FromDouble(total) - taxes + Money::FromDouble(bill.TDS.Amt))
                                  .Paise()
                                  .ToDouble();

    std::vector<BillLedgerRow> rows;
    rows.reserve(5);
    BillLedgerRow party = Row(bill, bill.AccCode, bill.BookCode, total, false);
    // The party row is the only one that carries the bill number.
    party.InvoiceNo = bill.BVno.trimmed();
    rows.push_back(party);
    rows.push_back(Row(bill, bill.BookCode, bill.AccCode, book, true));
    if (bill.TDS.Amt != 0)
        rows.push_back(Row(bill, bill.TDS.Code, bill.AccCode, bill.TDS.Amt, false));
    if (bill.Excise.Amt != 0)
        rows.push_back(Row(bill, bill.Excise.Code, bill.AccCode, bill.Excise.Amt, true));
    if (bill.ExciseSED.Amt != 0)
        rows.push_back(Row(bill, bill.ExciseSED.Code, bill.AccCode, bill.ExciseSED.Amt, true));
    if (bill.VAT.Amt != 0)
        rows.push_back(Row(bill, bill.VAT.Code, bill.AccCode, bill.VAT.Amt, true));
    if (bill.VATADD.Amt != 0)
        rows.push_back(Row(bill, bill.VATADD.Code, bill.AccCode, bill.VATADD.Amt, true));
    return rows;
}
