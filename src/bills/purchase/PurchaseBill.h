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
    // A weaving bill's yarn carton: Quantity is its net weight (gross - tare) in kilograms.
    QString YarnBase;
    QString Denier;
    QString LotNo;
    QString Grade;
    QString SorZ; // the twist, "S" or "Z"
    QString CartonNo;
    double Cheese = 0;
    double GrossWt = 0;
    double TareWt = 0;
};

// Beyond the shared header: the document type and the tax deducted at source; a weaving bill
// (Cartons) has yarn cartons for lines, the excise duties, octroi, the tax form and the discount
// basis instead of TDS.
struct PurchaseBill : BillHeader
{
    PurchaseBill() { Type = QStringLiteral("PUR"); }

    qlonglong InvDocumentTypeCode = 1;
    BillTax TDS; // deducted at source: lowers what the supplier is owed

    // ---- A weaving bill ----------------------------------------------------------------------
    // Its lines are cartons, checked across the mill; its ledger posts the basic and special
    // duties; its net weight counts towards the order it quotes.
    bool Cartons = false;
    BillTax Excise;     // the basic duty (BED): ExcCode, ExcPer, ExcAmt
    BillTax ExciseSED;  // the special duty
    BillTax ExciseAED;  // the additional duty: no account, stays in the book amount
    BillTax ExciseNCCD; // the national calamity duty: no account, stays in the book amount
    double OctroiPer = 0;
    double OctroiAmt = 0;
    qlonglong SalePurchaseTaxTypeCode = 0;
    int DiscountOption = 1; // 1 basic amount, 2 basic amount discounted, 3 full amount

    std::vector<PurchaseLine> Lines;

    bool IsReturn() const { return Type == QLatin1String("RPR"); }
    // Amounts in paise, the bill number trimmed, no account or rate on a zero tax.
    void Normalise();
};

// Quantity x rate to the paisa, halves away from zero (AmountAtRate), "#0.00".
double PurchaseLineAmount(double quantity, double rate);
// A tax from its rate on the sub-total alone (freight and discount are not in its base): in paise,
// then to whole rupees, halves to the even neighbour.
double PurchaseTaxAmount(double subTotal, double per);
// Sub-total - TDS + BED + SED + AED + NCCD + VAT + additional VAT + octroi + freight - discount,
// "#0" (halves away from zero). A general bill has no duties or octroi, a weaving bill no TDS.
double PurchaseBillTotal(const PurchaseBill& bill);
// The base of a weaving bill's VAT and additional VAT: sub-total - discount, + freight when
// `withFreight` (VatCountWithFreight "YES").
double PurchaseVatBase(const PurchaseBill& bill, bool withFreight);
// The base the bill's VAT and additional VAT are charged on: a weaving bill's PurchaseVatBase, the
// general form's sub-total alone.
double PurchaseBillVatBase(const PurchaseBill& bill, bool withFreight);
// The base of a weaving bill's additional duty (AED): BED + SED.
double PurchaseAedBase(const PurchaseBill& bill);
// The base of a weaving bill's octroi: sub-total + BED + SED + AED + NCCD + VAT (additional VAT,
// freight and discount are not in it).
double PurchaseOctroiBase(const PurchaseBill& bill);
// The net weights of the lines, "#0.000", as the order book counts them.
double PurchaseNetWeight(const PurchaseBill& bill);
