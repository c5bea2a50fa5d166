// One row of CompanyMaster: a company and its financial year, as the company list keeps it.
#pragma once

#include <QDate>
#include <QString>

struct CompanyRow
{
    QString FolderName;
    QString CompanyName;
    QDate FromDate;
    QDate ToDate;
    QString CompanyType;
    QString ProfileType;
    QString Add1;
    QString Add2;
    QString City;
    QString Phone;
    QString BusinessType;
    QString Terms;
    QString ChallanTerms;
    QString JobWorkTerms;
    QString TINNo;
    QDate TINDated;
    QString CSTNo;
    QDate CSTDated;
    QString PurQtyUnit;
    QString PurRateUnit;
    QString PurPiecesUnit;
    QString SaleQtyUnit;
    QString SaleRateUnit;
    QString SalePiecesUnit;
    QString RateFrom;
    QString ItemWiseSaleDiscount;
    QString SaleExcSTDisOnPer;
    QString SerialWiseTakaNo;
    QString VatCountWithFreight;
    QString DoseBaseSaleBillPrint;
    // Salted hashes (CompanyPassword); empty when the level has no password.
    QString PasswordRead;
    QString PasswordWrite;
    QString PasswordAdministrator;
    int BackupNo = 0; // a row without a value counts as 0
    QString FolderExists;

    // The values a newly created company starts with.
    static CompanyRow NewCompany(const QString& folderName, const QString& companyName,
                                 const QDate& fromDate, const QDate& toDate,
                                 const QString& companyType, const QDate& today);
};
