// A sale bill as data: the header of tbl_SalMan, its lines (tbl_SalTrn) in grid order, and the
// few totals every caller needs. The form fills one from its boxes and shows one it loads; the
// store validates, writes, rewrites and deletes it; the ledger rows are derived from it.
#pragma once

#include "bills/common/BillHeader.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <vector>

// "SAL" for credit and cash sale bills, "RSL" for return sale bills.
QString SaleTypeOfKind(const QString& saleKind);

struct SaleLine
{
    qlonglong ItemCode = 0;
    QString ItemName; // shown only; lines store the code
    QString Description;
    double Pieces = 0;
    double Quantity = 0;
    double Rate = 0;
    double Amount = 0;
    double ItemDiscount = 0; // per cent
    double TakasWt = 0;
};

// An account-bound amount of the bill: VAT, additional VAT, sales tax, the excise duties.
using SaleTax = BillTax;

// Beyond the shared header: sales tax and the excise duties, octroi, the discount rate and basis,
// add/less, the tax form, the removal time and vehicle, the delivery party, grey or yarn.
struct SaleBill : BillHeader
{
    SaleBill() { Type = QStringLiteral("SAL"); }

    SaleTax SalesTax;
    SaleTax ExciseSED;
    SaleTax ExciseAED;
    SaleTax ExciseNCCD;
    double OctroiPer = 0;
    double OctroiAmt = 0;
    double DisPer = 0;
    QString AddLessNarration;
    double AddLess = 0; // signed: a negative amount is a deduction
    qlonglong SalePurchaseTaxTypeCode = 0;
    int DiscountOption = 1; // 1 basic amount, 2 basic amount discounted, 3 full amount

    QTime RemovalTime; // invalid when no time is ticked
    QString VehicleNo;
    QString DeliveryPartyName;
    QString DeliveryPartyAdd1;
    QString DeliveryPartyAdd2;
    QString DeliveryPartyAdd3;
    QString GreyYarnSale = QStringLiteral("Grey"); // "Grey", "Yarn" or empty

    std::vector<SaleLine> Lines;

    bool IsReturn() const { return Type == QLatin1String("RSL"); }
    // The pieces of all lines as a whole number, as the order book counts them.
    qlonglong PiecesTotal() const;
    // A tax or duty whose amount is 0 keeps no account and no rate.
    void ClearUnusedTaxes();
};
