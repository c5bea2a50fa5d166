// The taka reports at a mill's scale: 200 looms weaving a taka a day for a year (73,000 takas),
// three takas in five gone on a challan of their day ten days later. The taka stock at the year's
// end filled into its work table, then also read and laid out as its form prints it; the takas
// against their standard weight; the design-number grid. Each beside the plain SQL that reads the
// same rows from the stock query.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BenchCompany.h"
#include "weaving/reports/TakaStockFills.h"

#include "support/BenchPaths.h"
#include "support/FirstPageAsWritten.h"
#include "support/RoundTimes.h"

#include <QDate>
#include <QElapsedTimer>

namespace taka_stock_bench {

constexpr int kLooms = 200;
constexpr int kDays = 365;
const QDate kFrom(2010, 4, 1);
const QDate kTo(2011, 3, 31);

void GenerateTakas(Connection& cn)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'FIRM A'), "
                              "(2, 'FIRM B')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, ItemStdWt, SaleRate) "
                              "VALUES (1, 'GREY 60', 10, 45.5), (2, 'GREY 90', 12.5, 52)"));
    cn.Execute(
        QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name) VALUES (501, 'PARTY A')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsShadeGroupMaster (Code, Name) VALUES "
                              "(1, 'DARK'), (2, 'LIGHT')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsShadeMaster (ShadeCode, ShadeName, "
                              "ShadeGroupCode) VALUES (1, 'NAVY', 1), (2, 'BLACK', 1), "
                              "(3, 'CREAM', 2)"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) "
                              "SELECT i, 'L-' || i, 1 + i % 2 FROM n"),
               {kLooms});
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "1) INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                   "ItemCode, TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate, DesignNo, "
                   "ShadeCode) SELECT d.i * ? + l.Code, 'T' || (d.i * ? + l.Code), l.Code, "
                   "'B' || l.Code, 1 + l.Code % 2, 100.5, 10 + (l.Code % 7) * 0.125, "
                   "date('2010-04-01', '+' || d.i || ' days'), date('2010-04-01', '+' || d.i || "
                   "' days'), date('2010-04-01', '+' || d.i || ' days'), 'D' || (l.Code % 12), "
                   "1 + l.Code % 3 FROM d, tbl_LoomsMaster l"),
               {kDays, kLooms, kLooms});
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "11) INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                   "FirmCode, ChallanMtrs, ChallanWt) SELECT d.i + 1, d.i + 1, "
                   "date('2010-04-11', '+' || d.i || ' days'), 501, 1, 0, 0 FROM d"),
               {kDays});
    cn.Execute(
        QStringLiteral("INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) "
                       "SELECT CAST(julianday(p.FoldingDate) - julianday('2010-04-01') AS INTEGER) "
                       "+ 1, p.LoomCode, "
                       "p.TakaNo, p.ItemCode, p.TakaMtrs, p.TakaWt FROM tbl_LoomsProductionMan p "
                       "WHERE p.LoomCode % 5 < 3 AND p.FoldingDate <= '2011-03-21'"));
    cn.CommitTrans();
    cn.Execute(QStringLiteral("ANALYZE"));
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

const QString& TakaFile()
{
    static const QString file = GeneratedBenchCompany(QStringLiteral("TAKASTOCK"), GenerateTakas);
    return file;
}

Connection& TakaConnection()
{
    static Connection cn;
    if (!cn.IsOpen())
        cn.OpenFile(TakaFile());
    return cn;
}

// The fill in its transaction, as the form's run makes it.
template <class Fill> void Filled(Fill fill)
{
    Transaction t(TakaConnection());
    fill(TakaConnection());
    t.Commit();
}

void BM_TakaStockFill(benchmark::State& state)
{
    for (auto _ : state)
        Filled([](Connection& cn) { FillTakaStock(cn, kFrom, kTo, false); });
}
BENCHMARK(BM_TakaStockFill)->Unit(benchmark::kMillisecond);

// The fill, then report file 205 read with a weight-per-metre range and laid out.
void BM_TakaStockReport(benchmark::State& state)
{
    const ReportDefinition def =
        LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/205.rpt"));
    const QString connect = JetConnectString(TakaFile(), AppSettings::DbPassword());
    const QString selection = QStringLiteral("({tbl_TempLoomsTakaStock.TakaPerMtrsWt} >= 0.1 and "
                                             "{tbl_TempLoomsTakaStock.TakaPerMtrsWt} <= 0.105)");
    for (auto _ : state) {
        Filled([](Connection& cn) { FillTakaStock(cn, kFrom, kTo, false); });
        ReportFormulaValues f(def);
        const RecordTable rows = ReadDbReportSource(connect, def, f, selection);
        const LaidOutReport r = LayOutReport(def, f, rows, selection, {});
        state.counters["rows"] = double(r.recordCount);
        state.counters["pages"] = double(r.pages.size());
    }
}
BENCHMARK(BM_TakaStockReport)->Unit(benchmark::kMillisecond);

const char* const kStockPlain =
    "SELECT TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, ComingFrom, Mtrs, "
    "Wt, GreySaleRate, Mtrs * GreySaleRate, Wt / Mtrs FROM qry_LoomsTakaStockReport WHERE "
    "(TakaDate = '' OR (TakaDate >= ? AND TakaDate <= ?)) AND (DespatchedSrNo IS NULL OR "
    "DespatchedChallanDate > ?) ORDER BY TakaNo";

// What both runs of the detailed stock by number share: report file 205, its sort and the
// period of the plain query.
struct StockByNumber
{
    const ReportDefinition def =
        LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/205.rpt"));
    const QString connect = JetConnectString(TakaFile(), AppSettings::DbPassword());
    const QStringList sort = {QStringLiteral("+{tbl_TempLoomsTakaStock.TakaNo}")};
    const QVariantList period = {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31"),
                                 QStringLiteral("2011-03-31")};
};

// A fill whose steps' CPU time (of the thread that runs them) is kept.
class TimedFill : public WorkTableFill
{
public:
    explicit TimedFill(WorkTableFill& fill) : m_fill(fill) {}
    bool Step() override
    {
        const double start = ThreadNanoseconds();
        const bool more = m_fill.Step();
        nanoseconds += ThreadNanoseconds() - start;
        return more;
    }
    void Finish() override { m_fill.Finish(); }
    bool Found() const override { return m_fill.Found(); }
    bool InReportOrder() const override { return m_fill.InReportOrder(); }
    qint64 LinesAfter() const override { return m_fill.LinesAfter(); }
    double nanoseconds = 0;

private:
    WorkTableFill& m_fill;
};

// The detailed stock of every taka as its form shows it, in each of the form's orders: by taka
// number (0), by quality (1), by date (2), by firm (3), by metres (4), and with the despatch
// details by number (5). From the click the first lines written in print order, read and laid
// out as page 1 ("firstPageMs"), then the rest written a slice at a time, read and counted
// ("wholeMs", the page count known). Each round beside the plain run of the stock query in the
// same order (with the despatch details, reading the challan's totals); "xPlain" is the median
// round's CPU time of the report (every thread of the process: the count runs on threads of its
// own) over the plain run's; "fillMs" the CPU of the fill's steps.
void BM_TakaStockAsShown(benchmark::State& state)
{
    struct Order
    {
        const char* label;
        QStringList fields;
        const char* plainOrder;
    };
    static const Order orders[] = {
        {"by number", {QStringLiteral("TakaNo")}, "TakaNo"},
        {"by quality", {QStringLiteral("ItemName"), QStringLiteral("TakaNo")}, "ItemName, TakaNo"},
        {"by date", {QStringLiteral("TakaDate"), QStringLiteral("TakaNo")}, "TakaDate, TakaNo"},
        {"by firm", {QStringLiteral("FirmName"), QStringLiteral("TakaNo")}, "FirmName, TakaNo"},
        {"by metres", {QStringLiteral("Mtrs")}, "Mtrs"},
        {"with despatch, by number", {QStringLiteral("TakaNo")}, "TakaNo"},
    };
    const Order& order = orders[state.range(0)];
    const bool withDespatch = state.range(0) == 5;
    state.SetLabel(order.label);
    const StockByNumber run;
    const ReportDefinition def =
        withDespatch ? LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/208.rpt"))
                     : run.def;
    QStringList sort;
    for (const QString& field : order.fields)
        sort << QStringLiteral("+{tbl_TempLoomsTakaStock.%1}").arg(field);
    const QString plainSql =
        withDespatch
            ? QStringLiteral(
                  "SELECT TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, "
                  "ComingFrom, Mtrs, Wt, GreySaleRate, Mtrs * GreySaleRate, Wt / Mtrs, "
                  "DespatchedChallanDate, DespatchedChallanNo, DespatchedPartyCode, "
                  "DespatchedPartyName, DespatchedChallanMtrs, DespatchedChallanWt, "
                  "DespatchedMtrs FROM qry_LoomsTakaStockReport WHERE (TakaDate = '' OR "
                  "(TakaDate >= ? AND TakaDate <= ?)) ORDER BY %1")
                  .arg(QString::fromLatin1(order.plainOrder))
            : QString::fromLatin1(kStockPlain)
                  .replace(QStringLiteral("ORDER BY TakaNo"),
                           QStringLiteral("ORDER BY ") + QString::fromLatin1(order.plainOrder));
    const QVariantList period = withDespatch ? run.period.mid(0, 2) : run.period;
    // The report reads through the connection that fills it, as the program's reports read
    // through the open company's.
    const ReportConnectionFinder was =
        SetReportConnectionFinder([](const QString&) { return &TakaConnection(); });
    PlainQuery plain(TakaFile());
    ReportRounds rounds;
    std::vector<double> fillCpu;
    for (auto _ : state) {
        double cpu = ProcessNanoseconds();
        state.counters["plainRows"] = double(plain.Run(plainSql.toUtf8().constData(), period));
        rounds.plainCpu.push_back(ProcessNanoseconds() - cpu);

        cpu = ProcessNanoseconds();
        QElapsedTimer click;
        click.start();
        TakaStockFiller stock(TakaConnection(), kFrom, kTo, withDespatch, order.fields);
        TimedFill fill(stock);
        const ReportFormulaValues f(def);
        const auto pages =
            FirstPageAsWritten(state, click, fill, run.connect, def, f, QString(), sort);
        rounds.firstPageMs.push_back(double(click.nsecsElapsed()) / 1e6);
        while (pages->Feed())
            ;
        state.counters["pages"] = pages->PageCount();
        rounds.wholeMs.push_back(double(click.nsecsElapsed()) / 1e6);
        rounds.reportCpu.push_back(ProcessNanoseconds() - cpu);
        fillCpu.push_back(fill.nanoseconds);
    }
    rounds.Report(state);
    state.counters["fillMs"] = Median(fillCpu) / 1e6;
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_TakaStockAsShown)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same report by number from the whole fill, as the summary and a key beyond ASCII print
// it: the fill, the rows read and sorted, page 1 laid out, then the rest counted; "fillMs",
// "readMs" and "countMs" the CPU of the report's parts.
void BM_TakaStockWholeFillAsShown(benchmark::State& state)
{
    const StockByNumber run;
    const ReportDefinition& def = run.def;
    const QStringList& sort = run.sort;
    PlainQuery plain(TakaFile());
    ReportRounds rounds;
    std::vector<double> fillCpu, readCpu, countCpu;
    for (auto _ : state) {
        double cpu = ProcessNanoseconds();
        state.counters["plainRows"] = double(plain.Run(kStockPlain, run.period));
        rounds.plainCpu.push_back(ProcessNanoseconds() - cpu);

        const double start = ProcessNanoseconds();
        QElapsedTimer click;
        click.start();
        Filled([](Connection& cn) { FillTakaStock(cn, kFrom, kTo, false); });
        fillCpu.push_back(ProcessNanoseconds() - start);
        cpu = ProcessNanoseconds();
        ReportFormulaValues f(def);
        RecordTable rows = ReadDbReportSourcePacked(run.connect, def, f, QString(), &sort);
        readCpu.push_back(ProcessNanoseconds() - cpu);
        cpu = ProcessNanoseconds();
        const auto pages = PageReport(def, f, std::move(rows), QString(), sort);
        benchmark::DoNotOptimize(pages->PageSoFar(0).lines.data());
        rounds.firstPageMs.push_back(double(click.nsecsElapsed()) / 1e6);
        state.counters["pages"] = pages->PageCount();
        rounds.wholeMs.push_back(double(click.nsecsElapsed()) / 1e6);
        countCpu.push_back(ProcessNanoseconds() - cpu);
        rounds.reportCpu.push_back(ProcessNanoseconds() - start);
    }
    rounds.Report(state);
    state.counters["fillMs"] = Median(fillCpu) / 1e6;
    state.counters["readMs"] = Median(readCpu) / 1e6;
    state.counters["countMs"] = Median(countCpu) / 1e6;
}
BENCHMARK(BM_TakaStockWholeFillAsShown)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TakaStockPlainSql(benchmark::State& state)
{
    PlainQuery plain(TakaFile());
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(
            "SELECT TakaDate, TakaNo, ItemCode, ItemName, LoomName, BeamNo, FirmName, ComingFrom, "
            "Mtrs, Wt, GreySaleRate, Mtrs * GreySaleRate, Wt / Mtrs FROM qry_LoomsTakaStockReport "
            "WHERE (TakaDate = '' OR (TakaDate >= ? AND TakaDate <= ?)) AND "
            "(DespatchedSrNo IS NULL OR DespatchedChallanDate > ?)",
            {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31"),
             QStringLiteral("2011-03-31")}));
}
BENCHMARK(BM_TakaStockPlainSql)->Unit(benchmark::kMillisecond);

void BM_TakaVariationFill(benchmark::State& state)
{
    for (auto _ : state)
        Filled([](Connection& cn) { FillTakaVariation(cn, kFrom, kTo, TakaStockStatus::Both); });
}
BENCHMARK(BM_TakaVariationFill)->Unit(benchmark::kMillisecond);

void BM_TakaVariationPlainSql(benchmark::State& state)
{
    PlainQuery plain(TakaFile());
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(
            "SELECT *, Mtrs * ItemStdWt / 100, Wt - Mtrs * ItemStdWt / 100, Mtrs * GreySaleRate "
            "FROM qry_LoomsTakaVariationReport WHERE TakaDate = '' OR (TakaDate >= ? AND "
            "TakaDate <= ?) ORDER BY EffectiveTakaNo",
            {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31")}));
}
BENCHMARK(BM_TakaVariationPlainSql)->Unit(benchmark::kMillisecond);

void BM_TakaDesignGrid(benchmark::State& state)
{
    for (auto _ : state)
        Filled([](Connection& cn) {
            Filltbl_TempLoomsTakaStockDesignNoAsCol1(cn, kFrom, kTo);
            Filltbl_TempLoomsTakaStockDesignNoAsCol(cn);
        });
}
BENCHMARK(BM_TakaDesignGrid)->Unit(benchmark::kMillisecond);

void BM_TakaDesignGridPlainSql(benchmark::State& state)
{
    PlainQuery plain(TakaFile());
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(
            "SELECT ItemName, ShadeGroupName, ShadeName, DesignNo, sum(Mtrs) FROM "
            "qry_LoomsTakaStockReport WHERE (TakaDate = '' OR (TakaDate >= ? AND TakaDate <= ?)) "
            "AND (DespatchedSrNo IS NULL OR DespatchedChallanDate > ?) AND DesignNo <> '' "
            "GROUP BY ItemName, ShadeGroupName, ShadeName, DesignNo",
            {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31"),
             QStringLiteral("2011-03-31")}));
}
BENCHMARK(BM_TakaDesignGridPlainSql)->Unit(benchmark::kMillisecond);

} // namespace taka_stock_bench
