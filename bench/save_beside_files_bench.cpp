// A small save on a busy year's company whose folder holds other files (none, 500, 5,000): the
// program's save beside the plain run it is held to, the same save through the system's own file
// system on a bare handle. "timesBareSave" is the save's processor time over the plain run's
// (medians, the two taken in turn); it should not grow with the files beside the company.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchCompany.h"

#include <QFile>
#include <algorithm>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace save_beside_files_bench {

// A company of a busy year's ledger, in a folder of its own with `others` other files beside it.
struct CompanyAmongFiles
{
    explicit CompanyAmongFiles(int others)
    {
        file = MakeBenchCompany(QStringLiteral("BESIDE%1").arg(others));
        {
            Connection cn;
            cn.OpenFile(file);
            GenerateLedger(cn, 400000, 2000);
        }
        const QString folder = QFileInfo(file).path();
        for (int i = 0; i < others; ++i)
            QFile(QStringLiteral("%1/other%2.txt").arg(folder).arg(i)).open(QIODevice::WriteOnly);
    }
    QString file;
};

double ThreadCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const char kInsert[] = "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                       "VALUES (1, 'BNC', '2011-09-01', 101, 102, 1, 0)";
const char kDelete[] = "DELETE FROM tbl_TrnMan WHERE Type = 'BNC'";

void BM_SaveBesideFiles(benchmark::State& state)
{
    const CompanyAmongFiles& company = DataOfSize<CompanyAmongFiles>(int(state.range(0)));
    Connection program;
    program.OpenFile(company.file);
    sqlite3* bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(company.file).constData(), &bare, SQLITE_OPEN_READWRITE,
                    "unix");
    sqlite3_exec(bare, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    std::vector<double> saves, bareSaves;
    for (auto _ : state) {
        double cpu = ThreadCpuSeconds();
        {
            Transaction save(program);
            program.Execute(QString::fromLatin1(kInsert));
            program.Execute(QString::fromLatin1(kDelete));
            save.Commit();
        }
        saves.push_back(ThreadCpuSeconds() - cpu);
        cpu = ThreadCpuSeconds();
        sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(bare, kInsert, nullptr, nullptr, nullptr);
        sqlite3_exec(bare, kDelete, nullptr, nullptr, nullptr);
        sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
        bareSaves.push_back(ThreadCpuSeconds() - cpu);
    }
    sqlite3_close(bare);
    state.counters["saveCpuUs"] = Median(saves) * 1e6;
    state.counters["bareSaveCpuUs"] = Median(bareSaves) * 1e6;
    state.counters["timesBareSave"] = Median(saves) / Median(bareSaves);
}
BENCHMARK(BM_SaveBesideFiles)
    ->ArgName("others")
    ->Arg(0)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace save_beside_files_bench
