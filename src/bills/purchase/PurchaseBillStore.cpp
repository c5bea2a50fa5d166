/*
 * Checks, writes, loads and deletes purchase bills, each identified by its type and serial number
 * together. PurchaseBills() plugs the functions here into the shared bill store, and the save,
 * update and delete functions at the end merely forward to it. Writing and releasing are mirror
 * images: what WritePurchaseBillRows adds, down to the quantity on the quoted order,
 * ReleasePurchaseBillRows has to take back, so a change to one needs its counterpart in the other.
 * Whether a stored bill is a weaving bill is not read from the header but recognised from its
 * lines.
 */
#include "bills/purchase/PurchaseBillStore.h"

#include "bills/common/BillStore.h"
#include "bills/common/BillStoreWrites.h"
#include "bills/purchase/PurchaseCartons.h"
#include "bills/purchase/PurchaseLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

namespace {

const QString kInsertLine = QStringLiteral(
    "INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, Quantity, Rate, "
    "Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
// The first nine columns match kInsertLine in number and order, so WritePurchaseBillRows can build
// one list of values and just append the nine carton values.
const QString kInsertCarton = QStringLiteral(
    "INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, Quantity, Rate, "
    "Amount, YarnBase, Denier, LotNo, Grade, SorZ, CartonNo, Cheese, GrossWt, TareWt) VALUES (?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

void Fail(QString& message, const char* text)
{
    AppendFailure(message, QString::fromLatin1(text));
}

// The supplier's bill number is unique per supplier over purchase, general purchase and return
// purchase alike.
bool BillNoTaken(Connection& cn, const PurchaseBill& bill)
{
    // Serial number 0 marks a bill not stored yet, so there is no row of its own to leave out.
    if (bill.SrNo == 0)
        return AnyRow(cn,
                      QStringLiteral("SELECT SrNo FROM tbl_PurMan WHERE AccCode = ? AND BVno = ?"),
                      {bill.AccCode, bill.BVno});
    // Type and serial number are excluded as a pair because a serial number can occur under
    // several types: for "PUR" 7 only that bill is skipped, while "GPR" 7 with the same supplier
    // and number still counts as taken.
    return AnyRow(cn,
                  QStringLiteral("SELECT SrNo FROM tbl_PurMan WHERE AccCode = ? AND BVno = ? AND "
                                 "NOT (Type = ? AND SrNo = ?)"),
                  {bill.AccCode, bill.BVno, bill.Type, bill.SrNo});
}

} // namespace

const BillStoreOf<PurchaseBill>& PurchaseBills()
{
    // Built on the first call, so it does not depend on the order in which files initialise their
    // statics. Designated initialisers have to keep the order in which the struct declares its
    // members.
    static const BillStoreOf<PurchaseBill> store{
        .Title = QStringLiteral("Purchase Entry"),
        .Header = QStringLiteral("tbl_PurMan"),
        .Normalise = [](PurchaseBill& bill) { bill.Normalise(); },
        .Validate = ValidatePurchaseBill,
        .Load = LoadPurchaseBill,
        .Columns = PurchaseBillColumns,
        .WriteRows = WritePurchaseBillRows,
        .ReleaseRows = ReleasePurchaseBillRows,
        .DeleteRefusal = PurchaseCartonDeleteRefusal,
        .Lines = QStringLiteral("tbl_PurTrn")};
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
    // VATBaseAmt is worked out here because the bill has no field for it. With basic 1000,
    // discount 50 and freight 20, a weaving bill stores 970 when VatCountWithFreight is "YES" and
    // 950 otherwise; a general bill stores 1000.
    c << qMakePair(QStringLiteral("FreightAmt"), QVariant(bill.FreightAmt))
      << qMakePair(QStringLiteral("DisAmt"), QVariant(bill.DisAmt))
      << qMakePair(QStringLiteral("BasicAmt"), QVariant(bill.BasicAmt))
      << qMakePair(QStringLiteral("VATBaseAmt"),
                   QVariant(PurchaseBillVatBase(bill, VatCountWithFreight == QLatin1String("YES"))))
      << qMakePair(QStringLiteral("InvoiceAmt"), QVariant(bill.InvoiceAmt))
      // The general form has no discount basis of its own: the discount is typed as an amount.
      << qMakePair(QStringLiteral("DiscountOption"),
                   QVariant(bill.Cartons ? bill.DiscountOption : 1));
    AddDespatchColumns(c, bill);
    c << qMakePair(QStringLiteral("DueDays"), QVariant(bill.DueDays));
    if (bill.Cartons) {
        AddTaxColumns(c, "Exc", bill.Excise);
        AddTaxColumns(c, "ExciseSED", bill.ExciseSED);
        // These two duties have no account, so only rate and amount are written instead of going
        // through AddTaxColumns.
        c << qMakePair(QStringLiteral("ExciseAEDPer"), QVariant(bill.ExciseAED.Per))
          << qMakePair(QStringLiteral("ExciseAEDAmt"), QVariant(bill.ExciseAED.Amt))
          << qMakePair(QStringLiteral("ExciseNCCDPer"), QVariant(bill.ExciseNCCD.Per))
          << qMakePair(QStringLiteral("ExciseNCCDAmt"), QVariant(bill.ExciseNCCD.Amt))
          << qMakePair(QStringLiteral("OctroiPer"), QVariant(bill.OctroiPer))
          << qMakePair(QStringLiteral("OctroiAmt"), QVariant(bill.OctroiAmt))
          << qMakePair(QStringLiteral("SalePurchaseTaxTypeCode"),
                       QVariant(bill.SalePurchaseTaxTypeCode));
    }
    return c;
}

void WritePurchaseBillRows(Connection& cn, const PurchaseBill& bill)
{
    // Rows are numbered from 1 in grid order. The bill must have its serial number by now, since
    // the lines and the ledger rows are stored under it.
    int rowNo = 0;
    for (const PurchaseLine& line : bill.Lines) {
        QVariantList values{
            bill.SrNo,   bill.Type,     ++rowNo,   line.ItemCode, line.Description.trimmed(),
            line.Pieces, line.Quantity, line.Rate, line.Amount};
        // The same flag picks the statement below, so the number of values fits its placeholders:
        // 18 for a carton, 9 for a plain line.
        if (bill.Cartons)
            values << line.YarnBase.trimmed() << line.Denier.trimmed() << line.LotNo.trimmed()
                   << line.Grade.trimmed() << line.SorZ.trimmed() << line.CartonNo.trimmed()
                   << line.Cheese << line.GrossWt << line.TareWt;
        cn.Execute(bill.Cartons ? kInsertCarton : kInsertLine, values);
    }
    WriteBillLedger(cn, bill.Type, bill.SrNo, bill.Date, PurchaseLedgerRows(bill));
    // A weaving bill's yarn counts towards the order it quotes.
    if (bill.Cartons)
        AddToOrderQuantity(cn, bill.OrdNo, PurchaseNetWeight(bill));
}

void ReleasePurchaseBillRows(Connection& cn, const QString& type, qlonglong srNo)
{
    // This has to run before the rows are deleted, because both the net weight and the weaving
    // flag come from the stored lines. It also uses the stored order number: cartons of 24.5 and
    // 25.25 that added 49.75 to an order are taken off that same order, even if the bill on screen
    // now quotes another.
    if (const std::optional<PurchaseBill> stored = LoadPurchaseBill(cn, type, srNo);
        stored && stored->Cartons)
        AddToOrderQuantity(cn, stored->OrdNo, -PurchaseNetWeight(*stored));
    // The header row in tbl_PurMan is not among the tables cleared here.
    DeleteBillRows(cn, {QStringLiteral("tbl_TrnMan"), QStringLiteral("tbl_PurTrn")}, type, srNo);
}

// The challan and order date pickers are hidden on the purchase forms and follow the bill date, so
// they are not checked: a date the user can neither see nor change never refuses a bill.
//
// A weaving bill's lines are checked first, cartons included; a bill with bad lines is not checked
// further. Its hidden challan and order dates follow the bill date and are checked with it.
bool ValidatePurchaseBill(Connection& cn, const PurchaseBill& bill, QString& message)
{
    // The message may already hold text from the caller, so the verdict at the end compares
    // lengths instead of testing for an empty message.
    const qsizetype before = message.size();
    if (bill.Cartons && !ValidatePurchaseCartons(cn, bill, message))
        return false;
    if (OutsideYear(bill.Date))
        Fail(message, "Date (Bill) Out Of Range...");
    if (bill.Cartons && bill.ChlDt.isValid() && OutsideYear(bill.ChlDt))
        Fail(message, "Date (Challan) Out Of Range...");
    // A bill without an L.R. date passes; only a date that was given must lie within the year.
    if (bill.LRDt.isValid() && OutsideYear(bill.LRDt))
        Fail(message, "Date (L.R) Out Of Range...");
    if (bill.Cartons && bill.OrdDt.isValid() && OutsideYear(bill.OrdDt))
        Fail(message, "Date (Order) Out Of Range...");
    // Duplicates are looked for only when both number and party are known, as the number is unique
    // per supplier. A missing party gets its own message below.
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
    // From here on, a tax with an amount needs an account, while a zero amount needs none. AED and
    // NCCD are absent because they carry no account.
    if (bill.Excise.Amt != 0 && bill.Excise.Code == 0)
        Fail(message, "Excise (BED) Account Not Entered...");
    if (bill.ExciseSED.Amt != 0 && bill.ExciseSED.Code == 0)
        Fail(message, "Excise (SED) Account Not Entered...");
    if (bill.VAT.Amt != 0 && bill.VAT.Code == 0)
        Fail(message, "VAT Account Not Entered...");
    if (bill.VATADD.Amt != 0 && bill.VATADD.Code == 0)
        Fail(message, "VAT Account Not Entered...");
    if (bill.TDS.Amt != 0 && bill.TDS.Code == 0)
        Fail(message, "TDS Account Not Entered...");
    // The first line decides: an empty grid, or one whose first line has no item, counts as having
    // no transactions.
    if (bill.Lines.empty() || bill.Lines.front().ItemCode == 0)
        Fail(message, "Transactions Not Entered...");
    return message.size() == before;
}

std::optional<PurchaseBill> LoadPurchaseBill(Connection& cn, const QString& type, qlonglong srNo)
{
    const auto row = FirstRow(
        cn, QStringLiteral("SELECT * FROM tbl_PurMan WHERE Type = ? AND SrNo = ?"), {type, srNo});
    // An empty result tells the caller that no such bill exists, which is different from a bill
    // without lines.
    if (!row)
        return std::nullopt;
    const StoredRow stored{*row};

    PurchaseBill bill;
    bill.Type = type;
    bill.SrNo = srNo;
    ReadBillHeader(stored, bill);
    bill.InvDocumentTypeCode = stored.Code("InvDocumentTypeCode");
    bill.TDS = stored.Tax("TDS");
    // The weaving fields are read for every bill, because its kind is known only once the lines
    // below have been read.
    bill.Excise = stored.Tax("Exc");
    bill.ExciseSED = stored.Tax("ExciseSED");
    // The leading 0 is the account code, for which these two duties have no column.
    bill.ExciseAED = BillTax{0, stored.Number("ExciseAEDPer"), stored.Number("ExciseAEDAmt")};
    bill.ExciseNCCD = BillTax{0, stored.Number("ExciseNCCDPer"), stored.Number("ExciseNCCDAmt")};
    bill.OctroiPer = stored.Number("OctroiPer");
    bill.OctroiAmt = stored.Number("OctroiAmt");
    bill.SalePurchaseTaxTypeCode = stored.Code("SalePurchaseTaxTypeCode");
    bill.DiscountOption = int(stored.Code("DiscountOption"));

    auto text = [](Recordset& rs, const char* column) {
        return rs.Fields(QString::fromLatin1(column)).toString();
    };
    auto number = [](Recordset& rs, const char* column) {
        return rs.Fields(QString::fromLatin1(column)).toDouble();
    };
    // Cartons starts out false and turns true at the first line with a carton number; later lines
    // cannot switch it back. A bill without lines therefore loads as a general bill.
    ReadBillLines(cn, QStringLiteral("tbl_PurTrn"), type, srNo, [&](Recordset& lines) {
        PurchaseLine line;
        ReadLineFields(lines, line);
        line.YarnBase = text(lines, "YarnBase");
        line.Denier = text(lines, "Denier");
        line.LotNo = text(lines, "LotNo");
        line.Grade = text(lines, "Grade");
        line.SorZ = text(lines, "SorZ");
        line.CartonNo = text(lines, "CartonNo");
        line.Cheese = number(lines, "Cheese");
        line.GrossWt = number(lines, "GrossWt");
        line.TareWt = number(lines, "TareWt");
        // Every line of a weaving bill has its carton; a general bill's lines have none.
        bill.Cartons = bill.Cartons || !line.CartonNo.isEmpty();
        bill.Lines.push_back(line);
    });
    return bill;
}

bool SavePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    return PurchaseBills().Save(cn, bill, message);
}

bool UpdatePurchaseBill(Connection& cn, PurchaseBill& bill, QString& message)
{
    return PurchaseBills().Update(cn, bill, message);
}

bool DeletePurchaseBill(Connection& cn, const QString& type, qlonglong srNo, QString& message)
{
    return PurchaseBills().Delete(cn, type, srNo, message);
}

// For callers that do not show the reason: a refusal is dropped here, so use the overload with a
// message wherever the user has to be told.
void DeletePurchaseBill(Connection& cn, const QString& type, qlonglong srNo)
{
    QString refusal;
    DeletePurchaseBill(cn, type, srNo, refusal);
}

// Instantiates the store's member functions for purchase bills in this file, giving other files
// one compiled copy to link against.
template struct BillStoreOf<PurchaseBill>;
