#include "bills/sale/SaleAmounts.h"

#include "platform/db/SqlFunctions.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"

SaleSettings SaleSettings::FromCompany()
{
    SaleSettings settings;
    settings.SaleExcSTDisOnPer = ::SaleExcSTDisOnPer;
    settings.VatCountWithFreight = ::VatCountWithFreight;
    return settings;
}

namespace {

Money M(double value)
{
    return Money::FromDouble(value);
}

} // namespace

double SaleLineAmount(double quantity, double rate, double discountPer)
{
    const Money gross = M(quantity) * M(rate);
    return (gross - gross.Percent(M(discountPer))).Paise().ToDouble();
}

namespace {

// SaleLineAmount(quantity, rate, discountPer) in the stored queries, so that the invoice tells a
// line worked by its discount from one whose amount was typed over by the sale form's own rule.
// An empty part counts as 0, as in the line boxes.
QVariant SaleLineAmountOfArguments(const QVariantList& arguments)
{
    return SaleLineAmount(arguments.value(0).toDouble(), arguments.value(1).toDouble(),
                          arguments.value(2).toDouble());
}

const bool kSaleLineAmountRegistered =
    RegisterSqlFunction("SaleLineAmount", 3, &SaleLineAmountOfArguments);

} // namespace

double DiscountAmount(const SaleBill& bill)
{
    const Money base = M(bill.BasicAmt) + M(bill.OctroiAmt) + M(bill.FreightAmt);
    return base.Percent(M(bill.DisPer)).Paise().RoundedToEven(0).ToDouble();
}

double SaleVatBase(const SaleBill& bill, const SaleSettings& settings)
{
    Money base = M(bill.BasicAmt) - M(bill.DisAmt) + M(bill.AddLess);
    if (settings.VatCountWithFreight == QLatin1String("YES"))
        base += M(bill.FreightAmt);
    return base.ToDouble();
}

double VATAmount(const SaleBill& bill, double per, double currentAmt, const SaleSettings& settings)
{
    if (settings.VatCountWithFreight != QLatin1String("YES") &&
        settings.VatCountWithFreight != QLatin1String("NO"))
        return M(currentAmt).RoundedToEven(0).ToDouble();
    return M(SaleVatBase(bill, settings)).Percent(M(per)).Paise().RoundedToEven(0).ToDouble();
}

double SalesTaxAmount(const SaleBill& bill)
{
    const Money base = M(bill.BasicAmt) + M(bill.VAT.Amt) + M(bill.ExciseSED.Amt) +
                       M(bill.ExciseAED.Amt) + M(bill.ExciseNCCD.Amt);
    return base.Percent(M(bill.SalesTax.Per)).RoundedToEven(0).ToDouble();
}

double OctroiAmount(const SaleBill& bill)
{
    return M(bill.BasicAmt).Percent(M(bill.OctroiPer)).Paise().RoundedToEven(0).ToDouble();
}

double SaleBillTotal(const SaleBill& bill)
{
    return (M(bill.BasicAmt) + M(bill.VAT.Amt) + M(bill.VATADD.Amt) + M(bill.FreightAmt) -
            M(bill.DisAmt) + M(bill.AddLess))
        .RoundedToEven(0)
        .ToDouble();
}

void RecomputeSaleBill(SaleBill& bill, const SaleSettings& settings)
{
    Money basic;
    for (const SaleLine& line : bill.Lines)
        basic += M(line.Amount);
    bill.BasicAmt = basic.Paise().ToDouble();

    // In amount mode the discount, VAT and sales tax are typed; the additional VAT and the
    // octroi keep their rates in either mode.
    const bool byRates = settings.SaleExcSTDisOnPer != QLatin1String("NO");
    if (bill.OctroiPer != 0)
        bill.OctroiAmt = OctroiAmount(bill);
    if (byRates && bill.DisPer != 0)
        bill.DisAmt = DiscountAmount(bill);
    if (byRates && bill.VAT.Per != 0)
        bill.VAT.Amt = VATAmount(bill, bill.VAT.Per, bill.VAT.Amt, settings);
    if (bill.VATADD.Per != 0)
        bill.VATADD.Amt = VATAmount(bill, bill.VATADD.Per, bill.VATADD.Amt, settings);
    if (byRates && bill.SalesTax.Per != 0)
        bill.SalesTax.Amt = SalesTaxAmount(bill);
    bill.InvoiceAmt = SaleBillTotal(bill);
}
