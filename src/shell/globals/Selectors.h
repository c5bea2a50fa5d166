// The selectors a caller sets before it shows a shared form.
#pragma once

#include <QString>

// ---- Selectors ----------------------------------------------------------------------------------
// Set by the caller before it shows a shared form; the form reads them when it loads and again in
// the handlers whose behaviour depends on them.

extern QString HelpListKey;        // which list the pick-list dialog shows
extern QString ReportKey;          // which report a report form prints / which list to select
extern QString OnlineEditKey;      // which list the on-screen editing forms show
extern QString CashBankBook;       // "CashReceipts", "CashPayments", "SlipBook", "ChequeBook"
extern QString OnAccountView;      // "YES" asks the cash/bank form for its on-account view
extern QString SaleKind;           // "Credit", "Cash", "ReturnSales"
extern QString PurchaseKind;       // "Pur", "ReturnPurchase", "GenPur"
extern QString PurchasePayMode;    // "Credit", "Cash", ""
extern QString SaleOrPurchase;     // "Sales" or "Purchase"
extern QString OpeningBillSide;    // "Sales" or "Purchase"
extern QString MergeKind;          // "Accounts", "ItemsGroups", "Items", "LoomsBeamNo", ...
extern QString MergeSide;          // "Existing" or "Replace"
extern QString PurchaseSummaryKey; // "PUR" or "GPR"
extern QString TakaEntryGridStyle; // "Columns"
extern QString BeamEntryMode;      // "Pur"
extern QString ChallanStockMode;   // "WithStock" or "WithOutStock"
extern QString ChallanPrintKind;
extern long ChallanPrintFirmCode;
extern QString LoomsInvoiceFlag;
extern QString UparBalanceMode; // mode the wage reports pass to the upar-balance routine
