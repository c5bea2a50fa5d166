/*
 * Defines the storage behind the shared globals, one instance for the whole program. Strings,
 * dates and connections start null and counters start at zero until some form or start-up sets
 * them. Static initialisers in other source files must not read them, as C++ does not fix the
 * order between files.
 */
#include "shell/globals.h"

// A connection still held here at exit is let go only after main returns, the last defined first.
std::shared_ptr<Connection> CompanyConnection;
std::shared_ptr<Connection> CompanyListConnection;
std::shared_ptr<Connection> LinkedPartyConnection;
QString LinkedPartyDbPath;
QString ReportConnect;
QString CompanyConnectString;
QString DbPassword;
QString CurrentDataFilePath;
QString DsnCreatingName;
QString CompanyDsnName;
QString UserRights;
QString CompanyType;
QString ProfileType;
// A default QDate is null and invalid, so test isValid() before calculating with it.
QDate YearStartDate;
QDate YearEndDate;
QString CompanyFolder;

QString CompanyAdd1;
QString CompanyAdd2;
QString CompanyCity;
QString CompanyPhone;
QString CompanyBusinessType;
QString CompanyTerms;
QString CompanyChallanTerms;
QString CompanyJobWorkTerms;
QString CompanyTINNo;
QDate CompanyTINDated;
QString CompanyCSTNo;
QDate CompanyCSTDated;
QString SaleQtyUnit;
QString SaleRateUnit;
QString SalePiecesUnit;
QString RateFrom;
QString ItemWiseSaleDiscount;
QString SaleExcSTDisOnPer;
QString SerialWiseTakaNo;
QString VatCountWithFreight;
QString DoseBaseSaleBillPrint;

QString HelpListKey;
QString ReportKey;
QString OnlineEditKey;
QString CashBankBook;
QString OnAccountView;
QString SaleKind;
QString PurchaseKind;
QString PurchasePayMode;
QString SaleOrPurchase;
QString OpeningBillSide;
QString MergeKind;
QString MergeSide;
QString PurchaseSummaryKey;
QString TakaEntryGridStyle;
QString BeamEntryMode;
QString ChallanStockMode;
QString ChallanPrintKind;
long ChallanPrintFirmCode = 0;
QString LoomsInvoiceFlag;
QString UparBalanceMode;

// Both name lists are created at full size with null strings, so a slot is assigned by index, from
// 0 to SelectedNamesSize - 1, without growing the list.
std::vector<QString> SelectedNames(SelectedNamesSize);
int SelectedCount = 0;
QString SelectionMode;
std::vector<QString> SelectedNames2(SelectedNamesSize);
int SelectedCount2 = 0;
QString SelectionMode2;
QString SelectTakasMode;

QString OnAccountCode;
QVariant AmountForWords;
QString AmountInWordsText;
QString RestoreFilePath;
QString OpenedFromOnLineLedger;
QString OpenedFromTreeView;

long LastProductionSrNo = 0;
// The braces zero all 100 codes; valid indexes are 0 to 99.
std::array<long, 100> LastEntryWorkerCodes{};
std::array<long, 100> GridWorkerCodes{};
std::array<QString, 100> GridWorkerNames;

QString MsgLineBreak;
int DosPrintLineNo = 0;
int DosPrintPageNo = 0;
