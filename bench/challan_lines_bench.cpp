// A yarn send to jobwork challan of 10,000 cartons shown in its form, in a main window's area: the
// stored challan found by its number, its lines read, filled into the grid and coloured by column,
// and the window painted, beside the plain run of the challan's line query on a bare SQLite handle.
#include "jobwork/frmLoomsJobworkYarnIssueEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "support/BenchEvents.h"
#include "support/RoundTimes.h"

#include <QMdiArea>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <vector>

namespace challan_lines_bench {

constexpr int kYarns = 20;

struct YarnIssueCompany
{
    explicit YarnIssueCompany(int lines)
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder for the benchmark");
        file = MakeBenchCompany(QStringLiteral("YARNISSUE%1").arg(lines));
        connection = std::make_shared<Connection>();
        Connection& cn = *connection;
        cn.OpenFile(file);
        ApplySchema(cn, QStringLiteral("company"), SchemaFragments(QStringLiteral("company")));
        cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                  "(101, 'SHREE GANESH JOBWORKS', '6500')"));
        cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) INSERT INTO tbl_ItemMaster (Code, Name) SELECT 300 "
                                  "+ i, 'POLYESTER FILAMENT YARN 150 DENIER ' || i FROM n"),
                   {kYarns});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, CartonNo, "
                       "ItemCodeForYarn, LotNo, Denier, Twist, SorZ, Cheese, GWt, TWt, NetWt) "
                       "SELECT 1, i, 'C' || i, 301 + i % ?, 'L' || (i % 40), '150', 'TW', 'S', "
                       "24, 50.5, 2.5, 48 FROM n"),
                   {lines, kYarns});
        cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsJbwkYarnIssueMan (SrNo, ChallanNo, "
                                  "ChallanDate, PartyCode, TotalCheese, TotalGWt, TotalTWt, "
                                  "TotalNetWt, TotalCartons) VALUES (1, '1', '2024-06-01', 101, "
                                  "?, ?, ?, ?, ?)"),
                   {24 * lines, 50.5 * lines, 2.5 * lines, 48 * lines, lines});
        cn.Execute(QStringLiteral("ANALYZE"));
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        CompanyConnection = connection;
        lineSql = "SELECT t.CartonNo AS Dummy, t.CartonNo, t.ItemCodeForYarn, i.Name, t.LotNo, "
                  "t.Denier, t.Twist, t.SorZ, t.Cheese, printf('%.3f', t.GWt) AS Gross, "
                  "printf('%.3f', t.TWt) AS Tare, printf('%.3f', t.NetWt) AS NWt, t.Remarks FROM "
                  "tbl_LoomsJbwkYarnIssueTrn t LEFT JOIN tbl_ItemMaster i ON t.ItemCodeForYarn = "
                  "i.Code WHERE t.SrNo = ? ORDER BY t.RowNo";
    }

    QString file;
    std::shared_ptr<Connection> connection;
    QByteArray lineSql;
};

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The challan shown from a new entry, in CPU time ("shownCpuMs"), each round beside a plain run of
// its line query ("plainSqlMs", untimed); "timesPlainSql" is the median of the rounds' ratios.
// "linesMade" is the grid's lines made once shown (the page in view, not the 10,000), and
// "pageFaults" the minor page faults of a show.
void BM_ShowYarnIssueChallan(benchmark::State& state)
{
    const int lines = int(state.range(0));
    YarnIssueCompany& company = DataOfSize<YarnIssueCompany>(lines);
    CompanyConnection = company.connection;
    QMdiArea area;
    area.resize(1020, 700);
    area.show();
    FormHost::SetMdiArea(&area);
    auto& form = frmLoomsJobworkYarnIssueEntry::Get();
    form.Show();
    RunUntilIdle();
    FlexGrid& grid = *form.Challan().MSHFlexGrid1;
    PlainQuery plain(company.file);
    std::vector<double> shown;
    std::vector<double> plainRuns;
    std::vector<double> ratios;
    std::vector<double> faults;
    for (auto _ : state) {
        state.PauseTiming();
        form.AddRecord();
        RunUntilIdle();
        const double plainStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(plain.Run(company.lineSql.constData(), {1}));
        plainRuns.push_back(ThreadNanoseconds() - plainStart);
        state.ResumeTiming();
        const long faultsBefore = MinorFaults();
        const double start = ThreadNanoseconds();
        form.FindRecordFromOnLine(QStringLiteral("1"));
        RunUntilIdle();
        shown.push_back(ThreadNanoseconds() - start);
        faults.push_back(double(MinorFaults() - faultsBefore));
        ratios.push_back(plainRuns.back() > 0 ? shown.back() / plainRuns.back() : 0);
    }
    if (grid.Rows() - 1 < lines)
        state.SkipWithError(qPrintable(QStringLiteral("%1 lines shown").arg(grid.Rows() - 1)));
    int made = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        made += grid.model()->index(r, 2).data().isValid() ? 1 : 0;
    state.counters["lines"] = grid.Rows() - 1;
    state.counters["linesMade"] = made;
    state.counters["shownCpuMs"] = Median(shown) / 1e6;
    state.counters["plainSqlMs"] = Median(plainRuns) / 1e6;
    state.counters["timesPlainSql"] = Median(ratios);
    state.counters["pageFaults"] = Median(faults);
    form.UnloadWithoutAsking();
    FormHost::DestroyAll();
    DeliverPostedEvents();
    FormHost::SetMdiArea(nullptr);
}
BENCHMARK(BM_ShowYarnIssueChallan)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace challan_lines_bench
