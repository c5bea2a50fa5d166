// The shared state of the system: public globals set by one form and read by others. They keep the
// system's own names so that every form reads like the procedure it implements. Grouped as the
// system groups them: the open company, the selectors a caller sets before showing a shared form,
// and the results and flags handed back.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class Connection;

// ---- Open company -------------------------------------------------------------------------------
// Set by start-up (company list) and by the login and company open; read everywhere.

extern std::shared_ptr<Connection> CompanyConnection;     // the open company's data file
extern std::shared_ptr<Connection> CompanyListConnection; // dlf.Ruvo, open from start-up on
extern std::shared_ptr<Connection> LinkedPartyConnection; // companion program's party database
extern QString LinkedPartyDbPath;    // "" when no linked party database is configured
extern QString ReportConnect;        // connect string handed to every report control
extern QString CompanyConnectString; // connect string of CompanyConnection
extern QString DbPassword;           // the database password, set once by start-up
extern QString CurrentDataFilePath;  // dlf.Ruvo after start-up, the company's DATA.Ruvo after login
extern QString DsnCreatingName;      // name of the data source being written, "" otherwise
extern QString CompanyDsnName;       // data-source name of the open company (its folder name)
extern QString UserRights;           // "Read", "Write" or "Administrator"
extern QString CompanyType;          // "ACCOUNT", "LOOMSJOBWORK", ...
extern QString ProfileType;
extern QDate YearStartDate;
extern QDate YearEndDate;
extern QString CompanyFolder; // folder name under the program folder

// Copies of the company row taken at login.
extern QString CompanyAdd1;
extern QString CompanyAdd2;
extern QString CompanyCity;
extern QString CompanyPhone;
extern QString CompanyBusinessType;
extern QString CompanyTerms;
extern QString CompanyChallanTerms;
extern QString CompanyJobWorkTerms;
extern QString CompanyTINNo;
extern QDate CompanyTINDated;
extern QString CompanyCSTNo;
extern QDate CompanyCSTDated;
extern QString SaleQtyUnit;
extern QString SaleRateUnit;
extern QString SalePiecesUnit;
extern QString RateFrom; // "ItemMaster" or "AccItemRateMaster"
// "YES"/"NO" switches under their column names.
extern QString ItemWiseSaleDiscount;
extern QString SaleExcSTDisOnPer;
extern QString SerialWiseTakaNo;
extern QString VatCountWithFreight;
extern QString DoseBaseSaleBillPrint;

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

// ---- Results and flags --------------------------------------------------------------------------

// Multiple-selection dialog: element 0 is always "", the picks stand in 1..SelectedCount.
constexpr int SelectedNamesSize = 100000;
extern std::vector<QString> SelectedNames;
extern int SelectedCount;
extern QString SelectionMode; // "Selected" or "NotSelected"
extern std::vector<QString> SelectedNames2;
extern int SelectedCount2;
extern QString SelectionMode2;
extern QString SelectTakasMode;

extern QString OnAccountCode;
extern QVariant AmountForWords;   // set before ConvertAmountToWords
extern QString AmountInWordsText; // its result
extern QString RestoreFilePath;
extern QString OpenedFromOnLineLedger; // "YES" while the on-screen ledger opens a voucher
extern QString OpenedFromTreeView;     // "YES" while the account tree opens a voucher

// Taka production entry hand-overs (index 0..99).
extern long LastProductionSrNo;
extern std::array<long, 100> LastEntryWorkerCodes;
extern std::array<long, 100> GridWorkerCodes;
extern std::array<QString, 100> GridWorkerNames;

// Text put after each collected validation line; most forms set it when they load.
extern QString MsgLineBreak;
// Line and page count of the one character-printer file being written.
extern int DosPrintLineNo;
extern int DosPrintPageNo;
