/*
 * Supplies the sale-specific steps that the shared BillStoreOf skeleton calls through the table in
 * SaleBills; saving, updating and deleting only hand over to that skeleton. A bill is normalised
 * before it is checked and written, and its header goes in before WriteSaleBillRows adds the
 * lines, the ledger rows and the order quantity. ReleaseSaleBillRows undoes those three for the
 * stored bill. It has to run before the header is rewritten or removed, because it reads that
 * header to find the order.
 */
#include "bills/sale/SaleBillStore.h"

#include "bills/common/BillStoreWrites.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/modAmountInWordsNew.h"

namespace {

// WriteLines fills the placeholders by position, so a column added here needs its value at the
// same place in that list.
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

// Adds the bill's pieces to (or, with sign -1, takes them back from) the order it quotes.
void ApplyToOrder(Connection& cn, const SaleBill& bill, int sign)
{
    // A bill of 12 pieces passes 12 on a write and -12 on a release, so an edit from 12 to 15
    // pieces leaves the order 3 higher. Both directions use PiecesTotal, so they round alike.
    AddToOrderQuantity(cn, bill.OrdNo, double(sign * bill.PiecesTotal()));
}

} // namespace

const BillStoreOf<SaleBill>& SaleBills()
{
    static const BillStoreOf<SaleBill> store{.Title = QStringLiteral("Sale Entry"),
                                             .Header = QStringLiteral("tbl_SalMan"),
                                             .Normalise = NormaliseSaleBill,
                                             .Validate = ValidateSaleBill,
                                             .Load = LoadSaleBill,
                                             .Columns = SaleBillColumns,
                                             .WriteRows = WriteSaleBillRows,
                                             .ReleaseRows = ReleaseSaleBillRows,
                                             .Lines = QStringLiteral("tbl_SalTrn")};
    return store;
}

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
    // Runs after the rounding, so an amount that rounds to nothing, such as 0.004, counts as
    // unused and loses its account and rate too.
    bill.ClearUnusedTaxes();
}

ColumnValues SaleBillColumns(const SaleBill& bill)
{
    // Without a valid time both columns are null. Otherwise one takes the time itself and the
    // other a text with no leading zero on the hour: 09:05 gives "9:05".
    const QVariant removal = bill.RemovalTime.isValid() ? QVariant(bill.RemovalTime) : QVariant();
    const QVariant removalForCR = bill.RemovalTime.isValid()
                                      ? QVariant(bill.RemovalTime.toString(QStringLiteral("h:mm")))
                                      : QVariant();
    ColumnValues c;
    AddPartyColumns(c, bill);
    AddTaxColumns(c, "VAT", bill.VAT);
    AddTaxColumns(c, "VATADD", bill.VATADD);
    AddTaxColumns(c, "ST", bill.SalesTax);
    AddTaxColumns(c, "ExciseSED", bill.ExciseSED);
    AddTaxColumns(c, "ExciseAED", bill.ExciseAED);
    AddTaxColumns(c, "ExciseNCCD", bill.ExciseNCCD);
    // The VAT base and the amount in words are worked out at the moment of writing, from the bill
    // and the company's current switches, so a rewrite brings them into line with the amounts
    // beside them.
    c << qMakePair(QStringLiteral("FreightAmt"), QVariant(bill.FreightAmt))
      << qMakePair(QStringLiteral("DisPer"), QVariant(bill.DisPer))
      << qMakePair(QStringLiteral("DisAmt"), QVariant(bill.DisAmt))
      << qMakePair(QStringLiteral("AddLessNarration"), QVariant(bill.AddLessNarration.trimmed()))
      << qMakePair(QStringLiteral("AddLess"), QVariant(bill.AddLess))
      << qMakePair(QStringLiteral("BasicAmt"), QVariant(bill.BasicAmt))
      << qMakePair(QStringLiteral("VATBaseAmt"),
                   QVariant(SaleVatBase(bill, SaleSettings::FromCompany())))
      << qMakePair(QStringLiteral("InvoiceAmt"), QVariant(bill.InvoiceAmt))
      << qMakePair(QStringLiteral("SalePurchaseTaxTypeCode"),
                   QVariant(bill.SalePurchaseTaxTypeCode))
      << qMakePair(QStringLiteral("DiscountOption"), QVariant(bill.DiscountOption))
      << qMakePair(QStringLiteral("AmountInWords"), QVariant(AmountToWords(bill.InvoiceAmt)));
    AddDespatchColumns(c, bill);
    c << qMakePair(QStringLiteral("RemovalTime"), removal)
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
    // Type and SrNo must be final by now, as the lines and ledger rows are stored under them. The
    // order's quantity is added to, not set, so a second call without ReleaseSaleBillRows in
    // between would count the pieces twice.
    WriteLines(cn, bill);
    WriteBillLedger(cn, bill.Type, bill.SrNo, bill.Date, SaleLedgerRows(bill));
    ApplyToOrder(cn, bill, +1);
}

void ReleaseSaleBillRows(Connection& cn, const QString& type, qlonglong srNo)
{
    // The pieces and the order number come from the stored bill, not from the edited one, since
    // the user may have changed either. The load has to precede the delete: the pieces are summed
    // from the very lines that are removed below.
    if (const std::optional<SaleBill> stored = LoadSaleBill(cn, type, srNo))
        ApplyToOrder(cn, *stored, -1);
    DeleteBillRows(cn, {QStringLiteral("tbl_TrnMan"), QStringLiteral("tbl_SalTrn")}, type, srNo);
}

bool ValidateSaleBill(Connection& cn, const SaleBill& bill, QString& message)
{
    // The caller's message may already hold text, so success means that it has not grown, not that
    // it is empty. The checks carry on after a failure, so one attempt can report several faults.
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
        // For a stored bill the query leaves out only the row matching both Type and SrNo, because
        // the two types number their bills separately: SAL 5 is still compared with RSL 5.
        if (taken)
            Fail(message, "This Bill No. Already Exists...");
    }
    if (bill.AccCode == 0)
        Fail(message, "Party Not Entered...");
    if (bill.BookCode == 0)
        Fail(message, "Sale Book Not Entered...");
    // An account is required only with an amount other than 0, since SaleLedgerRows posts a row to
    // that account for just those taxes.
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
    // The empty test comes first because front() on an empty vector is undefined.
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
    const StoredRow stored{*row};

    SaleBill bill;
    bill.Type = type;
    bill.SrNo = srNo;
    // Fills the fields a sale bill shares with other bills; the sale's own are read below. A new
    // stored field needs a line here as well as in SaleBillColumns, or loading and saving a bill
    // would lose it.
    ReadBillHeader(stored, bill);
    bill.SalesTax = stored.Tax("ST");
    bill.ExciseSED = stored.Tax("ExciseSED");
    bill.ExciseAED = stored.Tax("ExciseAED");
    bill.ExciseNCCD = stored.Tax("ExciseNCCD");
    bill.DisPer = stored.Number("DisPer");
    bill.AddLessNarration = stored.Text("AddLessNarration");
    bill.AddLess = stored.Number("AddLess");
    bill.SalePurchaseTaxTypeCode = stored.Code("SalePurchaseTaxTypeCode");
    bill.DiscountOption = int(stored.Code("DiscountOption"));
    // Text that does not read as hh:mm:ss, an empty one included, gives an invalid QTime, which
    // stands for no removal time.
    bill.RemovalTime = QTime::fromString(stored.Text("RemovalTime"), QStringLiteral("hh:mm:ss"));
    bill.VehicleNo = stored.Text("VehicleNo");
    bill.DeliveryPartyName = stored.Text("DeliveryPartyName");
    bill.DeliveryPartyAdd1 = stored.Text("DeliveryPartyAdd1");
    bill.DeliveryPartyAdd2 = stored.Text("DeliveryPartyAdd2");
    bill.DeliveryPartyAdd3 = stored.Text("DeliveryPartyAdd3");
    bill.GreyYarnSale = stored.Text("GreyYarnSale");

    ReadBillLines(cn, QStringLiteral("tbl_SalTrn"), type, srNo, [&bill](Recordset& lines) {
        SaleLine line;
        ReadLineFields(lines, line);
        line.ItemDiscount = lines.Fields(QStringLiteral("ItemDiscount")).toDouble();
        line.TakasWt = lines.Fields(QStringLiteral("TakasWt")).toDouble();
        bill.Lines.push_back(line);
    });
    return bill;
}

bool SaveSaleBill(Connection& cn, SaleBill& bill, QString& message)
{
    return SaleBills().Save(cn, bill, message);
}

bool UpdateSaleBill(Connection& cn, SaleBill& bill, QString& message)
{
    return SaleBills().Update(cn, bill, message);
}

void DeleteSaleBill(Connection& cn, const QString& type, qlonglong srNo)
{
    // Delete wants somewhere to put a message; this function reports nothing back, so the text is
    // dropped.
    QString unused;
    SaleBills().Delete(cn, type, srNo, unused);
}

template struct BillStoreOf<SaleBill>;
