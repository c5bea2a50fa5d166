#include "bills/sale/SaleAmounts.h"

#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"

SaleSettings SaleSettings::FromCompany()
{
    SaleSettings settings;
    settings.SaleExcSTDisOnPer = ::SaleExcSTDisOnPer;
    settings.VatCountWithFreight = ::VatCountWithFreight;
    return settings;
}

double SaleLineAmount(double quantity, double rate, double discountPer)
{
    const double gross = quantity * rate;
    return RoundToPaise(gross - gross * discountPer / 100);
}

double DiscountAmount(const SaleBill& bill)
{
    const double base = bill.BasicAmt + bill.OctroiAmt + bill.FreightAmt;
    return RoundToWholeRupees(RoundToPaise(base * bill.DisPer / 100));
}

double VATAmount(const SaleBill& bill, double per, double currentAmt, const SaleSettings& settings)
{
    double base = bill.BasicAmt - bill.DisAmt;
    if (settings.VatCountWithFreight == QLatin1String("YES"))
        base += bill.FreightAmt;
    else if (settings.VatCountWithFreight != QLatin1String("NO"))
        return RoundToWholeRupees(currentAmt);
    return RoundToWholeRupees(RoundToPaise((base + bill.AddLess) * per / 100));
}

double SalesTaxAmount(const SaleBill& bill)
{
    const double base = bill.BasicAmt + bill.VAT.Amt + bill.ExciseSED.Amt + bill.ExciseAED.Amt +
                        bill.ExciseNCCD.Amt;
    return RoundToWholeRupees(base * bill.SalesTax.Per / 100);
}

double OctroiAmount(const SaleBill& bill)
{
    return RoundToWholeRupees(RoundToPaise(bill.BasicAmt * bill.OctroiPer / 100));
}

double SaleBillTotal(const SaleBill& bill)
{
    return RoundToWholeRupees(bill.BasicAmt + bill.VAT.Amt + bill.VATADD.Amt + bill.FreightAmt -
                              bill.DisAmt + bill.AddLess);
}

void RecomputeSaleBill(SaleBill& bill, const SaleSettings& settings)
{
    double basic = 0;
    for (const SaleLine& line : bill.Lines)
        basic += line.Amount;
    bill.BasicAmt = RoundToPaise(basic);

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
