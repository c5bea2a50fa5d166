// The final accounts of a busy firm: 1,000,000 ledger rows over 5,000 accounts in one year, the
// accounts spread over the trading, profit and loss and balance-sheet groups. The profit and loss
// account and the balance sheet (vertical and two-column) each run as the form runs them: the
// trial balance filled into its work table, the run's own rows written, the report's source read
// and laid out. Compared with the plain SQLite run of the trial-balance sums alone (the query
// stepped on a bare handle), the floor that every final-accounts report has to pass.
#include "finreports/finalaccounts/BalanceSheetRows.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/RunRows.h"
#include "support/BenchCompany.h"
#include "support/BenchPaths.h"

namespace finalaccounts_bench {

constexpr int kLedgerRows = 1000000;
constexpr int kAccounts = 5000;
const QDate kAsOn(2012, 3, 31);

struct FinalAccountsCompany
{
    QString file;
    QString connect;
    Connection cn;

    FinalAccountsCompany()
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("FINAL"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        cn.OpenFile(file);
        GenerateLedger(cn, kLedgerRows, kAccounts);
        // A tenth of the accounts each are expenses, incomes, purchases and sales; the rest
        // debtors and creditors.
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_GroupMaster (Code, Name, Category, Sequence) VALUES "
            "('EXP', 'INDIRECT EXPENSES', '1002', 8), ('INC', 'INDIRECT INCOMES', '1002', 9)"));
        cn.Execute(QStringLiteral(
            "UPDATE tbl_AccountMaster SET GrpCode = CASE Code % 10 WHEN 0 THEN 'EXP' "
            "WHEN 1 THEN 'INC' WHEN 2 THEN 'PURC' WHEN 3 THEN 'SALE' WHEN 4 THEN '6000' "
            "ELSE '6500' END WHERE Code > 100"));
        cn.Execute(QStringLiteral("VACUUM"));
    }

    // The report file as the build installs it.
    static ReportDefinition Report(const char* name)
    {
        return LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/") +
                                    QString::fromLatin1(name));
    }

    // The trial balance as on the date into its work table, as a form's fill does.
    void FillTrialBalance()
    {
        Transaction fill(cn);
        CopyTrialBalanceUpto(cn, kAsOn);
        fill.Commit();
    }

    int LayOut(const ReportDefinition& def, const QStringList& formulas,
               const QString& selection = {})
    {
        ReportFormulaValues values(def);
        for (const QString& formula : formulas)
            values.Apply(formula);
        const RecordTable rows = ReadDbReportSource(connect, def, values, selection);
        return int(LayOutReport(def, values, rows, selection, {}).pages.size());
    }
};

FinalAccountsCompany& Company()
{
    static FinalAccountsCompany company;
    return company;
}

void BM_ProfitAndLoss(benchmark::State& state)
{
    FinalAccountsCompany& company = Company();
    const ReportDefinition def = FinalAccountsCompany::Report("60.rpt");
    for (auto _ : state) {
        const QString run = NewRunId();
        company.cn.Execute(QStringLiteral("INSERT INTO tbl_TempProfitLossShare (RunId, RowNo, "
                                          "AccCode, AccName, SharePer, ShareAmt, CreatedAt) "
                                          "VALUES (?, 1, 101, 'PARTY 1', 100, 0, ?)"),
                           {run, RunRowStamp()});
        company.FillTrialBalance();
        const QVariant gp = company.cn.Scalar(
            QStringLiteral("SELECT SumDebit - SumCredit FROM qry_SumTradingAccountGP"));
        state.counters["pages"] =
            company.LayOut(def, {QStringLiteral("GP='%1'").arg(gp.toDouble(), 0, 'f', 2),
                                 QStringLiteral("RunId='%1'").arg(run)});
        DeleteRunRows(company.cn, QStringLiteral("tbl_TempProfitLossShare"), run);
    }
}
BENCHMARK(BM_ProfitAndLoss)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BalanceSheet(benchmark::State& state)
{
    FinalAccountsCompany& company = Company();
    const ReportDefinition def = FinalAccountsCompany::Report("3.rpt");
    for (auto _ : state) {
        company.FillTrialBalance();
        state.counters["pages"] = company.LayOut(def, {});
    }
}
BENCHMARK(BM_BalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BalanceSheetTFormat(benchmark::State& state)
{
    FinalAccountsCompany& company = Company();
    const ReportDefinition def = FinalAccountsCompany::Report("268.rpt");
    for (auto _ : state) {
        const QString run = NewRunId();
        {
            Transaction fill(company.cn);
            CopyTrialBalanceUpto(company.cn, kAsOn);
            FillTFormatBalanceSheet(company.cn, run);
            fill.Commit();
        }
        state.counters["pages"] = company.LayOut(
            def, {}, QStringLiteral("{tbl_TempTFormatBalanceSheet.RunId} = '%1'").arg(run));
        DeleteRunRows(company.cn, QStringLiteral("tbl_TempTFormatBalanceSheet"), run);
    }
}
BENCHMARK(BM_BalanceSheetTFormat)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain run: the trial-balance sums as on the date, stepped on a bare SQLite handle.
void BM_TrialBalancePlainSqlite(benchmark::State& state)
{
    FinalAccountsCompany& company = Company();
    const QByteArray sql = Command(company.cn, QStringLiteral("qry_TrialBalanceUpto"))
                               .CommandText()
                               .replace(QStringLiteral(":AsOnDate"), QStringLiteral("?"))
                               .toUtf8();
    PlainQuery plain(company.file);
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(sql.constData(), {kAsOn.toString(Qt::ISODate)}));
}
BENCHMARK(BM_TrialBalancePlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace finalaccounts_bench
