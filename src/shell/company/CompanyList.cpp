/*
 * Runs the SQL on CompanyMaster and converts between its rows and CompanyRow values. List() hands
 * the queries the shared connection, and the insert and the settings update bind values from
 * common helpers, whose order must match the column names spelled out in both places. FolderExists
 * is derived from the disk: RefreshFolderExists writes it and ListedFolders filters on it, so a
 * listing is only as current as the last refresh. Backup numbers are claimed inside a transaction
 * and given back by a conditional update.
 */
#include "shell/company/CompanyList.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QFileInfo>

namespace CompanyList {
namespace {

// The connection is tested on each call, so a list that was never opened or has been closed ends
// in an exception instead of a null dereference.
Connection& List()
{
    if (!CompanyListConnection || !CompanyListConnection->IsOpen())
        throw std::runtime_error("The company list is not open.");
    return *CompanyListConnection;
}

QString Text(Recordset& rs, const char* name)
{
    return rs.Fields(QString::fromLatin1(name)).toString();
}

QDate Date(Recordset& rs, const char* name)
{
    return rs.Fields(QString::fromLatin1(name)).toDate();
}

// Columns are looked up by name, so the column order that "select *" delivers does not matter
// here.
CompanyRow RowOf(Recordset& rs)
{
    CompanyRow r;
    r.FolderName = Text(rs, "FolderName");
    r.CompanyName = Text(rs, "CompanyName");
    r.FromDate = Date(rs, "FromDate");
    r.ToDate = Date(rs, "ToDate");
    r.CompanyType = Text(rs, "CompanyType");
    r.ProfileType = Text(rs, "ProfileType");
    r.Add1 = Text(rs, "Add1");
    r.Add2 = Text(rs, "Add2");
    r.City = Text(rs, "City");
    r.Phone = Text(rs, "Phone");
    r.BusinessType = Text(rs, "BusinessType");
    r.Terms = Text(rs, "Terms");
    r.ChallanTerms = Text(rs, "ChallanTerms");
    r.JobWorkTerms = Text(rs, "JobWorkTerms");
    r.TINNo = Text(rs, "TINNo");
    r.TINDated = Date(rs, "TINDated");
    r.CSTNo = Text(rs, "CSTNo");
    r.CSTDated = Date(rs, "CSTDated");
    r.PurQtyUnit = Text(rs, "PurQtyUnit");
    r.PurRateUnit = Text(rs, "PurRateUnit");
    r.PurPiecesUnit = Text(rs, "PurPiecesUnit");
    r.SaleQtyUnit = Text(rs, "SaleQtyUnit");
    r.SaleRateUnit = Text(rs, "SaleRateUnit");
    r.SalePiecesUnit = Text(rs, "SalePiecesUnit");
    r.RateFrom = Text(rs, "RateFrom");
    r.ItemWiseSaleDiscount = Text(rs, "ItemWiseSaleDiscount");
    r.SaleExcSTDisOnPer = Text(rs, "SaleExcSTDisOnPer");
    r.SerialWiseTakaNo = Text(rs, "SerialWiseTakaNo");
    r.VatCountWithFreight = Text(rs, "VatCountWithFreight");
    r.DoseBaseSaleBillPrint = Text(rs, "DoseBaseSaleBillPrint");
    r.PasswordRead = Text(rs, "PasswordRead");
    r.PasswordWrite = Text(rs, "PasswordWrite");
    r.PasswordAdministrator = Text(rs, "PasswordAdministrator");
    r.BackupNo = rs.Fields(QStringLiteral("BackupNo")).toInt(); // NULL reads as 0
    r.FolderExists = Text(rs, "FolderExists");
    return r;
}

// An invalid date becomes an empty QVariant, so a company without that date binds no value rather
// than an invalid QDate.
QVariant DateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The address and tax columns, then the unit, rate and switch columns, as both the insert and the
// settings update bind them.
QVariantList AddressValues(const CompanyRow& r)
{
    // These ten values are matched by position alone, to "Add1" through "CSTDated" in
    // NewRowColumns and to the first ten placeholders in UpdateSettings. A value added or moved
    // here needs the same change in both.
    return {r.Add1,         r.Add2,
            r.City,         r.Phone,
            r.BusinessType, r.Terms,
            r.TINNo,        DateValue(r.TINDated),
            r.CSTNo,        DateValue(r.CSTDated)};
}

QVariantList UnitAndSwitchValues(const CompanyRow& r)
{
    return {r.PurQtyUnit,       r.PurRateUnit,          r.PurPiecesUnit,
            r.SaleQtyUnit,      r.SaleRateUnit,         r.SalePiecesUnit,
            r.RateFrom,         r.ItemWiseSaleDiscount, r.SaleExcSTDisOnPer,
            r.SerialWiseTakaNo, r.VatCountWithFreight,  r.DoseBaseSaleBillPrint};
}

} // namespace

QStringList ListedFolders()
{
    Recordset rs;
    // FolderName as the last sort key settles ties between companies with the same year start and
    // name, so their order does not shift from one listing to the next.
    rs.Open(QStringLiteral("SELECT FolderName from CompanyMaster where FolderExists = 'YES' "
                           "order by FromDate Desc, CompanyName, FolderName"),
            List());
    QStringList folders;
    for (; !rs.Eof(); rs.MoveNext())
        folders << rs.Fields(0).toString();
    return folders;
}

std::optional<CompanyRow> Read(const QString& folderName)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from CompanyMaster where FolderName = ?"), List(),
            {folderName});
    if (rs.Eof())
        return std::nullopt;
    return RowOf(rs);
}

bool HasRow(const QString& folderName)
{
    return List()
               .Scalar(QStringLiteral("select count(*) from CompanyMaster where FolderName = ?"),
                       {folderName})
               .toInt() > 0;
}

ColumnValues NewRowColumns(const CompanyRow& r)
{
    // Names and values pair up by index: 5 leading columns, 10 from AddressValues, 12 from
    // UnitAndSwitchValues and 3 passwords make 30. Index 7, for example, is "City" here and the
    // third address value (5 + 2) in the list below. The loop runs over the values, so a value
    // without a name would read past this array.
    static const char* const names[] = {"CompanyName",
                                        "FromDate",
                                        "ToDate",
                                        "CompanyType",
                                        "ProfileType",
                                        "Add1",
                                        "Add2",
                                        "City",
                                        "Phone",
                                        "BusinessType",
                                        "Terms",
                                        "TINNo",
                                        "TINDated",
                                        "CSTNo",
                                        "CSTDated",
                                        "PurQtyUnit",
                                        "PurRateUnit",
                                        "PurPiecesUnit",
                                        "SaleQtyUnit",
                                        "SaleRateUnit",
                                        "SalePiecesUnit",
                                        "RateFrom",
                                        "ItemWiseSaleDiscount",
                                        "SaleExcSTDisOnPer",
                                        "SerialWiseTakaNo",
                                        "VatCountWithFreight",
                                        "DoseBaseSaleBillPrint",
                                        "PasswordRead",
                                        "PasswordWrite",
                                        "PasswordAdministrator"};
    const QVariantList values =
        QVariantList{r.CompanyName, DateValue(r.FromDate), DateValue(r.ToDate), r.CompanyType,
                     r.ProfileType} +
        AddressValues(r) + UnitAndSwitchValues(r) +
        QVariantList{r.PasswordRead, r.PasswordWrite, r.PasswordAdministrator};
    ColumnValues columns;
    for (int i = 0; i < values.size(); ++i)
        columns.append({QString::fromLatin1(names[i]), values[i]});
    return columns;
}

void Insert(const CompanyRow& r)
{
    const ColumnValues columns = NewRowColumns(r);
    QStringList names{QStringLiteral("FolderName")};
    QVariantList values{r.FolderName};
    // FolderName already leads both lists, so the 30 columns make 31 names and 31 values; the
    // question marks are counted from the names and follow by themselves when a column is added.
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    List().Execute(QStringLiteral("insert into CompanyMaster (%1) values (%2)")
                       .arg(names.join(QStringLiteral(", ")),
                            QStringList(names.size(), QStringLiteral("?")).join(u',')),
                   values);
}

ColumnValues NameYearTypeColumns(const CompanyRow& r)
{
    return {{QStringLiteral("CompanyName"), r.CompanyName},
            {QStringLiteral("FromDate"), DateValue(r.FromDate)},
            {QStringLiteral("ToDate"), DateValue(r.ToDate)},
            {QStringLiteral("CompanyType"), r.CompanyType},
            {QStringLiteral("ProfileType"), QStringLiteral("(NONE)")}};
}

void UpdateSettings(const CompanyRow& r)
{
    // The 24 placeholders are filled in this order: ten address and tax values, ProfileType as the
    // 11th, twelve unit and switch values, and the folder name last for the where clause.
    // ProfileType is reset to "(NONE)" whatever the row passed in holds.
    List().Execute(
        QStringLiteral("update CompanyMaster set Add1 = ?, Add2 = ?, City = ?, Phone = ?, "
                       "BusinessType = ?, Terms = ?, TINNo = ?, TINDated = ?, CSTNo = ?, "
                       "CSTDated = ?, ProfileType = ?, PurQtyUnit = ?, PurRateUnit = ?, "
                       "PurPiecesUnit = ?, SaleQtyUnit = ?, SaleRateUnit = ?, SalePiecesUnit = ?, "
                       "RateFrom = ?, ItemWiseSaleDiscount = ?, SaleExcSTDisOnPer = ?, "
                       "SerialWiseTakaNo = ?, VatCountWithFreight = ?, DoseBaseSaleBillPrint = ? "
                       "where FolderName = ?"),
        AddressValues(r) + QVariantList{QStringLiteral("(NONE)")} + UnitAndSwitchValues(r) +
            QVariantList{r.FolderName});
}

void SetPassword(const QString& folderName, const QString& column, const QString& hash)
{
    static const QStringList columns{QStringLiteral("PasswordRead"),
                                     QStringLiteral("PasswordWrite"),
                                     QStringLiteral("PasswordAdministrator")};
    // A column name cannot be a bound value and goes into the SQL text itself, so only these three
    // exact, case-sensitive names are let through; the hash and the folder name stay bound.
    if (!columns.contains(column))
        throw std::invalid_argument("No password column " + column.toStdString());
    List().Execute(
        QStringLiteral("update CompanyMaster set %1 = ? where FolderName = ?").arg(column),
        {hash, folderName});
}

int ClaimBackupNo(const QString& folderName, const std::function<bool(int)>& free,
                  const std::function<void()>& alongside)
{
    constexpr int kNumbersTried = 10000;
    Connection& list = List();
    // Opened before the number is read, so that the read, the search for a free number and the
    // update form one unit.
    Transaction claim(list);
    const QVariant last = list.Scalar(
        QStringLiteral("select coalesce(BackupNo, 0) from CompanyMaster where FolderName = ?"),
        {folderName});
    // coalesce turns an empty BackupNo into 0, so a null result can only mean that no row matched
    // the folder.
    if (last.isNull())
        throw std::runtime_error("The company list has no row for this company.");
    int number = last.toInt() + 1;
    // With BackupNo 7 and a `free` that refuses 8 and 9, the loop ends at 10, which is then stored
    // and returned. At most 10000 numbers are tested, here 8 to 10007, and the refusal of the last
    // one throws. Without `free` the first number is taken untested.
    for (int tried = 1; free && !free(number); ++tried, ++number)
        if (tried == kNumbersTried)
            throw std::runtime_error("No free backup number is left for this company.");
    list.Execute(QStringLiteral("update CompanyMaster set BackupNo = ? where FolderName = ?"),
                 {number, folderName});
    // Runs after the update but before the commit, so a throw from it still leaves the number
    // unclaimed, and the caller sees a number only once it is committed.
    if (alongside)
        alongside();
    claim.Commit();
    return number;
}

void GiveBackBackupNo(const QString& folderName, int backupNo)
{
    // The test on BackupNo makes check and change one statement. If the failed backup held 12 and
    // the row still says 12, it becomes 11 and the next claim starts at 12 again; if another
    // backup has claimed 13 meanwhile, no row matches and nothing changes.
    List().Execute(QStringLiteral("update CompanyMaster set BackupNo = ? "
                                  "where FolderName = ? and BackupNo = ?"),
                   {backupNo - 1, folderName, backupNo});
}

void RefreshFolderExists()
{
    Connection& list = List();
    Recordset rs;
    // Takes in the rows marked "NO" too, otherwise a folder that came back could never be marked
    // "YES" again.
    rs.Open(QStringLiteral("select FolderName from CompanyMaster"), list);
    Transaction transaction(list);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = rs.Fields(0).toString();
        const bool exists = QFileInfo::exists(FolderPath(name));
        list.Execute(QStringLiteral("Update CompanyMaster set FolderExists = ? "
                                    "where FolderName = ?"),
                     {exists ? QStringLiteral("YES") : QStringLiteral("NO"), name});
    }
    // A single commit after the loop makes the new marks take effect together instead of row by
    // row.
    transaction.Commit();
}

QString FolderPath(const QString& folderName)
{
    return SystemPath(ProgramFolder::Path() + QLatin1Char('\\') + folderName);
}

QString DataFilePath(const QString& folderName)
{
    return SystemPath(DataFileSystemPath(folderName));
}

QString DataFileSystemPath(const QString& folderName)
{
    // Joined with backslashes and not passed through SystemPath, unlike the results of FolderPath
    // and DataFilePath; use DataFilePath for file access and this form for connect strings.
    return ProgramFolder::Path() + QLatin1Char('\\') + folderName + QLatin1Char('\\') +
           QString::fromLatin1(kTemplateFileName);
}

} // namespace CompanyList
