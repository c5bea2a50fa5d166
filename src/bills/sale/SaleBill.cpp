/*
 * Maps a sale kind to its bill type, counts a bill's pieces and clears its unused taxes.
 */
#include "bills/sale/SaleBill.h"

#include "shell/helpers/NumberFormat.h"

QString SaleTypeOfKind(const QString& saleKind)
{
    return saleKind == QLatin1String("ReturnSales") ? QStringLiteral("RSL") : QStringLiteral("SAL");
}

qlonglong SaleBill::PiecesTotal() const
{
    double total = 0;
    // Rounded after each line, so 2.4 and 2.4 pieces give 4, not 5.
    for (const SaleLine& line : Lines)
        total = RoundToWholeRupees(total + line.Pieces);
    return static_cast<qlonglong>(total);
}

void SaleBill::ClearUnusedTaxes()
{
    for (SaleTax* tax : {&VAT, &VATADD, &SalesTax, &ExciseSED, &ExciseAED, &ExciseNCCD})
        ClearUnusedTax(*tax);
}
