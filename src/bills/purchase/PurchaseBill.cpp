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
    for (BillTax* tax : {&TDS, &VAT, &VATADD}) {
        tax->Amt = RoundToPaise(tax->Amt);
        ClearUnusedTax(*tax);
    }
    for (double* amount : {&FreightAmt, &DisAmt, &BasicAmt, &InvoiceAmt})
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
    return (M(quantity) * M(rate)).Paise().ToDouble();
}

double PurchaseTaxAmount(double subTotal, double per)
{
    return M(subTotal).Percent(M(per)).Paise().RoundedToEven(0).ToDouble();
}

double PurchaseBillTotal(const PurchaseBill& bill)
{
    return (M(bill.BasicAmt) - M(bill.TDS.Amt) + M(bill.VAT.Amt) + M(bill.VATADD.Amt) +
            M(bill.FreightAmt) - M(bill.DisAmt))
        .Rounded(0)
        .ToDouble();
}
