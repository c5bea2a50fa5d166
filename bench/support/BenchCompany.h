// Generated companies for the data benchmarks: a program folder of their own with the template,
// company files copied from it, and a busy firm's ledger written by one statement. Also the plain
// SQLite run that each figure is compared with: the same statement stepped on a bare handle.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/SqlFunctions.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>

inline QTemporaryDir& BenchHome()
{
    static QTemporaryDir dir;
    return dir;
}

// The benchmark data of one size (a benchmark's argument: looms, bills, vouchers), made by
// `Data(size)` on first use and kept for the rest of the run.
template <class Data> Data& DataOfSize(int size)
{
    static std::map<int, std::unique_ptr<Data>> made;
    std::unique_ptr<Data>& data = made[size];
    if (!data)
        data = std::make_unique<Data>(size);
    return *data;
}

// Makes the program folder (kept when RUVO_BENCH_KEEP is set, its path printed); false when it
// cannot be made.
inline bool SetUpBenchProgramFolder()
{
    if (!BenchHome().isValid())
        return false;
    const bool keep = qEnvironmentVariableIsSet("RUVO_BENCH_KEEP");
    BenchHome().setAutoRemove(!keep);
    ProgramFolder::SetPath(BenchHome().path());
    EnsureProgramFiles();
    if (keep)
        std::printf("Program folder kept: %s\n", qPrintable(BenchHome().path()));
    return true;
}

// A company folder with a fresh copy of the template; returns the data file's path.
inline QString MakeBenchCompany(const QString& folder)
{
    const QString dir = BenchHome().path() + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/DATA.Ruvo");
    QFile::remove(file);
    QFile::copy(ProgramFolderFile(QString::fromLatin1(kTemplateFileName)), file);
    return file;
}

// A company made in `folder` from the template and filled by `generate` on a connection of its
// own (closed again before it returns); returns the data file's path.
inline QString GeneratedBenchCompany(const QString& folder, void (*generate)(Connection&))
{
    const QString file = MakeBenchCompany(folder);
    Connection cn;
    cn.OpenFile(file);
    generate(cn);
    return file;
}

// `accounts` parties (codes 101 on) and `rows` ledger rows over one year, in pairs that balance:
// voucher kinds in turn, amounts of a few hundred rupees, each row's account and contra account
// spread evenly over the parties. Written by one statement in one transaction.
inline void GenerateLedger(Connection& cn, int rows, int accounts)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, "
                              "OpBal) SELECT 100 + i, 'PARTY ' || i, '6500', (i % 13) * 100.0 "
                              "FROM n"),
               {accounts});
    cn.Execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
            "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, Damt, Camt, "
            "Discr, BVno, InvoiceNo) SELECT i / 14 + 1, i % 2 + 1, "
            "substr('SALPURCIRCEPJOUBSBBCB', ((i / 2) % 7) * 3 + 1, 3), "
            "date('2011-04-01', '+' || ((i / 2) * 365 / (? / 2)) || ' days'), "
            "101 + ((i / 2) * 7919 + (i % 2) * 3) % ?, 101 + ((i / 2) * 7919 + 3 - (i % 2) * 3) % "
            "?, "
            "CASE WHEN i % 2 = 0 THEN 100 + (i / 2 % 977) * 1.25 ELSE 0 END, "
            "CASE WHEN i % 2 = 1 THEN 100 + (i / 2 % 977) * 1.25 ELSE 0 END, "
            "'Being goods sold', i / 2 + 1, i / 2 + 1 FROM n"),
        {rows, rows, accounts, accounts});
    cn.CommitTrans();
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

// The plain run: `sql` prepared on a bare read-only handle of `file` (with the program's own SQL
// functions, which stored queries call), bound and stepped to the end, every column of every row
// read by position as SQLite gives it.
class PlainQuery
{
public:
    explicit PlainQuery(const QString& file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        InstallSqlFunctions(m_db);
    }
    ~PlainQuery() { sqlite3_close_v2(m_db); }
    PlainQuery(const PlainQuery&) = delete;
    PlainQuery& operator=(const PlainQuery&) = delete;

    // Returns the number of rows.
    qint64 Run(const char* sql, const QVariantList& params = {})
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& value = params[i];
            if (value.typeId() == QMetaType::QString) {
                const QByteArray text = value.toString().toUtf8();
                sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
            }
        }
        qint64 rows = 0;
        double sum = 0;
        qint64 bytes = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    sum += double(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    sum += sqlite3_column_double(stmt, c);
                    break;
                case SQLITE_TEXT:
                    sqlite3_column_text(stmt, c);
                    bytes += sqlite3_column_bytes(stmt, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(bytes);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
inline double StatusMb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0; // kB
    }
    return 0;
}

// The peak of one run: the high-water mark is reset to what the process holds now. "peakMB" is the
// process's high-water mark over the run, "grewMB" how far it rose above what it held before.
class PeakMemory
{
public:
    PeakMemory()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        m_before = StatusMb("VmRSS");
    }
    void Report(benchmark::State& state) const
    {
        const double peak = StatusMb("VmHWM");
        state.counters["peakMB"] = peak;
        state.counters["grewMB"] = peak - m_before;
    }

private:
    double m_before = 0;
};
