// A purchase bill as data: the header of tbl_PurMan, its lines (tbl_PurTrn) in grid order, and
// the arithmetic of its amounts. The purchase form fills one from its boxes and shows one it loads;
// the store validates, writes, rewrites and deletes it; the ledger rows are derived from it.
#pragma once

#include "bills/common/BillRows.h"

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

struct PurchaseBill
{
    QString Type = QStringLiteral("PUR");
    qlonglong SrNo = 0; // 0 while the bill is new
    QDate Date;
    QString BVno; // the supplier's bill number
    qlonglong InvDocumentTypeCode = 1;
    qlonglong AccCode = 0; // the supplier; 0 when not entered
    qlonglong AgentCode = 0;
    qlonglong BookCode = 0; // the purchase book, or the expense account of a general purchase

    BillTax TDS; // deducted at source: lowers what the supplier is owed
    BillTax VAT;
    BillTax VATADD;
    double FreightAmt = 0;
    double DisAmt = 0;
    double BasicAmt = 0;   // sum of the line amounts
    double InvoiceAmt = 0; // the bill total, whole rupees

    QString OrdNo;
    QDate OrdDt;
    QString LRNo;
    QDate LRDt;
    QString Tpt;
    QString ChlNo;
    QDate ChlDt;
    int DueDays = 0;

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
