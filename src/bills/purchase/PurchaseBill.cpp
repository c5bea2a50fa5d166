/*
 * Does the arithmetic of a purchase bill on plain data, without touching the database. Doubles go
 * into Money for each calculation and come back only at the end, so sums are not built up in
 * binary fractions. The bases and the total read amounts already in the bill, so a caller working
 * out a bill has to fill in the duties before the additional duty's base, and the duties and VAT
 * before the octroi base.
 */
#include "bills/purchase/PurchaseBill.h"

#include "shell/helpers/NumberFormat.h"

QString PurchaseTypeOfKind(const QString& purchaseKind)
{
    if (purchaseKind == QLatin1String("GenPur"))
        return QStringLiteral("GPR");
    if (purchaseKind == QLatin1String("ReturnPurchase"))
        return QStringLiteral("RPR");
    return QStringLiteral("PUR");
}

void PurchaseBill::Normalise()
{
    if (Cartons)
        TDS = BillTax{};
    // Rounding comes first so that an amount such as 0.004 becomes zero and then loses its account
    // and rate as well. AED and NCCD are only rounded below and keep their rates.
    for (BillTax* tax : {&TDS, &VAT, &VATADD, &Excise, &ExciseSED}) {
        tax->Amt = RoundToPaise(tax->Amt);
        ClearUnusedTax(*tax);
    }
    for (double* amount : {&ExciseAED.Amt, &ExciseNCCD.Amt, &OctroiAmt, &FreightAmt, &DisAmt,
                           &BasicAmt, &InvoiceAmt})
        *amount = RoundToPaise(*amount);
    BVno = BVno.trimmed();
    for (PurchaseLine& line : Lines)
        line.Amount = RoundToPaise(line.Amount);
}

namespace {

Money M(double value)
{
    return Money::FromDouble(value);
}

} // namespace

double PurchaseLineAmount(double quantity, double rate)
{
    return AmountAtRate(M(quantity), M(rate)).ToDouble();
}

double PurchaseTaxAmount(double subTotal, double per)
{
    // The two steps matter: 250.40 at 1% is 2.504, which becomes 2.50 and then 2, where rounding
    // straight to rupees would give 3. A half goes to the even rupee, so 3.50 becomes 4.
    return M(subTotal).Percent(M(per)).Paise().RoundedToEven(0).ToDouble();
}

double PurchaseBillTotal(const PurchaseBill& bill)
{
    return (M(bill.BasicAmt) - M(bill.TDS.Amt) + M(bill.Excise.Amt) + M(bill.ExciseSED.Amt) +
            M(bill.ExciseAED.Amt) + M(bill.ExciseNCCD.Amt) + M(bill.VAT.Amt) + M(bill.VATADD.Amt) +
            M(bill.OctroiAmt) + M(bill.FreightAmt) - M(bill.DisAmt))
        .Rounded(0)
        .ToDouble();
}

double PurchaseVatBase(const PurchaseBill& bill, bool withFreight)
{
    Money base = M(bill.BasicAmt) - M(bill.DisAmt);
    if (withFreight)
        base = base + M(bill.FreightAmt);
    return base.ToDouble();
}

double PurchaseBillVatBase(const PurchaseBill& bill, bool withFreight)
{
    return bill.Cartons ? PurchaseVatBase(bill, withFreight) : bill.BasicAmt;
}

double PurchaseAedBase(const PurchaseBill& bill)
{
    return (M(bill.Excise.Amt) + M(bill.ExciseSED.Amt)).ToDouble();
}

double PurchaseOctroiBase(const PurchaseBill& bill)
{
    return (M(bill.BasicAmt) + M(bill.Excise.Amt) + M(bill.ExciseSED.Amt) + M(bill.ExciseAED.Amt) +
            M(bill.ExciseNCCD.Amt) + M(bill.VAT.Amt))
        .ToDouble();
}

double PurchaseNetWeight(const PurchaseBill& bill)
{
    Money total;
    for (const PurchaseLine& line : bill.Lines)
        total = total + M(line.Quantity);
    return total.Rounded(3).ToDouble();
}
