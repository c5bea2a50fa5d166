// Every form the menus open, opened as its menu item opens it, on an empty company and on a busy
// year's: a mill of 200 looms with 73,000 takas beside a trader's 50,000 sale bills and a ledger of
// 100,000 rows. Each form's cost from the click to the form ready (its posted events delivered) is
// counted in instructions where the machine lets a program count its own, in CPU time otherwise,
// the least of a few openings (what the form costs, without what the machine's load adds); the table printed gives each form's ratio busy / empty, largest
// first. A form whose opening grows with the year reads what the user has not asked for yet.
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/OpenCompany.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BenchCompany.h"
#include "support/BenchEvents.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace taka_stock_bench {
void GenerateTakas(Connection& cn); // the mill's year of takas and challans
}

namespace form_open_bench {

constexpr int kBills = 50000;
constexpr int kLedgerRows = 100000;
constexpr int kParties = 300; // codes 101 to 400, below the mill's party 501
constexpr int kOpenings = 5;
constexpr double kGrows = 1.5;
const char* const kCompanyType = "LOOMSJOBWORK"; // the type whose menus hold both trades

// The trader's year beside the mill's: the bills of a busy year with three lines each, and its
// ledger moved into the mill's year.
void GenerateBusyYear(Connection& cn)
{
    taka_stock_bench::GenerateTakas(cn);
    GenerateLedger(cn, kLedgerRows, kParties);
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("UPDATE tbl_TrnMan SET Date = date(Date, '-1 year')"));
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, BasicAmt, "
                   "InvoiceAmt) SELECT i, 'SAL', date('2010-04-01', '+' || (i * 365 / (? + 1)) "
                   "|| ' days'), 'B' || i, 101 + i % ?, 2, 1000 + i % 97, 1000 + i % 97 FROM n"),
               {kBills, kBills, kParties});
    cn.Execute(QStringLiteral("INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, "
                              "Quantity, Rate, Amount) SELECT m.SrNo, 'SAL', r.RowNo, 1 + "
                              "(m.SrNo + r.RowNo) % 2, 1, 10, 33.3, 333 FROM tbl_SalMan m, "
                              "(SELECT 1 AS RowNo UNION ALL SELECT 2 UNION ALL SELECT 3) r"));
    cn.CommitTrans();
    cn.Execute(QStringLiteral("ANALYZE"));
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

void GenerateNothing(Connection&) {}

// Counts this thread's instructions in user space; falls back to its CPU time in nanoseconds.
class Counter
{
public:
    Counter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~Counter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    bool Instructions() const { return m_fd >= 0; }
    const char* Unit() const { return Instructions() ? "M instr" : "ms CPU"; }

    void Start()
    {
        if (Instructions()) {
            ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
            ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
        } else {
            m_start = CpuNs();
        }
    }
    // Millions of instructions, or milliseconds of CPU.
    double Stop()
    {
        if (!Instructions())
            return double(CpuNs() - m_start) / 1e6;
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        long long count = 0;
        if (read(m_fd, &count, sizeof count) != sizeof count)
            return 0;
        return double(count) / 1e6;
    }

private:
    static long long CpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1000000000LL + t.tv_nsec;
    }

    int m_fd = -1;
    long long m_start = 0;
};

// A company opened as a login opens it, with every right; Use() makes it the open company again
// (its connection and the globals that name it), so that the two companies' openings of a form
// can follow one another under the same load of the machine.
class OpenedCompany
{
public:
    OpenedCompany(const QString& file, const QString& folder)
    {
        DbPassword = AppSettings::DbPassword();
        UserRights = QStringLiteral("Administrator");
        CompanyType = QString::fromLatin1(kCompanyType);
        YearStartDate = QDate(2010, 4, 1);
        YearEndDate = QDate(2011, 3, 31);
        CurrentDataFilePath = file;
        CompanyDsnName = folder;
        CompanyFolder = folder;
        OpenCompanyDatabase();
        m_connection = CompanyConnection;
        m_file = file;
        m_folder = folder;
        m_report = ReportConnect;
        m_connect = CompanyConnectString;
    }

    void Use() const
    {
        CompanyConnection = m_connection;
        CurrentDataFilePath = m_file;
        CompanyDsnName = m_folder;
        CompanyFolder = m_folder;
        ReportConnect = m_report;
        CompanyConnectString = m_connect;
    }

private:
    std::shared_ptr<Connection> m_connection;
    QString m_file, m_folder, m_report, m_connect;
};

void UnloadEveryForm()
{
    for (const QString& name : RegisteredForms()) {
        const FormHooks* hooks = FindForm(name);
        if (hooks && hooks->isLoaded())
            hooks->get().UnloadWithoutAsking();
    }
    DeliverPostedEvents();
}

struct Opening
{
    QString leaf;
    QString form;
    double empty = 0;
    double busy = 0;
    double Ratio() const { return empty > 0 ? busy / empty : 0; }
};

// The menu items of the company type that open a form.
std::vector<Opening> Openings()
{
    std::vector<Opening> openings;
    for (const MenuEntry& entry : MenuCatalogue()) {
        if (entry.kind != MenuKind::Leaf || entry.leaf.command != LeafCommand::OpenForm)
            continue;
        const QString form = entry.leaf.FormFor(QString::fromLatin1(kCompanyType));
        if (form.isEmpty() || !FindForm(form))
            continue;
        openings.push_back({entry.name, form});
    }
    return openings;
}

// The least cost of opening each form by its menu item in either company, the two companies in
// turn.
void Measure(std::vector<Opening>& openings, Counter& counter, const OpenedCompany& empty,
             const OpenedCompany& busy)
{
    for (Opening& opening : openings) {
        const MenuEntry* entry = FindMenuEntry(opening.leaf);
        const auto cost = [&](const OpenedCompany& company) {
            UnloadEveryForm();
            company.Use();
            counter.Start();
            RunLeaf(entry->leaf);
            DeliverPostedEvents();
            return counter.Stop();
        };
        opening.empty = opening.busy = std::numeric_limits<double>::max();
        for (int i = 0; i < kOpenings; ++i) {
            opening.empty = std::min(opening.empty, cost(empty));
            opening.busy = std::min(opening.busy, cost(busy));
        }
    }
    UnloadEveryForm();
}

void BM_FormOpeningsBusyAgainstEmpty(benchmark::State& state)
{
    if (!SetUpBenchProgramFolder())
        return state.SkipWithError("no program folder");
    // Every question an opening asks is answered by its last button (No, Cancel), every input
    // box cancelled: nothing is written and no box waits for a user.
    const BoxHandler previous = SetBoxHandler([](const ShownBox& box) {
        if (box.isInput)
            return BoxAnswer{vbCancel, {}, true};
        switch (box.buttons) {
        case vbOKCancel:
        case vbRetryCancel:
            return BoxAnswer{vbCancel, {}, false};
        case vbYesNo:
            return BoxAnswer{vbNo, {}, false};
        default:
            return BoxAnswer{vbOK, {}, false};
        }
    });
    // Start-up as the program makes it: the company list open, its form shown (and closed by
    // the first unloading, as a login closes it).
    EnsureProgramFiles();
    StartUp();
    const QString emptyFile = GeneratedBenchCompany(QStringLiteral("EMPTY"), GenerateNothing);
    const QString busyFile = GeneratedBenchCompany(QStringLiteral("BUSY"), GenerateBusyYear);
    Counter counter;
    std::vector<Opening> openings = Openings();
    const OpenedCompany empty(emptyFile, QStringLiteral("EMPTY"));
    const OpenedCompany busy(busyFile, QStringLiteral("BUSY"));
    for (auto _ : state)
        Measure(openings, counter, empty, busy);
    CompanyConnection.reset();
    SetBoxHandler(previous);

    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.Ratio() > b.Ratio(); });
    std::printf("\n%-34s %-40s %12s %12s %7s   (%s, least of %d)\n", "menu item", "form", "empty",
                "busy", "ratio", counter.Unit(), kOpenings);
    int grows = 0;
    double worst = 0;
    for (const Opening& o : openings) {
        std::printf("%-34s %-40s %12.1f %12.1f %7.2f%s\n", qPrintable(o.leaf), qPrintable(o.form),
                    o.empty, o.busy, o.Ratio(), o.Ratio() > kGrows ? "  <-- grows" : "");
        grows += o.Ratio() > kGrows ? 1 : 0;
        worst = std::max(worst, o.Ratio());
    }
    std::printf("\n");
    state.counters["forms"] = double(openings.size());
    state.counters["growing"] = grows;
    state.counters["worst_ratio"] = worst;
}
BENCHMARK(BM_FormOpeningsBusyAgainstEmpty)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace form_open_bench
