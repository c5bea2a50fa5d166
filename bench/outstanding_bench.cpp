// The outstanding reports of a busy firm: 50,000 sale and 50,000 purchase bills over 500 parties,
// two thirds of them settled in part or in full (every 47th marked cleared), two opening pending
// bills per party and side, beside 100,000 other ledger rows. Beside each figure the plain SQLite
// run it is compared with:
// - BM_OutStandingFirstPage: as the outstanding forms run each layout, from the click (the work
//   table's flag, the parties planned, the first slice) to page 1 laid out ("firstPageMs"), then
//   the rest written and counted ("wholeMs"), with and without another PC saving meanwhile;
// - BM_OutStandingFirstPageWholeFill: the same with the work table filled whole in one
//   transaction before page 1 (as the forms ran before they filled in slices);
// - BM_OutStandingFill: the whole fill alone, its slices one after another;
// - BM_PlainOutStandingQueryOfLayout: the stored outstanding query of the layout stepped on a bare
// handle
//   (the whole fill is held to twice this).
#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportHost.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "support/FirstPageAsWritten.h"
#include "support/OtherPc.h"
#include "support/StepToTheEnd.h"

#include <QElapsedTimer>
#include <QFile>
#include <malloc.h>
#include <optional>
#include <thread>

namespace outstanding_bench {

// The bills of each side: 50,000, or RUVO_BENCH_OUTSTANDING_BILLS (a smaller year, to read the
// figures as a ratio of the two sizes).
int BillsPerSide()
{
    const int bills = qEnvironmentVariableIntValue("RUVO_BENCH_OUTSTANDING_BILLS");
    return bills > 0 ? bills : 50000;
}
constexpr int kParties = 500;
constexpr int kOtherLedgerRows = 100000;
const QString Folder = QStringLiteral("OUTSTAND");
const QString OtherFolder = QStringLiteral("OUTSTAN2");
const QString CompanyTitle = QStringLiteral("SHREE TEXTILES");

void GenerateBills(Connection& cn)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 10) INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) "
                              "SELECT 700 + i, 'AGENT ' || i, '6600' FROM n"));
    for (const char* side : {"Sal", "Pur"}) {
        const bool sale = QLatin1String(side) == "Sal";
        const QString type = sale ? QStringLiteral("SAL") : QStringLiteral("PUR");
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_%1Man (SrNo, Type, Date, BVno, AccCode, AgentCode, "
                       "InvoiceAmt, DueDays, MarkOutStandingCleared) SELECT i, ?, "
                       "date('2011-04-01', '+' || (i * 365 / (? + 1)) || ' days'), "
                       "CAST(i AS TEXT), 101 + (i * 7) % ?, 701 + i % 10, 1000 + (i % 977) * 3.25, "
                       "15 + (i % 4) * 15, CASE WHEN i % 47 = 0 THEN 'Yes' END FROM n")
                       .arg(QString::fromLatin1(side)),
                   {BillsPerSide(), type, BillsPerSide(), kParties});
        // Every third bill settled in full, every third in two parts of a third each.
        cn.Execute(QStringLiteral(
                       "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, "
                       "PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, "
                       "Type, BVno, AccCode, date(Date, '+20 days'), CASE WHEN SrNo % 3 = 0 THEN "
                       "InvoiceAmt ELSE round(InvoiceAmt / 3, 2) END, SrNo, 'CIR' FROM tbl_%1Man "
                       "WHERE SrNo % 3 <> 2 AND Type = ?")
                       .arg(QString::fromLatin1(side)),
                   {type});
        cn.Execute(QStringLiteral(
                       "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, "
                       "PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, "
                       "Type, BVno, AccCode, date(Date, '+40 days'), round(InvoiceAmt / 3, 2), "
                       "SrNo, 'CIR' FROM tbl_%1Man WHERE SrNo % 3 = 1 AND Type = ?")
                       .arg(QString::fromLatin1(side)),
                   {type});
        // Two opening bills per party, a part of each received before the year.
        const QString opening = sale ? QStringLiteral("OpSales") : QStringLiteral("OpPurchase");
        cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, "
                                  "Type, PartyCode) SELECT i, ?, 100 + i FROM n"),
                   {kParties, opening});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "2 * ?) INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, "
                       "AgentCode, BillNo, BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt) "
                       "SELECT (i + 1) / 2, 2 - i % 2, ?, 0, 'OB' || i, '2011-02-01', "
                       "'2011-03-01', 2000 + i, '2011-02-15', 500 FROM n"),
                   {kParties, opening});
    }
    cn.CommitTrans();
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

class BusyFirm
{
public:
    BusyFirm()
    {
        file = MakeBenchCompany(Folder);
        {
            Connection cn;
            cn.OpenFile(file);
            GenerateLedger(cn, kOtherLedgerRows, kParties);
            GenerateBills(cn);
            cn.Execute(QStringLiteral("VACUUM"));
        }
        // A second company of the same year for the multi-company list: a copy of this one.
        otherFile = MakeBenchCompany(OtherFolder);
        QFile::remove(otherFile);
        QFile::copy(file, otherFile);
        connect = JetConnectString(file, AppSettings::DbPassword());
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->Open(connect);
        CompanyListConnection = std::make_shared<Connection>();
        CompanyListConnection->OpenFile(
            ProgramFolderFile(QString::fromLatin1(kCompanyListFileName)));
        for (const auto& [folder, name] : {std::pair{Folder, CompanyTitle},
                                           std::pair{OtherFolder, QStringLiteral("SHREE WEAVES")}})
            CompanyListConnection->Execute(
                QStringLiteral("INSERT OR IGNORE INTO CompanyMaster (FolderName, CompanyName, "
                               "FromDate, ToDate, FolderExists) VALUES (?, ?, '2011-04-01', "
                               "'2012-03-31', 'YES')"),
                {folder, name});
        CompanyFolder = Folder;
        YearStartDate = QDate(2011, 4, 1);
        YearEndDate = QDate(2012, 3, 31);
    }

    QString file;
    QString otherFile;
    QString connect;
};

BusyFirm& Firm()
{
    static BusyFirm firm;
    return firm;
}

// The layouts the outstanding forms print, each by its choices.
struct Layout
{
    const char* name;
    const char* side;
    QDate dueAsOn;     // invalid: no due-date limit
    double threshold;  // 0 or every bill
    QString selection; // the report's selection formula ("%1": the days of 01-10-2011)
    bool multi;        // every company of the year
    QStringList picks; // the picked parties of the selection
};

const Layout& LayoutOf(int index)
{
    static const Layout layouts[] = {
        {"sales outstanding", "Sales", {}, 0, {}, false, {}},
        {"sales due", "Sales", {2011, 12, 31}, 0, {}, false, {}},
        {"sales all", "Sales", {}, kAllBillsThreshold, {}, false, {}},
        {"purchase outstanding", "Purchase", {}, 0, {}, false, {}},
        {"purchase due", "Purchase", {2011, 12, 31}, 0, {}, false, {}},
        {"purchase all", "Purchase", {}, kAllBillsThreshold, {}, false, {}},
        {"sales by bill days",
         "Sales",
         {},
         0,
         QStringLiteral("({tbl_TempOutStandingSalPur.AboveBillDays} >= %1 and "
                        "{tbl_TempOutStandingSalPur.AboveBillDays} <= 99999) "),
         false,
         {}},
        {"sales selective parties",
         "Sales",
         {},
         0,
         QStringLiteral("{tbl_TempOutStandingSalPur.AccName} = 'PARTY 250' or "
                        "{tbl_TempOutStandingSalPur.AccName} = 'PARTY 99'"),
         false,
         {QStringLiteral("PARTY 250"), QStringLiteral("PARTY 99")}},
        {"sales of every company", "Sales", {}, 0, {}, true, {}},
    };
    return layouts[index];
}

// The layout a run of a benchmark over every layout measures, named in its label.
const Layout& LabelledLayout(benchmark::State& state)
{
    const Layout& layout = LayoutOf(int(state.range(0)));
    state.SetLabel(layout.name);
    return layout;
}

// A benchmark run over every layout, three times each.
void EveryLayout(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("layout")->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(3);
}

// The layout's selection: the bills older than those of 01-10-2011, half the year's.
QString SelectionOf(const Layout& layout)
{
    return layout.selection.contains(QStringLiteral("%1"))
               ? layout.selection.arg(QDate(2011, 10, 1).daysTo(QDate::currentDate()))
               : layout.selection;
}

OutStandingArgs ArgsOf(const Layout& layout)
{
    return {YearEndDate, YearEndDate, layout.dueAsOn.isValid() ? layout.dueAsOn : NoDueDateLimit(),
            layout.threshold, QString::fromLatin1(layout.side)};
}

ReportDefinition Rpt(const char* name)
{
    QFile rpt(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/RPTFILES/") +
              QString::fromLatin1(name));
    if (!rpt.open(QIODevice::ReadOnly))
        qFatal("%s not found beside the benchmark", name);
    return ParseReportDefinition(rpt.readAll(), QString::fromLatin1(name));
}

ReportFormulaValues FormulasOf(const ReportDefinition& rpt, const Layout& layout)
{
    ReportFormulaValues f(rpt);
    f.Apply(QStringLiteral("Title='") + CompanyTitle + u'\'');
    f.Apply(QStringLiteral("SubHeaderMain='Out-Standing Sales Reports'"));
    f.Apply(QStringLiteral("SubHeader='Party-Wise (OutStanding)  Upto Bill Date : 31-03-2012'"));
    Q_UNUSED(layout);
    return f;
}

// The companies of the layout: this one, or this one and the other of the same year.
std::vector<OutStandingCompany> CompaniesOf(const Layout& layout)
{
    if (!layout.multi)
        return {{nullptr, CompanyTitle}};
    auto other = std::make_shared<Connection>();
    other->Open(JetConnectString(Firm().otherFile, AppSettings::DbPassword()));
    other->SetReadOnlyLogin(true);
    return {{nullptr, CompanyTitle}, {std::move(other), QStringLiteral("SHREE WEAVES")}};
}

// As the outstanding form runs the layout: the work table's flag, the parties planned and the
// first slice written, page 1 of 59.rpt laid out from it while the rest is written a slice every
// 10 ms (the preview's timer) and counted. "firstPageMs" from the click to page 1, "wholeMs" to
// the last row written and the page count known. "other" 1: another PC saves meanwhile
// (otherMaxMs, otherFailed).
void BM_OutStandingFirstPage(benchmark::State& state)
{
    BusyFirm& firm = Firm();
    const Layout& layout = LabelledLayout(state);
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return CompanyConnection.get(); });
    const ReportDefinition rpt = Rpt("59.rpt");
    const ReportFormulaValues f = FormulasOf(rpt, layout);
    for (auto _ : state) {
        malloc_trim(0);
        std::optional<OtherPc> other;
        if (state.range(1) != 0)
            other.emplace(firm.file);
        QElapsedTimer click;
        click.start();
        TempTableInUseGuard flag(*CompanyConnection, QStringLiteral("TempOutStandingSalPur"));
        const NamePicks picks{layout.picks, true};
        OutStandingFiller fill(*CompanyConnection, ArgsOf(layout), CompaniesOf(layout), true,
                               picks.IsEmpty() ? nullptr : &picks);
        const auto pages =
            FirstPageAsWritten(state, click, fill, firm.connect, rpt, f, SelectionOf(layout));
        while (pages->Feed())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.counters["pages"] = pages->PageCount();
        state.counters["wholeMs"] = double(click.nsecsElapsed()) / 1e6;
        state.counters["inOrder"] = fill.InReportOrder();
        if (other)
            other->Report(state);
        state.counters["rows"] = fill.Written();
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_OutStandingFirstPage)
    ->ArgNames({"layout", "other"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The whole fill alone, its slices one after another (no pauses), against the plain query below.
void BM_OutStandingFill(benchmark::State& state)
{
    Firm();
    const Layout& layout = LabelledLayout(state);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        OutStandingFiller fill(*CompanyConnection, ArgsOf(layout), CompaniesOf(layout), true);
        state.counters["planMs"] = double(clock.nsecsElapsed()) / 1e6;
        state.counters["writtenMs"] = StepToTheEnd(fill, clock);
        state.counters["rows"] = fill.Written();
    }
}
BENCHMARK(BM_OutStandingFill)->Apply(EveryLayout);

// The work table filled whole, in one transaction with the flag, then page 1 of 59.rpt laid out
// from it: "firstPageMs" from the click to page 1.
void BM_OutStandingFirstPageWholeFill(benchmark::State& state)
{
    BusyFirm& firm = Firm();
    const Layout& layout = LabelledLayout(state);
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return CompanyConnection.get(); });
    const ReportDefinition rpt = Rpt("59.rpt");
    const ReportFormulaValues f = FormulasOf(rpt, layout);
    for (auto _ : state) {
        QElapsedTimer click;
        click.start();
        Connection& cn = *CompanyConnection;
        int rows = 0;
        {
            Transaction fill(cn);
            TempTableInUseGuard flag(cn, QStringLiteral("TempOutStandingSalPur"),
                                     TempTableInUseGuard::InFill{});
            OutStandingFiller whole(cn, ArgsOf(layout), CompaniesOf(layout), true);
            whole.Finish();
            rows = whole.Written();
            fill.Commit();
        }
        const QStringList sort;
        RecordTable records = ReadReportSource(firm.connect, rpt, f, SelectionOf(layout), sort);
        auto pages = PageReport(rpt, f, std::move(records), SelectionOf(layout), sort);
        const LaidOutPage first = pages->PageSoFar(0);
        benchmark::DoNotOptimize(first.lines.data());
        state.counters["firstPageMs"] = double(click.nsecsElapsed()) / 1e6;
        state.counters["rows"] = rows;
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_OutStandingFirstPageWholeFill)->Apply(EveryLayout);

// The stored outstanding query of the layout's side stepped on a bare handle.
void BM_PlainOutStandingQueryOfLayout(benchmark::State& state)
{
    BusyFirm& firm = Firm();
    const Layout& layout = LabelledLayout(state);
    const bool sale = QLatin1String(layout.side) == "Sales";
    const QByteArray sql =
        CompanyConnection
            ->Scalar(QStringLiteral("SELECT Sql FROM sys_StoredQueries WHERE Name = ?"),
                     {sale ? QStringLiteral("qry_OutStandingSalesReport")
                           : QStringLiteral("qry_OutStandingPurchaseReport")})
            .toString()
            .replace(QStringLiteral(":UptoRecPayDt"), QStringLiteral("?1"))
            .replace(QStringLiteral(":UptoInvoiceDt"), QStringLiteral("?2"))
            .replace(QStringLiteral(":UptoDueDt"), QStringLiteral("?3"))
            .replace(QStringLiteral(":ToTreatFinalBillWiseBalAmtGreaterThan"), QStringLiteral("?4"))
            .toUtf8();
    const OutStandingArgs args = ArgsOf(layout);
    const QVariantList params{args.UptoRecPayDt.toString(Qt::ISODate),
                              args.UptoInvoiceDt.toString(Qt::ISODate),
                              args.UptoDueDt.toString(Qt::ISODate), qlonglong(args.Threshold)};
    PlainQuery plain(firm.file);
    PlainQuery other(firm.otherFile);
    qint64 rows = 0;
    for (auto _ : state) {
        rows = plain.Run(sql.constData(), params);
        if (layout.multi)
            rows += other.Run(sql.constData(), params);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainOutStandingQueryOfLayout)->Apply(EveryLayout);

} // namespace outstanding_bench
