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

double PurchaseLineAmount(double quantity, double rate)
{
    return RoundToPaise(quantity * rate);
}

double PurchaseTaxAmount(double subTotal, double per)
{
    return RoundToWholeRupees(RoundToPaise(subTotal * per / 100));
}

double PurchaseBillTotal(const PurchaseBill& bill)
{
    return RoundAsFormatted(bill.BasicAmt - bill.TDS.Amt + bill.VAT.Amt + bill.VATADD.Amt +
                                bill.FreightAmt - bill.DisAmt,
                            0);
}
