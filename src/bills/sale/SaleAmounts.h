// The arithmetic of a sale bill: line amounts, discount, taxes and the rounded total. The form
// works each amount out from its rate on every change of its base (bills/common/RateAmounts), so
// a tax worked out from an older sub-total is never saved, and keeps an amount the user typed.
#pragma once

#include "bills/sale/SaleBill.h"
#include "shell/helpers/NumberFormat.h"

#include <QString>

// The company switches the arithmetic reads.
struct SaleSettings
{
    // "NO": the discount and the taxes are typed as amounts; otherwise they follow their rates.
    QString SaleExcSTDisOnPer = QStringLiteral("YES");
    // "YES": VAT is reckoned on the freight too; "NO": without it; anything else: the VAT amount
    // is only rounded, never worked out.
    QString VatCountWithFreight = QStringLiteral("NO");

    // The open company's switches.
    static SaleSettings FromCompany();
};

// Quantity x rate less the line discount per cent, in paise.
double SaleLineAmount(double quantity, double rate, double discountPer);

// The base the bill's VAT and additional VAT are charged on: the sub-total less the discount, with
// the add/less amount, and with the freight where VAT is reckoned on it ("YES").
double SaleVatBase(const SaleBill& bill, const SaleSettings& settings);

// What a rate gives on its base: in paise, then to whole rupees.
double DiscountAmount(const SaleBill& bill);
double VATAmount(const SaleBill& bill, double per, double currentAmt, const SaleSettings& settings);
double SalesTaxAmount(const SaleBill& bill);
double OctroiAmount(const SaleBill& bill);
// Sub-total + VAT + additional VAT + freight - discount + add/less, in whole rupees; the
// sales tax, octroi and duties are not part of it.
double SaleBillTotal(const SaleBill& bill);

// The bill as the form works it out when every amount with a rate follows it: the sub-total from
// the lines, those amounts (a rate of 0 leaves a typed amount alone), then the total.
void RecomputeSaleBill(SaleBill& bill, const SaleSettings& settings);
