#include "yearend/YearEnd.h"

#include "finreports/outstanding/modOutStandingDue.h"
#include "payroll/common/PayrollAmounts.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RunLock.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"
#include "yearend/YearEndBalances.h"
#include "yearend/YearEndNaming.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The year's transactions, emptied in the new file (the tables this file has); the opening
// placeholder rows ("ZZZ") of accounts and items stay.
const char* const TransactionTables[] = {"tbl_AttendanceMan",
                                         "tbl_AttendanceTrn",
                                         "tbl_EmployeeUparEntry",
                                         "tbl_LoomsBeamEntry",
                                         "tbl_OrderBook",
                                         "tbl_LoomsBeamDespChlMan",
                                         "tbl_LoomsBeamDespChlTrn",
                                         "tbl_LoomsChallanMan",
                                         "tbl_LoomsChallanTrn",
                                         "tbl_LoomsChallanWithOutStkMan",
                                         "tbl_LoomsChallanWithOutStkTrn",
                                         "tbl_LoomsDailyProdEntryManual",
                                         "tbl_LoomsJbwkBeamRecdMan",
                                         "tbl_LoomsJbwkBeamRecdTrn",
                                         "tbl_LoomsJbwkEmptyMaterialIssueEntry",
                                         "tbl_LoomsJbwkEmptyMaterialRecdEntry",
                                         "tbl_LoomsJbwkPartyLotWiseOpStkMan",
                                         "tbl_LoomsJbwkPartyLotWiseOpStkTrn",
                                         "tbl_LoomsJbwkPartyOpStkInKgs",
                                         "tbl_LoomsJbwkRollsIssueEntry",
                                         "tbl_LoomsJbwkTakaRecdMan",
                                         "tbl_LoomsJbwkTakaRecdTrn",
                                         "tbl_LoomsJbwkTwistedYarnRecdEntry",
                                         "tbl_LoomsJbwkYarnIssueMan",
                                         "tbl_LoomsJbwkYarnIssueTrn",
                                         "tbl_LoomsProductionMan",
                                         "tbl_LoomsProductionTrn",
                                         "tbl_LoomsTakaOpBal",
                                         "tbl_LoomsTakaReturnMan",
                                         "tbl_LoomsTakaReturnTrn",
                                         "tbl_LoomsTPEntry",
                                         "tbl_LoomsTwistingDoffEntry",
                                         "tbl_LoomsRollsDespChlEntry",
                                         "tbl_LoomsUnderProcessOpStk",
                                         "tbl_LoomsYarnDespChlMan",
                                         "tbl_LoomsYarnDespChlTrn",
                                         "tbl_LoomsYarnIssueEntry",
                                         "tbl_LoomsYarnOpStkCartonWise",
                                         "tbl_OpSalPurBillWisePendingMan",
                                         "tbl_OpSalPurBillWisePendingTrn",
                                         "tbl_OutStandingRecPay",
                                         "tbl_PurMan",
                                         "tbl_SalMan"};
const char* const PlaceholderTables[] = {"tbl_PurTrn", "tbl_SalTrn", "tbl_TrnMan"};

// Drops the triggers on the table and returns the statements that make them again.
QStringList DropTriggersOn(Connection& connection, const QString& table)
{
    QStringList names, statements;
    {
        Recordset triggers;
        triggers.Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' "
                                     "AND tbl_name = ? COLLATE NOCASE"),
                      connection, {table});
        for (; !triggers.Eof(); triggers.MoveNext()) {
            names << triggers.Fields(QStringLiteral("name")).toString();
            statements << triggers.Fields(QStringLiteral("sql")).toString();
        }
    }
    for (const QString& name : names)
        connection.Execute(QStringLiteral("DROP TRIGGER %1").arg(QuoteIdentifier(name)));
    return statements;
}

// The threshold the pending-bill carry asks the outstanding queries with.
constexpr double kCarryThreshold = -999999;

const QString kBuildingPrefix = QString::fromLatin1(YearEndNaming::kRunPrefix);

RunArea BuildingArea()
{
    return RunArea{ProgramFolder::Path(), kBuildingPrefix};
}

const RunKind yearEndRuns([] { return QList<RunArea>{BuildingArea()}; });

} // namespace

void YearEnd::RemoveLeftRuns()
{
    ::RemoveLeftRuns(BuildingArea());
}

YearEnd::YearEnd(YearEndSource source, QString newFolder, std::function<void(int)> progress)
    : m_source(std::move(source)), m_newFolder(std::move(newFolder)),
      m_progress(std::move(progress))
{
}

void YearEnd::Step(int progress)
{
    if (m_progress)
        m_progress(progress);
}

void YearEnd::Run()
{
    Connection& closing = *m_source.Closing;
    Connection& list = *m_source.CompanyList;
    const QString home = ProgramFolder::Path();
    // The closing company's row, read before anything is made.
    Step(10);
    if (!list.HasRow(QStringLiteral("SELECT 1 FROM CompanyMaster WHERE FolderName = ?"),
                     {m_source.ClosingFolder}))
        throw DbError(QStringLiteral("The company list has no row for this company."));

    // Built under a temporary name, held by this run for its whole life; removed with everything
    // in it unless the run gets through. What a killed run left goes first.
    RemoveLeftRuns();
    QString why;
    const std::unique_ptr<RunLock> building = RunLock::Claim(home, kBuildingPrefix, &why);
    if (!building || !QDir().mkdir(building->FolderPath()))
        throw DbError(QStringLiteral("The new company's folder could not be made."), {},
                      DbError::Kind::FileAccess, why);
    const QString newFile = QDir(building->FolderPath()).filePath(QStringLiteral("DATA.Ruvo"));

    // An online copy: the file stays open to the other PCs while it is read.
    Step(20);
    closing.BackupTo(newFile);

    {
        Connection next;
        next.Open(JetConnectString(newFile, m_source.DbPassword));
        Transaction carry(next);
        Step(30);
        DeleteTransactions(next);
        Step(40);
        CarryPendingBills(next);
        CarryAccountBalances(next);
        Step(50);
        CarryItemStock(next);
        Step(60);
        CarryUparBalances(next);
        Step(70);
        CarryOpenBeams(next);
        CarryJobworkBeams(next);
        Step(75);
        CarryYarnCartons(next);
        Step(80);
        CarryTakaStock(next);
        CarryUnderProcess(next);
        CarryJobworkerHoldings(next);
        CarryJobworkerLots(next);
        Step(95);
        LoomsChangeBeamNo(next);
        carry.Commit();
        next.Close();
    }

    // The new folder takes its name and the company list its row together: a run killed between
    // the two is mended by the next start, through the note the folder carries until the row is in.
    Step(100);
    const QString target = QDir(home).filePath(m_newFolder);
    if (QFileInfo::exists(target))
        throw YearEndRefused(QStringLiteral("This Folder Name Already Exists..."));
    const auto couldNotName = [] {
        return DbError(QStringLiteral("The new company's folder could not be made."), {},
                       DbError::Kind::FileAccess);
    };
    if (!YearEndNaming::Note(*building))
        throw couldNotName();
    Watch(Naming::Noted);
    Transaction addRow(list);
    AddCompanyRow(list);
    if (!YearEndNaming::Name(*building, target))
        throw couldNotName();
    Watch(Naming::Named);
    try {
        addRow.Commit();
    } catch (...) {
        // Back under the run's name, removed with it; left named, the next start removes it.
        QDir().rename(target, building->FolderPath());
        throw;
    }
    Watch(Naming::Listed);
    YearEndNaming::Done(target);
}

void YearEnd::Watch(Naming point)
{
    if (m_watchNaming)
        m_watchNaming(point);
}

void YearEnd::DeleteTransactions(Connection& next)
{
    for (const char* name : TransactionTables) {
        const QString table = QString::fromLatin1(name);
        if (next.TableExists(table))
            next.Execute(QStringLiteral("DELETE FROM %1").arg(table));
    }
    // The new year starts with every work table free: the copy took the flags and their holders
    // of the PCs working in the closing year at that moment.
    if (next.TableExists(QStringLiteral("tbl_TempTablesInUse"))) {
        QStringList flags;
        Recordset columns;
        columns.Open(QStringLiteral("SELECT name FROM pragma_table_info('tbl_TempTablesInUse')"),
                     next);
        for (; !columns.Eof(); columns.MoveNext())
            flags << QStringLiteral("\"%1\" = 'NO'")
                         .arg(columns.Fields(QStringLiteral("name")).toString());
        if (!flags.isEmpty())
            next.Execute(QStringLiteral("UPDATE tbl_TempTablesInUse SET ") + flags.join(u", "));
    }
    if (next.TableExists(QStringLiteral("tbl_TempTableOwners")))
        next.Execute(QStringLiteral("DELETE FROM tbl_TempTableOwners"));
    // The placeholder rows are set aside and put back: emptying a whole table frees its pages at
    // once, where deleting the year's rows one by one through every index takes many times as long.
    for (const char* name : PlaceholderTables) {
        const QString table = QString::fromLatin1(name);
        if (!next.TableExists(table))
            continue;
        next.Execute(QStringLiteral("CREATE TEMP TABLE YearEndPlaceholders AS SELECT * FROM %1 "
                                    "WHERE Type = 'ZZZ'")
                         .arg(table));
        // A delete trigger would take the rows one by one: the ledger's triggers (the kept account
        // balances) are set aside while it is emptied, the balances emptied with it, and the
        // put-back placeholder rows fill them again.
        const QStringList triggers = DropTriggersOn(next, table);
        next.Execute(QStringLiteral("DELETE FROM %1").arg(table));
        if (table == QLatin1String("tbl_TrnMan") &&
            next.TableExists(QStringLiteral("sys_AccountBalance")))
            next.Execute(QStringLiteral("DELETE FROM sys_AccountBalance"));
        for (const QString& trigger : triggers)
            next.Execute(trigger);
        next.Execute(
            QStringLiteral("INSERT INTO %1 SELECT * FROM temp.YearEndPlaceholders").arg(table));
        next.Execute(QStringLiteral("DROP TABLE temp.YearEndPlaceholders"));
    }
}

// The bills still open on the last day become the new year's opening pending bills: one header
// per party and side, one line per bill and receipt or payment, bill numbers prefixed "Op ".
void YearEnd::CarryPendingBills(Connection& next)
{
    Connection& closing = *m_source.Closing;
    TempTableInUseGuard flag(closing, QStringLiteral("TempOutStandingSalPur"));
    if (!flag.Taken())
        throw YearEndRefused(TempTableInUseGuard::InUseMessage());
    const QDate end = m_source.YearEnd;
    for (const QString& side : {QStringLiteral("Sales"), QStringLiteral("Purchase")}) {
        // Every bill open on the last day is carried, whenever it falls due; a bill the closing
        // year marked cleared is not, whatever the date of its last settlement.
        RefillOutStandingRows(closing,
                              {end, end, NoDueDateLimit(), kCarryThreshold, side, NoDueDateLimit()},
                              QString(), false);
        CarryOutStandingRows(closing, next, side);
    }
}

void YearEnd::CarryAccountBalances(Connection& next)
{
    m_netResult = CarryClosingBalances(*m_source.Closing, next, m_source.YearEnd);
}

void YearEnd::CarryItemStock(Connection& next)
{
    CarryClosingStock(*m_source.Closing, next);
}

// Each employee's upar as on the last day opens the new year, on the balance rule the upar report
// and the wage reports use. An employee the new file does not have is skipped.
void YearEnd::CarryUparBalances(Connection& next)
{
    for (const UparSums& e :
         ReadUparSums(*m_source.Closing, QDate(), m_source.YearEnd, UparAsOnDateMode()))
        next.Execute(QStringLiteral("UPDATE tbl_LoomsEmployeeMaster SET OpUpar = ? WHERE Code = ?"),
                     {UparBalanceOf(e.OpUpar, e.Paid, e.Returned, true), e.Code});
}

// The cartons still in stock on the last day become the new year's opening cartons, numbered
// 1, 2, 3 ... in the order of the carton-wise balance, without remarks.
void YearEnd::CarryYarnCartons(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!FillYarnCartonWiseBalRows(closing))
        throw YearEndRefused(TempTableInUseGuard::InUseMessage());
    static const QStringList columns = {
        QStringLiteral("ItemCode"), QStringLiteral("CartonNo"), QStringLiteral("YarnBase"),
        QStringLiteral("Denier"),   QStringLiteral("LotNo"),    QStringLiteral("Grade"),
        QStringLiteral("SorZ"),     QStringLiteral("Cheese"),   QStringLiteral("GrossWt"),
        QStringLiteral("TareWt"),   QStringLiteral("NetWt"),    QStringLiteral("Rate"),
        QStringLiteral("Amount")};
    Recordset cartons;
    cartons.Open(QStringLiteral("select %1 from tbl_TempLoomsYarnCartonWiseBal where "
                                "RetOrIssueDate is null order by TempTableRowNo")
                     .arg(columns.join(QStringLiteral(", "))),
                 closing);
    const QString insert =
        QStringLiteral("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, %1, Remarks) values "
                       "(?%2, '')")
            .arg(columns.join(QStringLiteral(", ")),
                 QStringLiteral(", ?").repeated(columns.size()));
    qlonglong srNo = 0;
    for (; !cartons.Eof(); cartons.MoveNext()) {
        QVariantList values{++srNo};
        for (const QString& column : columns)
            values << cartons.Fields(column);
        next.Execute(insert, values);
    }
}

// The takas not yet despatched become the new year's opening takas, numbered 1, 2, 3 ... with
// "Op" before each taka number. The taka stock query comes with the despatch part; a file without
// it has no stock to carry.
void YearEnd::CarryTakaStock(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!closing.TableExists(QStringLiteral("qry_LoomsTakaStockReport")))
        return;
    Recordset takas;
    takas.Open(
        QStringLiteral("select TakaNo, ItemCode, Mtrs, Wt, FirmCode, GradeCode, DesignNo, "
                       "ShadeCode from qry_LoomsTakaStockReport where DespatchedSrNo is null"),
        closing);
    qlonglong srNo = 0;
    for (; !takas.Eof(); takas.MoveNext())
        next.Execute(
            QStringLiteral("insert into tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                           "FirmCode, GradeCode, DesignNo, ShadeCode, TakaDate) values (?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?)"),
            {++srNo, QStringLiteral("Op") + takas.Fields(QStringLiteral("TakaNo")).toString(),
             takas.Fields(QStringLiteral("ItemCode")), takas.Fields(QStringLiteral("Mtrs")),
             takas.Fields(QStringLiteral("Wt")), takas.Fields(QStringLiteral("FirmCode")),
             takas.Fields(QStringLiteral("GradeCode")), takas.Fields(QStringLiteral("DesignNo")),
             takas.Fields(QStringLiteral("ShadeCode")).isNull()
                 ? QVariant(0)
                 : takas.Fields(QStringLiteral("ShadeCode")),
             DbDate(NextYear(m_source.YearStart))});
}

void YearEnd::AddCompanyRow(Connection& list)
{
    static const char* const copied =
        "CompanyName, PasswordAdministrator, PasswordWrite, PasswordRead, Add1, Add2, City, "
        "Phone, BusinessType, Terms, ChallanTerms, JobWorkTerms, TINNo, TINDated, CSTNo, "
        "CSTDated, ExciseNo, ExciseDated, CompanyType, PurQtyUnit, PurRateUnit, PurPiecesUnit, "
        "SaleQtyUnit, SaleRateUnit, SalePiecesUnit, RateFrom, ItemWiseSaleDiscount, ProfileType, "
        "SaleExcSTDisOnPer, FolderExists, SerialWiseTakaNo, VatCountWithFreight, "
        "DoseBaseSaleBillPrint";
    // The passwords go across as the hashes they are stored as.
    list.Execute(
        QStringLiteral("INSERT INTO CompanyMaster (FolderName, FromDate, ToDate, BackupNo, "
                       "%1) SELECT ?, ?, ?, 0, %1 FROM CompanyMaster WHERE FolderName = ?")
            .arg(QString::fromLatin1(copied)),
        {m_newFolder, NextYear(m_source.YearStart), NextYear(m_source.YearEnd),
         m_source.ClosingFolder});
}
