// Opening the company a login chose: its data source, connect strings and connection, the linked
// party database of the companion program, the work-table flags and the menus the company type and
// access level allow.
#pragma once

// Called once by the login after the company globals are set (CompanyDsnName, CompanyFolder,
// CurrentDataFilePath, CompanyTerms, CompanyType, UserRights).
void OpenCompanyDatabase();

// Sets LinkedPartyDbPath from tbl_CompanyInformationMaster and, when a path is set, opens
// LinkedPartyConnection. A database that cannot be opened is reported once and the company opens
// without it.
void OpenLinkedPartyDb();

// The linked party database's file name inside its company folder.
inline constexpr char kLinkedPartyFileName[] = "Qof.Ruvo";
