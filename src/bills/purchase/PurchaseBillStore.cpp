#include "bills/purchase/PurchaseBillStore.h"

#include "bills/purchase/PurchaseLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordEntryTable.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"

namespace {

const QString kHeader = QStringLiteral("tbl_PurMan");

const QString kInsertLine = QStringLiteral(
    "INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, Quantity, Rate, "
    "Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

void Fail(QString& message, const char* text)
{
    AppendFailure(message, QString::fromLatin1(text));
}

// The supplier's bill number is unique per supplier over purchase, general purchase and return
// purchase alike.
bool BillNoTaken(Connection& cn, const PurchaseBill& bill)
{
    if (bill.SrNo == 0)
        return AnyRow(cn,
                      QStringLiteral("SELECT SrNo FROM tbl_PurMan WHERE AccCode = ? AND BVno = ?"),
                      {bill.AccCode, bill.BVno});
    return AnyRow(cn,
                  QStringLiteral("SELECT SrNo FROM tbl_PurMan WHERE AccCode = ? AND BVno = ? AND "
                                 "NOT (Type = ? AND SrNo = ?)"),
                  {bill.AccCode, bill.BVno, bill.Type, bill.SrNo});
}

void DeleteRows(Connection& cn, const QString& type, qlonglong srNo)
{
    DeleteBillRows(cn, {QStringLiteral("tbl_TrnMan"), QStringLiteral("tbl_PurTrn")}, type, srNo);
}

bool Prepare(Connection& cn, PurchaseBill& bill, QString& message)
{
    bill.Normalise();
    message.clear();
    return ValidatePurchaseBill(cn, bill, message);
}

BillTax TaxOf(const QVariantMap& row, const char* prefix)
{
    const QString p = QString::fromLatin1(prefix);
    return {row.value(p + QStringLiteral("Code")).toLongLong(),
            row.value(p + QStringLiteral("Per")).toDouble(),
            row.value(p + QStringLiteral("Amt")).toDouble()};
}

// The bill forms' header table on this connection.
RecordEntryOptions HeaderOptions(Connection& cn, const QString& type)
{
    return BillHeaderOptions(QStringLiteral("Purchase Entry"), kHeader, type, &cn);
}

} // namespace

ColumnValues PurchaseBillColumns(const PurchaseBill& bill)
{
    auto tax = [](ColumnValues& c, const char* prefix, const BillTax& t) {
        const QString p = QString::fromLatin1(prefix);
        c << qMakePair(p + QStringLiteral("Code"), QVariant(t.Code))
          << qMakePair(p + QStringLiteral("Per"), QVariant(t.Per))
          << qMakePair(p + QStringLiteral("Amt"), QVariant(t.Amt));
    };
    ColumnValues c;
    c << qMakePair(QStringLiteral("Date"), DateOrNull(bill.Date))
      << qMakePair(QStringLiteral("BVno"), QVariant(bill.BVno.trimmed()))
      << qMakePair(QStringLiteral("InvDocumentTypeCode"), QVariant(bill.InvDocumentTypeCode))
      << qMakePair(QStringLiteral("AccCode"), QVariant(bill.AccCode))
      << qMakePair(QStringLiteral("AgentCode"), QVariant(bill.AgentCode))
      << qMakePair(QStringLiteral("BookCode"), QVariant(bill.BookCode));
    tax(c, "TDS", bill.TDS);
    tax(c, "VAT", bill.VAT);
    tax(c, "VATADD", bill.VATADD);
    c << qMakePair(QStringLiteral("FreightAmt"), QVariant(bill.FreightAmt))
      << qMakePair(QStringLiteral("DisAmt"), QVariant(bill.DisAmt))
      << qMakePair(QStringLiteral("BasicAmt"), QVariant(bill.BasicAmt))
      << qMakePair(QStringLiteral("InvoiceAmt"), QVariant(bill.InvoiceAmt))
      // This form has no discount basis of its own: the discount is typed as an amount.
      << qMakePair(QStringLiteral("DiscountOption"), QVariant(1))
      << qMakePair(QStringLiteral("OrdNo"), QVariant(bill.OrdNo.trimmed()))
      << qMakePair(QStringLiteral("OrdDt"), DateOrNull(bill.OrdDt))
      << qMakePair(QStringLiteral("LRNo"), QVariant(bill.LRNo.trimmed()))
      << qMakePair(QStringLiteral("LRDt"), DateOrNull(bill.LRDt))
      << qMakePair(QStringLiteral("Tpt"), QVariant(bill.Tpt.trimmed()))
      << qMakePair(QStringLiteral("ChlNo"), QVariant(bill.ChlNo.trimmed()))
      << qMakePair(QStringLiteral("ChlDt"), DateOrNull(bill.ChlDt))
      << qMakePair(QStringLiteral("DueDays"), QVariant(bill.DueDays));
    return c;
}

void WritePurchaseBillRows(Connection& cn, const PurchaseBill& bill)
{
    int rowNo = 0;
    for (const PurchaseLine& line : bill.Lines)
        cn.Execute(kInsertLine,
                   {bill.SrNo, bill.Type, ++rowNo, line.ItemCode, line.Description.trimmed(),
                    line.Pieces, line.Quantity, line.Rate, line.Amount});
    WriteBillLedger(cn, bill.Type, bill.SrNo, bill.Date, PurchaseLedgerRows(bill));
}

void ReleasePurchaseBillRows(Connection& cn, const QString& type, qlonglong srNo)
{
    DeleteRows(cn, type, srNo);
}

// The challan and order date pickers are hidden on the purchase forms and follow the bill date, so
// they are not checked: a date the user can neither see nor change never refuses a bill.
bool ValidatePurchaseBill(Connection& cn, const PurchaseBill& bill, QString& message)
{
    const qsizetype before = message.size();
    if (OutsideYear(bill.Date))
        Fail(message, "Date (Bill) Out Of Range...");
    if (bill.LRDt.isValid() && OutsideYear(bill.LRDt))
        Fail(message, "Date (L.R) Out Of Range...");
    if (bill.BVno.trimmed().isEmpty())
        Fail(message, "Bill No. Not Entered...");
    else if (bill.AccCode != 0 && BillNoTaken(cn, bill))
        Fail(message, "This Bill No. Already Exists For This Party...");
    if (bill.InvDocumentTypeCode == 0)
        Fail(message, "Document Type Not Entered...");
    if (bill.AccCode == 0)
        Fail(message, "Party Not Entered...");
    if (bill.BookCode == 0)
        Fail(message, "Purchase Book Not Entered...");
    if (bill.VAT.Amt != 0 && bill.VAT.Code == 0)
        Fail(message, "VAT Account Not Entered...");
    if (bill.VATADD.Amt != 0 && bill.VATADD.Code == 0)
        Fail(message, "VAT Account Not Entered...");
    if (bill.TDS.Amt != 0 && bill.TDS.Code == 0)
        Fail(message, "TDS Account Not Entered...");
    if (bill.Lines.empty() || bill.Lines.front().ItemCode == 0)
        Fail(message, "Transactions Not Entered...");
    return message.size() == before;
}

std::optional<PurchaseBill> LoadPurchaseBill(Connection& cn, const QString& type, qlonglong srNo)
{
    const auto row = FirstRow(
        cn, QStringLiteral("SELECT * FROM tbl_PurMan WHERE Type = ? AND SrNo = ?"), {type, srNo});
    if (!row)
        return std::nullopt;
    const QVariantMap& r = *row;
    const StoredRow stored{r};

    PurchaseBill bill;
    bill.Type = type;
    bill.SrNo = srNo;
    bill.Date = stored.Date("Date");
    bill.BVno = stored.Text("BVno");
    bill.InvDocumentTypeCode = stored.Code("InvDocumentTypeCode");
    bill.AccCode = stored.Code("AccCode");
    bill.AgentCode = stored.Code("AgentCode");
    bill.BookCode = stored.Code("BookCode");
    bill.TDS = TaxOf(r, "TDS");
    bill.VAT = TaxOf(r, "VAT");
    bill.VATADD = TaxOf(r, "VATADD");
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

    // A line keeps its place even when its item was removed from the master since.
    const bool items = cn.TableExists(QStringLiteral("tbl_ItemMaster"));
    Recordset lines;
    lines.Open(items ? QStringLiteral(
                           "SELECT tbl_PurTrn.*, tbl_ItemMaster.Name AS ItemName FROM tbl_PurTrn "
                           "LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = tbl_PurTrn.ItemCode "
                           "WHERE tbl_PurTrn.Type = ? AND tbl_PurTrn.SrNo = ? "
                           "ORDER BY tbl_PurTrn.RowNo")
                     : QStringLiteral("SELECT tbl_PurTrn.*, '' AS ItemName FROM tbl_PurTrn WHERE "
                                      "Type = ? AND SrNo = ? ORDER BY RowNo"),
               cn, {type, srNo});
    for (; !lines.Eof(); lines.MoveNext()) {
        PurchaseLine line;
        line.ItemCode = lines.Fields(QStringLiteral("ItemCode")).toLongLong();
        line.ItemName = lines.Fields(QStringLiteral("ItemName")).toString();
        line.Description = lines.Fields(QStringLiteral("Description")).toString();
        line.Pieces = lines.Fields(QStringLiteral("Pieces")).toDouble();
        line.Quantity = lines.Fields(QStringLiteral("Quantity")).toDouble();
        line.Rate = lines.Fields(QStringLiteral("Rate")).toDouble();
        line.Amount = lines.Fields(QStringLiteral("Amount")).toDouble();
        bill.Lines.push_back(line);
    }
    return bill;
}

bool SavePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    Transaction transaction(cn);
    PurchaseBill draft = bill;
    draft.SrNo = 0;
    if (!Prepare(cn, draft, message))
        return false;
    const RecordEntryOptions options = HeaderOptions(cn, draft.Type);
    const RecordEntryTable header(options);
    draft.SrNo = header.NextKey().toLongLong();
    header.Insert(draft.SrNo, PurchaseBillColumns(draft));
    WritePurchaseBillRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

bool UpdatePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    Transaction transaction(cn);
    PurchaseBill draft = bill;
    if (!Prepare(cn, draft, message))
        return false;
    // The header row is changed in place, as the form changes it: what only other entries write
    // on it (the cleared mark) stays.
    const RecordEntryOptions options = HeaderOptions(cn, draft.Type);
    ReleasePurchaseBillRows(cn, draft.Type, draft.SrNo);
    if (RecordEntryTable(options).Update(draft.SrNo, PurchaseBillColumns(draft)) == 0) {
        transaction.Rollback();
        message = BillGoneMessage() + MsgLineBreak;
        return false;
    }
    WritePurchaseBillRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

void DeletePurchaseBill(Connection& cn, const QString& type, qlonglong srNo)
{
    Transaction transaction(cn);
    ReleasePurchaseBillRows(cn, type, srNo);
    RecordEntryTable(HeaderOptions(cn, type)).Delete(srNo);
    DeleteBillSettlements(cn, type, srNo);
    transaction.Commit();
}
