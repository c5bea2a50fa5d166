// A purchase bill as data: the header of tbl_PurMan, its lines (tbl_PurTrn) in grid order, and
// the arithmetic of its amounts. The purchase form fills one from its boxes and shows one it loads;
// the store validates, writes, rewrites and deletes it; the ledger rows are derived from it.
#pragma once

#include "bills/common/BillHeader.h"

#include <QDate>
#include <QString>
#include <vector>

// "PUR" for purchase (credit or cash), "GPR" for general purchase, "RPR" for return purchase, by
// the PurchaseKind selector's "Pur", "GenPur" and "ReturnPurchase".
QString PurchaseTypeOfKind(const QString& purchaseKind);

struct PurchaseLine
{
    qlonglong ItemCode = 0;
    QString ItemName; // shown only; lines store the code
    QString Description;
    double Pieces = 0;
    double Quantity = 0;
    double Rate = 0;
    double Amount = 0;
};

// Beyond the shared header: the document type and the tax deducted at source.
struct PurchaseBill : BillHeader
{
    PurchaseBill() { Type = QStringLiteral("PUR"); }

    qlonglong InvDocumentTypeCode = 1;
    BillTax TDS; // deducted at source: lowers what the supplier is owed

    std::vector<PurchaseLine> Lines;

    bool IsReturn() const { return Type == QLatin1String("RPR"); }
    // Amounts in paise, the bill number trimmed, no account or rate on a zero tax.
    void Normalise();
};

// Quantity x rate, "#0.00".
double PurchaseLineAmount(double quantity, double rate);
// A tax from its rate on the sub-total alone (freight and discount are not in its base): in paise,
// then to whole rupees, halves to the even neighbour.
double PurchaseTaxAmount(double subTotal, double per);
// Sub-total - TDS + VAT + additional VAT + freight - discount, "#0" (halves away from zero).
double PurchaseBillTotal(const PurchaseBill& bill);
