#include "bills/sale/SaleBillStore.h"

#include "bills/common/BillRows.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordEntryTable.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/modAmountInWordsNew.h"

namespace {

const QString kInsertLine = QStringLiteral(
    "INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, Quantity, Rate, "
    "Amount, ItemDiscount, TakasWt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

void Fail(QString& message, const char* text)
{
    AppendFailure(message, QString::fromLatin1(text));
}

void WriteLines(Connection& cn, const SaleBill& bill)
{
    int rowNo = 0;
    for (const SaleLine& line : bill.Lines)
        cn.Execute(kInsertLine, {bill.SrNo, bill.Type, ++rowNo, line.ItemCode,
                                 line.Description.trimmed(), line.Pieces, line.Quantity, line.Rate,
                                 line.Amount, line.ItemDiscount, line.TakasWt});
}

void WriteLedger(Connection& cn, const SaleBill& bill)
{
    WriteBillLedger(cn, bill.Type, bill.SrNo, bill.Date, SaleLedgerRows(bill));
}

// Adds the bill's pieces to (or, with sign -1, takes them back from) the order it quotes.
void ApplyToOrder(Connection& cn, const SaleBill& bill, int sign)
{
    const QString orderNo = bill.OrdNo.trimmed();
    if (orderNo.isEmpty())
        return;
    cn.Execute(
        QStringLiteral("UPDATE tbl_OrderBook SET CompletQty = CompletQty + ? WHERE OrderNo = ?"),
        {double(sign * bill.PiecesTotal()), orderNo});
}

void DeleteRows(Connection& cn, const QString& type, qlonglong srNo)
{
    DeleteBillRows(cn, {QStringLiteral("tbl_TrnMan"), QStringLiteral("tbl_SalTrn")}, type, srNo);
}

// What every write does first: the amounts in paise, no account on a zero tax, then the check.
bool Prepare(Connection& cn, SaleBill& bill, QString& message)
{
    NormaliseSaleBill(bill);
    message.clear();
    return ValidateSaleBill(cn, bill, message);
}

SaleTax TaxOf(const QVariantMap& row, const char* code, const char* per, const char* amt)
{
    return {row.value(QString::fromLatin1(code)).toLongLong(),
            row.value(QString::fromLatin1(per)).toDouble(),
            row.value(QString::fromLatin1(amt)).toDouble()};
}

// The bill forms' header table on this connection.
RecordEntryOptions HeaderOptions(Connection& cn, const QString& type)
{
    return BillHeaderOptions(QStringLiteral("Sale Entry"), QStringLiteral("tbl_SalMan"), type, &cn);
}

} // namespace

// Money is kept in paise, so the rows of a bill add up exactly.
void NormaliseSaleBill(SaleBill& bill)
{
    for (SaleTax* tax : {&bill.VAT, &bill.VATADD, &bill.SalesTax, &bill.ExciseSED, &bill.ExciseAED,
                         &bill.ExciseNCCD})
        tax->Amt = RoundToPaise(tax->Amt);
    for (double* amount : {&bill.FreightAmt, &bill.DisAmt, &bill.AddLess, &bill.OctroiAmt,
                           &bill.BasicAmt, &bill.InvoiceAmt})
        *amount = RoundToPaise(*amount);
    bill.BVno = bill.BVno.trimmed();
    bill.ClearUnusedTaxes();
}

ColumnValues SaleBillColumns(const SaleBill& bill)
{
    const QVariant removal = bill.RemovalTime.isValid() ? QVariant(bill.RemovalTime) : QVariant();
    const QVariant removalForCR = bill.RemovalTime.isValid()
                                      ? QVariant(bill.RemovalTime.toString(QStringLiteral("h:mm")))
                                      : QVariant();
    auto tax = [](ColumnValues& c, const char* prefix, const SaleTax& t) {
        const QString p = QString::fromLatin1(prefix);
        c << qMakePair(p + QStringLiteral("Code"), QVariant(t.Code))
          << qMakePair(p + QStringLiteral("Per"), QVariant(t.Per))
          << qMakePair(p + QStringLiteral("Amt"), QVariant(t.Amt));
    };
    ColumnValues c;
    c << qMakePair(QStringLiteral("Date"), DateOrNull(bill.Date))
      << qMakePair(QStringLiteral("BVno"), QVariant(bill.BVno.trimmed()))
      << qMakePair(QStringLiteral("AccCode"), QVariant(bill.AccCode))
      << qMakePair(QStringLiteral("AgentCode"), QVariant(bill.AgentCode))
      << qMakePair(QStringLiteral("BookCode"), QVariant(bill.BookCode));
    tax(c, "VAT", bill.VAT);
    tax(c, "VATADD", bill.VATADD);
    tax(c, "ST", bill.SalesTax);
    tax(c, "ExciseSED", bill.ExciseSED);
    tax(c, "ExciseAED", bill.ExciseAED);
    tax(c, "ExciseNCCD", bill.ExciseNCCD);
    c << qMakePair(QStringLiteral("FreightAmt"), QVariant(bill.FreightAmt))
      << qMakePair(QStringLiteral("DisPer"), QVariant(bill.DisPer))
      << qMakePair(QStringLiteral("DisAmt"), QVariant(bill.DisAmt))
      << qMakePair(QStringLiteral("AddLessNarration"), QVariant(bill.AddLessNarration.trimmed()))
      << qMakePair(QStringLiteral("AddLess"), QVariant(bill.AddLess))
      << qMakePair(QStringLiteral("BasicAmt"), QVariant(bill.BasicAmt))
      << qMakePair(QStringLiteral("InvoiceAmt"), QVariant(bill.InvoiceAmt))
      << qMakePair(QStringLiteral("SalePurchaseTaxTypeCode"),
                   QVariant(bill.SalePurchaseTaxTypeCode))
      << qMakePair(QStringLiteral("DiscountOption"), QVariant(bill.DiscountOption))
      << qMakePair(QStringLiteral("AmountInWords"), QVariant(AmountToWords(bill.InvoiceAmt)))
      << qMakePair(QStringLiteral("OrdNo"), QVariant(bill.OrdNo.trimmed()))
      << qMakePair(QStringLiteral("OrdDt"), DateOrNull(bill.OrdDt))
      << qMakePair(QStringLiteral("LRNo"), QVariant(bill.LRNo.trimmed()))
      << qMakePair(QStringLiteral("LRDt"), DateOrNull(bill.LRDt))
      << qMakePair(QStringLiteral("Tpt"), QVariant(bill.Tpt.trimmed()))
      << qMakePair(QStringLiteral("ChlNo"), QVariant(bill.ChlNo.trimmed()))
      << qMakePair(QStringLiteral("ChlDt"), DateOrNull(bill.ChlDt))
      << qMakePair(QStringLiteral("RemovalTime"), removal)
      << qMakePair(QStringLiteral("RemovalTimeForCR"), removalForCR)
      << qMakePair(QStringLiteral("VehicleNo"), QVariant(bill.VehicleNo.trimmed()))
      << qMakePair(QStringLiteral("DueDays"), QVariant(bill.DueDays))
      << qMakePair(QStringLiteral("DeliveryPartyName"), QVariant(bill.DeliveryPartyName.trimmed()))
      << qMakePair(QStringLiteral("DeliveryPartyAdd1"), QVariant(bill.DeliveryPartyAdd1.trimmed()))
      << qMakePair(QStringLiteral("DeliveryPartyAdd2"), QVariant(bill.DeliveryPartyAdd2.trimmed()))
      << qMakePair(QStringLiteral("DeliveryPartyAdd3"), QVariant(bill.DeliveryPartyAdd3.trimmed()))
      << qMakePair(QStringLiteral("GreyYarnSale"), TextOrNull(bill.GreyYarnSale))
      << qMakePair(QStringLiteral("CompanyFolder"), QVariant(CompanyFolder));
    return c;
}

void WriteSaleBillRows(Connection& cn, const SaleBill& bill)
{
    WriteLines(cn, bill);
    WriteLedger(cn, bill);
    ApplyToOrder(cn, bill, +1);
}

void ReleaseSaleBillRows(Connection& cn, const QString& type, qlonglong srNo)
{
    if (const std::optional<SaleBill> stored = LoadSaleBill(cn, type, srNo))
        ApplyToOrder(cn, *stored, -1);
    DeleteRows(cn, type, srNo);
}

bool ValidateSaleBill(Connection& cn, const SaleBill& bill, QString& message)
{
    const qsizetype before = message.size();
    if (OutsideYear(bill.Date))
        Fail(message, "Date (Bill) Out Of Range...");
    if (bill.ChlDt.isValid() && OutsideYear(bill.ChlDt))
        Fail(message, "Date (Challan) Out Of Range...");
    if (bill.LRDt.isValid() && OutsideYear(bill.LRDt))
        Fail(message, "Date (L.R) Out Of Range...");
    if (bill.OrdDt.isValid() && OutsideYear(bill.OrdDt))
        Fail(message, "Date (Order) Out Of Range...");

    const QString billNo = bill.BVno.trimmed();
    if (billNo.isEmpty()) {
        Fail(message, "Bill No. Not Entered...");
    } else {
        // Sale and return sale bills share one series of bill numbers.
        const bool taken =
            bill.SrNo == 0
                ? AnyRow(cn, QStringLiteral("SELECT SrNo FROM tbl_SalMan WHERE BVno = ?"), {billNo})
                : AnyRow(cn,
                         QStringLiteral("SELECT SrNo FROM tbl_SalMan WHERE BVno = ? AND NOT "
                                        "(Type = ? AND SrNo = ?)"),
                         {billNo, bill.Type, bill.SrNo});
        if (taken)
            Fail(message, "This Bill No. Already Exists...");
    }
    if (bill.AccCode == 0)
        Fail(message, "Party Not Entered...");
    if (bill.BookCode == 0)
        Fail(message, "Sale Book Not Entered...");
    if (bill.VAT.Amt != 0 && bill.VAT.Code == 0)
        Fail(message, "VAT Account Not Entered...");
    // Posted like VAT, so it needs its account as VAT does.
    if (bill.VATADD.Amt != 0 && bill.VATADD.Code == 0)
        Fail(message, "Additional VAT Account Not Entered...");
    if (bill.ExciseSED.Amt != 0 && bill.ExciseSED.Code == 0)
        Fail(message, "Excise (SED) Account Not Entered...");
    if (bill.ExciseAED.Amt != 0 && bill.ExciseAED.Code == 0)
        Fail(message, "Excise (AED) Account Not Entered...");
    if (bill.ExciseNCCD.Amt != 0 && bill.ExciseNCCD.Code == 0)
        Fail(message, "Excise (NCCD) Account Not Entered...");
    if (bill.SalesTax.Amt != 0 && bill.SalesTax.Code == 0)
        Fail(message, "Sales-Tax Account Not Entered...");
    if (bill.Lines.empty() || bill.Lines.front().ItemCode == 0)
        Fail(message, "Transactions Not Entered...");
    return message.size() == before;
}

std::optional<SaleBill> LoadSaleBill(Connection& cn, const QString& type, qlonglong srNo)
{
    const auto row = FirstRow(
        cn, QStringLiteral("SELECT * FROM tbl_SalMan WHERE Type = ? AND SrNo = ?"), {type, srNo});
    if (!row)
        return std::nullopt;
    const QVariantMap& r = *row;
    const StoredRow stored{r};

    SaleBill bill;
    bill.Type = type;
    bill.SrNo = srNo;
    bill.Date = stored.Date("Date");
    bill.BVno = stored.Text("BVno");
    bill.AccCode = stored.Code("AccCode");
    bill.AgentCode = stored.Code("AgentCode");
    bill.BookCode = stored.Code("BookCode");
    bill.VAT = TaxOf(r, "VATCode", "VATPer", "VATAmt");
    bill.VATADD = TaxOf(r, "VATADDCode", "VATADDPer", "VATADDAmt");
    bill.SalesTax = TaxOf(r, "STCode", "STPer", "STAmt");
    bill.ExciseSED = TaxOf(r, "ExciseSEDCode", "ExciseSEDPer", "ExciseSEDAmt");
    bill.ExciseAED = TaxOf(r, "ExciseAEDCode", "ExciseAEDPer", "ExciseAEDAmt");
    bill.ExciseNCCD = TaxOf(r, "ExciseNCCDCode", "ExciseNCCDPer", "ExciseNCCDAmt");
    bill.FreightAmt = stored.Number("FreightAmt");
    bill.DisPer = stored.Number("DisPer");
    bill.DisAmt = stored.Number("DisAmt");
    bill.AddLessNarration = stored.Text("AddLessNarration");
    bill.AddLess = stored.Number("AddLess");
    bill.BasicAmt = stored.Number("BasicAmt");
    bill.InvoiceAmt = stored.Number("InvoiceAmt");
    bill.SalePurchaseTaxTypeCode = stored.Code("SalePurchaseTaxTypeCode");
    bill.DiscountOption = int(stored.Code("DiscountOption"));
    bill.OrdNo = stored.Text("OrdNo");
    bill.OrdDt = stored.Date("OrdDt");
    bill.LRNo = stored.Text("LRNo");
    bill.LRDt = stored.Date("LRDt");
    bill.Tpt = stored.Text("Tpt");
    bill.ChlNo = stored.Text("ChlNo");
    bill.ChlDt = stored.Date("ChlDt");
    bill.RemovalTime = QTime::fromString(stored.Text("RemovalTime"), QStringLiteral("hh:mm:ss"));
    bill.VehicleNo = stored.Text("VehicleNo");
    bill.DueDays = int(stored.Code("DueDays"));
    bill.DeliveryPartyName = stored.Text("DeliveryPartyName");
    bill.DeliveryPartyAdd1 = stored.Text("DeliveryPartyAdd1");
    bill.DeliveryPartyAdd2 = stored.Text("DeliveryPartyAdd2");
    bill.DeliveryPartyAdd3 = stored.Text("DeliveryPartyAdd3");
    bill.GreyYarnSale = stored.Text("GreyYarnSale");

    // A line keeps its place even when its item was removed from the master since.
    const bool items = cn.TableExists(QStringLiteral("tbl_ItemMaster"));
    Recordset lines;
    lines.Open(items ? QStringLiteral(
                           "SELECT tbl_SalTrn.*, tbl_ItemMaster.Name AS ItemName FROM tbl_SalTrn "
                           "LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = tbl_SalTrn.ItemCode "
                           "WHERE tbl_SalTrn.Type = ? AND tbl_SalTrn.SrNo = ? "
                           "ORDER BY tbl_SalTrn.RowNo")
                     : QStringLiteral("SELECT tbl_SalTrn.*, '' AS ItemName FROM tbl_SalTrn WHERE "
                                      "Type = ? AND SrNo = ? ORDER BY RowNo"),
               cn, {type, srNo});
    for (; !lines.Eof(); lines.MoveNext()) {
        SaleLine line;
        line.ItemCode = lines.Fields(QStringLiteral("ItemCode")).toLongLong();
        line.ItemName = lines.Fields(QStringLiteral("ItemName")).toString();
        line.Description = lines.Fields(QStringLiteral("Description")).toString();
        line.Pieces = lines.Fields(QStringLiteral("Pieces")).toDouble();
        line.Quantity = lines.Fields(QStringLiteral("Quantity")).toDouble();
        line.Rate = lines.Fields(QStringLiteral("Rate")).toDouble();
        line.Amount = lines.Fields(QStringLiteral("Amount")).toDouble();
        line.ItemDiscount = lines.Fields(QStringLiteral("ItemDiscount")).toDouble();
        line.TakasWt = lines.Fields(QStringLiteral("TakasWt")).toDouble();
        bill.Lines.push_back(line);
    }
    return bill;
}

bool SaveSaleBill(Connection& cn, SaleBill& bill, QString& message)
{
    Transaction transaction(cn);
    SaleBill draft = bill;
    draft.SrNo = 0;
    if (!Prepare(cn, draft, message))
        return false;
    const RecordEntryOptions options = HeaderOptions(cn, draft.Type);
    const RecordEntryTable header(options);
    draft.SrNo = header.NextKey().toLongLong();
    header.Insert(draft.SrNo, SaleBillColumns(draft));
    WriteSaleBillRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

bool UpdateSaleBill(Connection& cn, SaleBill& bill, QString& message)
{
    Transaction transaction(cn);
    SaleBill draft = bill;
    if (!Prepare(cn, draft, message))
        return false;
    // The header row is changed in place, as the form changes it: what only other entries write
    // on it (the cleared mark) stays.
    const RecordEntryOptions options = HeaderOptions(cn, draft.Type);
    ReleaseSaleBillRows(cn, draft.Type, draft.SrNo);
    if (RecordEntryTable(options).Update(draft.SrNo, SaleBillColumns(draft)) == 0) {
        transaction.Rollback();
        message = BillGoneMessage() + MsgLineBreak;
        return false;
    }
    WriteSaleBillRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

void DeleteSaleBill(Connection& cn, const QString& type, qlonglong srNo)
{
    Transaction transaction(cn);
    ReleaseSaleBillRows(cn, type, srNo);
    RecordEntryTable(HeaderOptions(cn, type)).Delete(srNo);
    DeleteBillSettlements(cn, type, srNo);
    transaction.Commit();
}
