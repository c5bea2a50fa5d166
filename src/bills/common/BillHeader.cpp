/*
 * Carries the header fields that bills share between a BillHeader and the columns of its stored
 * row. For writing, the two Add functions append name and value pairs to the caller's list, with
 * texts trimmed and invalid dates turned into NULL. For loading, ReadBillHeader looks each field
 * up by column name through StoredRow. The taxes, amounts and due days are read here but stand in
 * neither Add function, so a list built from these two alone does not hold them.
 */
#include "bills/common/BillHeader.h"

void AddPartyColumns(ColumnValues& c, const BillHeader& bill)
{
    c << qMakePair(QStringLiteral("Date"), DateOrNull(bill.Date))
      << qMakePair(QStringLiteral("BVno"), QVariant(bill.BVno.trimmed()))
      << qMakePair(QStringLiteral("AccCode"), QVariant(bill.AccCode))
      << qMakePair(QStringLiteral("AgentCode"), QVariant(bill.AgentCode))
      << qMakePair(QStringLiteral("BookCode"), QVariant(bill.BookCode));
}

void AddDespatchColumns(ColumnValues& c, const BillHeader& bill)
{
    c << qMakePair(QStringLiteral("OrdNo"), QVariant(bill.OrdNo.trimmed()))
      << qMakePair(QStringLiteral("OrdDt"), DateOrNull(bill.OrdDt))
      << qMakePair(QStringLiteral("LRNo"), QVariant(bill.LRNo.trimmed()))
      << qMakePair(QStringLiteral("LRDt"), DateOrNull(bill.LRDt))
      << qMakePair(QStringLiteral("Tpt"), QVariant(bill.Tpt.trimmed()))
      << qMakePair(QStringLiteral("ChlNo"), QVariant(bill.ChlNo.trimmed()))
      << qMakePair(QStringLiteral("ChlDt"), DateOrNull(bill.ChlDt));
}

void ReadBillHeader(const StoredRow& stored, BillHeader& bill)
{
    bill.Date = stored.Date("Date");
    bill.BVno = stored.Text("BVno");
    bill.AccCode = stored.Code("AccCode");
    bill.AgentCode = stored.Code("AgentCode");
    bill.BookCode = stored.Code("BookCode");
    // One prefix fetches three columns: "VAT" reads VATCode, VATPer and VATAmt, and "VATADD" reads
    // its own three.
    bill.VAT = stored.Tax("VAT");
    bill.VATADD = stored.Tax("VATADD");
    bill.FreightAmt = stored.Number("FreightAmt");
    bill.DisAmt = stored.Number("DisAmt");
    bill.BasicAmt = stored.Number("BasicAmt");
    bill.InvoiceAmt = stored.Number("InvoiceAmt");
    bill.OrdNo = stored.Text("OrdNo");
    bill.OrdDt = stored.Date("OrdDt");
    bill.LRNo = stored.Text("LRNo");
    bill.LRDt = stored.Date("LRDt");
    bill.Tpt = stored.Text("Tpt");
    bill.ChlNo = stored.Text("ChlNo");
    bill.ChlDt = stored.Date("ChlDt");
    bill.DueDays = int(stored.Code("DueDays"));
}
