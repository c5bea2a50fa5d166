// The open company: its files, connect strings, access level, year and the copies of its company
// row, set by start-up and the login and read everywhere.
#pragma once

#include <QDate>
#include <QString>

// ---- Open company -------------------------------------------------------------------------------
// Set by start-up (company list) and by the login and company open; read everywhere.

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
