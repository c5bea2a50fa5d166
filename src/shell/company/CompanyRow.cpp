/*
 * Builds the starting row of a new company from the caller's folder, name, year and type plus
 * fixed texts and switches. Fields it does not assign keep their defaults: ChallanTerms,
 * JobWorkTerms, FolderExists and the three passwords stay empty, and BackupNo stays 0.
 */
#include "shell/company/CompanyRow.h"

CompanyRow CompanyRow::NewCompany(const QString& folderName, const QString& companyName,
                                  const QDate& fromDate, const QDate& toDate,
                                  const QString& companyType, const QDate& today)
{
    CompanyRow row;
    row.FolderName = folderName;
    row.CompanyName = companyName;
    row.FromDate = fromDate;
    row.ToDate = toDate;
    row.CompanyType = companyType;
    row.ProfileType = QStringLiteral("(NONE)");
    row.Add1 = QStringLiteral("ADD1");
    row.Add2 = QStringLiteral("ADD2");
    row.City = QStringLiteral("KAVEL");
    row.Phone = QStringLiteral("123456");
    row.BusinessType = QStringLiteral("BusinessType");
    row.Terms = QStringLiteral("Terms");
    row.TINNo = QStringLiteral("0");
    // The date comes from the caller, not from the clock, so equal arguments give equal rows;
    // CSTDated below takes the same one.
    row.TINDated = today;
    row.CSTNo = QStringLiteral("0");
    row.CSTDated = today;
    row.PurQtyUnit = row.SaleQtyUnit = QStringLiteral("Quantity");
    row.PurRateUnit = row.SaleRateUnit = QStringLiteral("Rate");
    row.PurPiecesUnit = row.SalePiecesUnit = QStringLiteral("Pieces");
    row.RateFrom = QStringLiteral("ItemMaster");
    row.ItemWiseSaleDiscount = QStringLiteral("NO");
    row.SaleExcSTDisOnPer = QStringLiteral("YES");
    row.SerialWiseTakaNo = QStringLiteral("NO");
    row.VatCountWithFreight = QStringLiteral("NO");
    row.DoseBaseSaleBillPrint = QStringLiteral("NO");
    return row;
}
