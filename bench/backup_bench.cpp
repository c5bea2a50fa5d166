// A company's backup (its copy taken and checked, compacted and packed into the numbered archive)
// beside the plain run it is held to: the same data file compressed by zlib at level 6 into a
// file, as gzip does by default. "cpuTimesDeflate6" is the backup's processor time over the plain
// run's (each the median of its runs, taken in turn), "timesDeflate6" the same of their times.
// BM_BackupMemory runs the backup of a company of 200 MB and of 1 GB in a process of its own and
// gives its peak memory, which must not grow with the file, beside its processor time over the
// plain run's.
#include "platform/system/AppSettings.h"
#include "shell/company/CompanyBackup.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "support/OtherPc.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace backup_bench {

// A busy firm's company of `rows` ledger rows (about 160 bytes a row on disk), in a folder of the
// program folder of its own, with its row in the company list.
struct BackupCompany
{
    explicit BackupCompany(int rows) : folder(QStringLiteral("BACKUP%1").arg(rows))
    {
        file = MakeBenchCompany(folder);
        {
            Connection cn;
            cn.OpenFile(file);
            GenerateLedger(cn, rows, 2000);
        }
        megabytes = double(QFileInfo(file).size()) / (1024 * 1024);
        CompanyListConnection = std::make_shared<Connection>();
        CompanyListConnection->OpenFile(
            ProgramFolderFile(QString::fromLatin1(kCompanyListFileName)));
        CompanyListConnection->Execute(
            QStringLiteral("INSERT OR IGNORE INTO CompanyMaster (FolderName, CompanyName, "
                           "FromDate, ToDate, FolderExists) VALUES (?, 'BUSY TEXTILES', "
                           "'2011-04-01', '2012-03-31', 'YES')"),
            {folder});
        DbPassword = AppSettings::DbPassword();
    }
    QString folder;
    QString file;
    double megabytes = 0;
};

QString TargetFolder()
{
    const QString folder = BenchHome().path() + QStringLiteral("/backups");
    QDir().mkpath(folder);
    return folder;
}

// The plain run: the file read in blocks and deflated at level 6 into a file of its own.
void Deflate6(const QString& file)
{
    QFile in(file);
    QFile out(TargetFolder() + QStringLiteral("/plain.deflate"));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return;
    z_stream stream = {};
    deflateInit(&stream, 6);
    std::vector<unsigned char> input(1 << 16);
    std::vector<unsigned char> output(1 << 16);
    int flush = Z_NO_FLUSH;
    do {
        const qint64 n = in.read(reinterpret_cast<char*>(input.data()), qint64(input.size()));
        flush = n <= 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = uInt(std::max<qint64>(n, 0));
        do {
            stream.next_out = output.data();
            stream.avail_out = uInt(output.size());
            deflate(&stream, flush);
            out.write(reinterpret_cast<const char*>(output.data()),
                      qint64(output.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    out.close();
    QFile::remove(out.fileName());
}

// The processor time the process has used, in seconds.
double CpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The time and the processor time of one run of `work`.
struct Spent
{
    double seconds = 0;
    double cpuSeconds = 0;
};

template <class Work> Spent Measure(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = CpuSeconds();
    work();
    return {double(timer.nsecsElapsed()) / 1e9, CpuSeconds() - cpu};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_Deflate6(benchmark::State& state)
{
    const BackupCompany& company = DataOfSize<BackupCompany>(int(state.range(0)));
    for (auto _ : state)
        Deflate6(company.file);
    state.counters["fileMB"] = company.megabytes;
}
BENCHMARK(BM_Deflate6)->Arg(400000)->Arg(1250000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Backup(benchmark::State& state)
{
    const BackupCompany& company = DataOfSize<BackupCompany>(int(state.range(0)));
    std::vector<double> plain, plainCpu, backup, backupCpu;
    for (auto _ : state) {
        state.PauseTiming();
        const Spent deflate = Measure([&] { Deflate6(company.file); });
        plain.push_back(deflate.seconds);
        plainCpu.push_back(deflate.cpuSeconds);
        state.ResumeTiming();
        QString archive;
        const Spent run =
            Measure([&] { archive = CompanyBackup::Run(company.folder, TargetFolder()); });
        backup.push_back(run.seconds);
        backupCpu.push_back(run.cpuSeconds);
        state.PauseTiming();
        state.counters["archiveMB"] = double(QFileInfo(archive).size()) / (1024 * 1024);
        QFile::remove(archive);
        state.ResumeTiming();
    }
    state.counters["fileMB"] = company.megabytes;
    state.counters["deflate6Ms"] = Median(plain) * 1000;
    state.counters["deflate6CpuMs"] = Median(plainCpu) * 1000;
    state.counters["backupCpuMs"] = Median(backupCpu) * 1000;
    state.counters["timesDeflate6"] = Median(backup) / Median(plain);
    state.counters["cpuTimesDeflate6"] = Median(backupCpu) / Median(plainCpu);
}
BENCHMARK(BM_Backup)->Arg(400000)->Arg(1250000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A figure of this process's memory from /proc/self/status ("VmRSS", "VmHWM"), in kB.
long MemoryKb(const char* name)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, name, length) == 0 && line[length] == ':')
            kb = std::atol(line + length + 1);
    std::fclose(status);
    return kb;
}

// The processor time of the children waited for, in seconds.
double ChildrenCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The backup run in a child process: "peakMiB" is the most memory the child
// held, "addedMiB" that less what it held as it began (the benchmark's own, which it inherits), and
// "cpuTimesDeflate6" its processor time over the plain run's on the same file.
void BM_BackupMemory(benchmark::State& state)
{
    const BackupCompany& company = DataOfSize<BackupCompany>(int(state.range(0)));
    for (auto _ : state) {
        const Spent plain = Measure([&] { Deflate6(company.file); });
        int told[2];
        if (::pipe(told) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const double childCpu = ChildrenCpuSeconds();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(told[0]);
            // A connection is not carried across fork: the child opens the list again, leaving the
            // parent's as it is.
            new std::shared_ptr<Connection>(std::move(CompanyListConnection));
            CompanyListConnection = std::make_shared<Connection>();
            CompanyListConnection->OpenFile(
                ProgramFolderFile(QString::fromLatin1(kCompanyListFileName)));
            ::malloc_trim(0);
            long figures[3] = {MemoryKb("VmRSS"), 0, 0};
            try {
                QFile::remove(CompanyBackup::Run(company.folder, TargetFolder()));
                figures[2] = 1;
            } catch (...) {
            }
            figures[1] = MemoryKb("VmHWM");
            (void)!::write(told[1], figures, sizeof figures);
            ::_exit(0);
        }
        ::close(told[1]);
        long figures[3] = {};
        const bool read = ::read(told[0], figures, sizeof figures) == sizeof figures;
        ::close(told[0]);
        ::waitpid(child, nullptr, 0);
        const double backupCpu = ChildrenCpuSeconds() - childCpu;
        if (!read || figures[2] != 1) {
            state.SkipWithError("the backup failed");
            return;
        }
        state.counters["peakMiB"] = double(figures[1]) / 1024;
        state.counters["addedMiB"] = double(figures[1] - figures[0]) / 1024;
        state.counters["backupCpuMs"] = backupCpu * 1000;
        state.counters["deflate6CpuMs"] = plain.cpuSeconds * 1000;
        state.counters["cpuTimesDeflate6"] = backupCpu / plain.cpuSeconds;
    }
    state.counters["fileMB"] = company.megabytes;
}
BENCHMARK(BM_BackupMemory)
    ->Arg(1250000)
    ->Arg(6500000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Another PC saving small entries one after another all through a backup of a company of 200 MB
// and of 1 GB: "otherMaxMs" is the longest any save took, which must not grow with the file.
void BM_SaveDuringBackup(benchmark::State& state)
{
    const BackupCompany& company = DataOfSize<BackupCompany>(int(state.range(0)));
    ::sync(); // the company just made is on the disk, as a working company is
    OtherPc other(company.file);
    for (auto _ : state) {
        const QString archive = CompanyBackup::Run(company.folder, TargetFolder());
        state.PauseTiming();
        QFile::remove(archive);
        state.ResumeTiming();
    }
    other.Report(state);
    state.counters["fileMB"] = company.megabytes;
}
BENCHMARK(BM_SaveDuringBackup)
    ->Arg(1250000)
    ->Arg(6500000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace backup_bench
