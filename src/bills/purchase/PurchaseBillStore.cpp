#include "bills/purchase/PurchaseBillStore.h"

#include "bills/common/BillStoreWrites.h"
#include "bills/purchase/PurchaseLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"

namespace {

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

} // namespace

const BillStoreOf<PurchaseBill>& PurchaseStore()
{
    static const BillStoreOf<PurchaseBill> store{
        .Title = QStringLiteral("Purchase Entry"),
        .Header = QStringLiteral("tbl_PurMan"),
        .Normalise = [](PurchaseBill& bill) { bill.Normalise(); },
        .Validate = ValidatePurchaseBill,
        .Load = LoadPurchaseBill,
        .Columns = PurchaseBillColumns,
        .WriteRows = WritePurchaseBillRows,
        .ReleaseRows = ReleasePurchaseBillRows};
    return store;
}

ColumnValues PurchaseBillColumns(const PurchaseBill& bill)
{
    ColumnValues c;
    AddPartyColumns(c, bill);
    c << qMakePair(QStringLiteral("InvDocumentTypeCode"), QVariant(bill.InvDocumentTypeCode));
    AddTaxColumns(c, "TDS", bill.TDS);
    AddTaxColumns(c, "VAT", bill.VAT);
    AddTaxColumns(c, "VATADD", bill.VATADD);
    c << qMakePair(QStringLiteral("FreightAmt"), QVariant(bill.FreightAmt))
      << qMakePair(QStringLiteral("DisAmt"), QVariant(bill.DisAmt))
      << qMakePair(QStringLiteral("BasicAmt"), QVariant(bill.BasicAmt))
      << qMakePair(QStringLiteral("InvoiceAmt"), QVariant(bill.InvoiceAmt))
      // This form has no discount basis of its own: the discount is typed as an amount.
      << qMakePair(QStringLiteral("DiscountOption"), QVariant(1));
    AddDespatchColumns(c, bill);
    c << qMakePair(QStringLiteral("DueDays"), QVariant(bill.DueDays));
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
    DeleteBillRows(cn, {QStringLiteral("tbl_TrnMan"), QStringLiteral("tbl_PurTrn")}, type, srNo);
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
    const StoredRow stored{*row};

    PurchaseBill bill;
    bill.Type = type;
    bill.SrNo = srNo;
    ReadBillHeader(stored, bill);
    bill.InvDocumentTypeCode = stored.Code("InvDocumentTypeCode");
    bill.TDS = stored.Tax("TDS");

    ReadBillLines(cn, QStringLiteral("tbl_PurTrn"), type, srNo, [&bill](Recordset& lines) {
        PurchaseLine line;
        ReadLineFields(lines, line);
        bill.Lines.push_back(line);
    });
    return bill;
}

bool SavePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    return PurchaseStore().Save(cn, bill, message);
}

bool UpdatePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    return PurchaseStore().Update(cn, bill, message);
}

void DeletePurchaseBill(Connection& cn, const QString& type, qlonglong srNo)
{
    PurchaseStore().Delete(cn, type, srNo);
}

template struct BillStoreOf<PurchaseBill>;
