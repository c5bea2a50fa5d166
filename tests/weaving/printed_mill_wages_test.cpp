// The mill's wage and upar reports as they print, over a generated quarter: the weavers' piece
// wages from their lines, the warper's and drawer's from the beams, the master's, mendor's and
// folder's from the metres of the grey, the helpers' day wages from their attendance and each
// employee's upar; every figure of every layout against what is worked out here from the entries,
// for a period whose first and last days hold entries.
#include "GeneratedMillFixture.h"
#include "support/PrintedPage.h"

#include "payroll/common/BeamWorkerSalaryReport.h"
#include "payroll/common/ProductionStaffSalaryReport.h"
#include "payroll/common/UparDateBlock.h"
#include "payroll/frmAttendanceSalaryReport.h"
#include "payroll/frmEmployeeUparReport.h"
#include "payroll/frmLoomsDrawerSalaryReports.h"
#include "payroll/frmLoomsFolderSalaryReports.h"
#include "payroll/frmLoomsMasterSalaryReports.h"
#include "payroll/frmLoomsMendorSalaryReports.h"
#include "payroll/frmLoomsSalaryReport.h"
#include "payroll/frmLoomsWarperSalaryReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"

#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <map>

namespace {

// Each employee's upar: his opening and every voucher up to `asOn`, or with `since` only the
// vouchers from `since` to `asOn`.
class UparBook
{
public:
    // Dates are compared as ISO text, where text order is date order. Without `since` the lower
    // bound stays an empty string, which no date sorts before, so the one test in the loop serves
    // both the balance and the movement.
    UparBook(const QList<QVariantMap>& employees, const QList<QVariantMap>& vouchers,
             const QDate& asOn, const QDate& since = {})
    {
        // A movement starts each employee at nothing and ignores his opening; a balance starts
        // from the opening. With an opening of 500, 200 paid and 50 received back within the
        // period, the balance is 650 and the movement 150.
        for (const QVariantMap& e : employees)
            m_balance[e["Code"].toLongLong()] = since.isValid() ? 0 : e["OpUpar"].toDouble();
        const QString last = asOn.toString(Qt::ISODate);
        const QString first = since.isValid() ? since.toString(Qt::ISODate) : QString();
        for (const QVariantMap& v : vouchers) {
            const QString dated = v["UparDt"].toString();
            // Both ends are inclusive: a voucher dated on `asOn` or on `since` is counted.
            if (dated > last || dated < first)
                continue;
            // Money paid to the employee raises what he holds and money received from him lowers
            // it. An employee code absent from the list gets an entry that starts at zero.
            m_balance[v["EmployeeCode"].toLongLong()] +=
                v["PaidAmt"].toDouble() - v["RecdAmt"].toDouble();
        }
    }
    // Looked up with find, since operator[] would insert and cannot be used in a const method. An
    // employee unknown to the book counts as holding nothing.
    double Of(qlonglong code) const
    {
        const auto it = m_balance.find(code);
        return it == m_balance.end() ? 0 : it->second;
    }

private:
    // Keyed by employee code, so two employees of the same name keep separate balances here.
    std::map<qlonglong, double> m_balance;
};

// Shared base of the wage tests: it works out the expected upar from the tables and sets the same
// choice on the form. The two halves must be called with the same dates, or the expected figure
// and the printed one describe different periods.
class PrintedWages : public GeneratedMillFixture
{
protected:
    // Reads both tables afresh on each call and hands the same `asOn` and `since` on to the book,
    // so an omitted `since` gives the balance and a given one the movement.
    UparBook Upar(const QDate& asOn, const QDate& since = {})
    {
        return UparBook(Entries("select Code, OpUpar from tbl_LoomsEmployeeMaster"),
                        Entries("select * from tbl_EmployeeUparEntry"), asOn, since);
    }
    // The upar block of a wage form set to the balance as on `asOn`, or with `since` to the
    // movement from `since` to `asOn`.
    static void ChooseUpar(QWidget& form, UparDateBlock& upar, const QDate& asOn,
                           const QDate& since = {})
    {
        // An invalid `since` selects the balance, the same convention that UparBook follows, so a
        // caller can pass one date pair to both.
        Click(form, since.isValid() ? "optUparOnlyBetFmAndToDt" : "optUparAsOnDate");
        if (since.isValid())
            upar.dtUparFrom->setDate(since);
        // Set in both modes: it is the day of the balance in one and the last day of the movement
        // in the other.
        upar.dtUparAsOn->setDate(asOn);
    }
};

// ---- The weavers' wages
// --------------------------------------------------------------------------

// A weaver's line of a taka: the metres he wove on a day at the rate of the taka.
struct WeaverLine
{
    // The four dates are kept as ISO text, ready for comparing and sorting. Lines() fills this
    // struct by position, so the order of the fields here must stay the order of the values there.
    QString Produced, Folded, Started, Paid, TakaNo, Loom, Firm, Grey, Worker, Shift;
    qlonglong WorkerCode = 0;
    double Mtrs = 0, Rate = 0, Amount = 0;
};

class PrintedWeaverWages : public PrintedWages
{
protected:
    // Reads the lines of every date; the test filters them by the date each case counts by. The
    // joins are inner, so a line lacking its loom, firm, grey or weaver drops out. The query sets
    // no order, which is left to the test's own sort.
    std::vector<WeaverLine> Lines()
    {
        std::vector<WeaverLine> lines;
        for (const QVariantMap& r : Entries(
                 "select t.ProductionDate, m.FoldingDate, m.StartingDate, m.SalaryDate, m.TakaNo, "
                 "l.Name as Loom, f.Name as Firm, i.Name as Grey, e.Name as Worker, "
                 "t.EmployeeCodeForWorker as WorkerCode, t.WorkerShift, t.WorkerMtrs, "
                 "t.WorkerRate, t.WorkerAmt from tbl_LoomsProductionTrn t join "
                 "tbl_LoomsProductionMan m on m.SrNo = t.SrNo join tbl_LoomsMaster l on l.Code = "
                 "m.LoomCode join tbl_LoomsFirmMaster f on f.Code = l.FirmCode join "
                 "tbl_ItemMaster i on i.Code = m.ItemCode join tbl_LoomsEmployeeMaster e on "
                 "e.Code = t.EmployeeCodeForWorker"))
            lines.push_back({r["ProductionDate"].toString(), r["FoldingDate"].toString(),
                             r["StartingDate"].toString(), r["SalaryDate"].toString(),
                             r["TakaNo"].toString(), r["Loom"].toString(), r["Firm"].toString(),
                             r["Grey"].toString(), r["Worker"].toString(),
                             r["WorkerShift"].toString(), r["WorkerCode"].toLongLong(),
                             r["WorkerMtrs"].toDouble(), r["WorkerRate"].toDouble(),
                             // The line's wage as it is paid: its amount to the paisa.
                             Money::FromDouble(r["WorkerAmt"].toDouble()).Paise().ToDouble()});
        return lines;
    }
};

// Every file the form offers: line by line under each firm, grey or weaver (by loom, taka or day),
// one line per firm or grey, and the weavers' summary and salary register with their upar; on
// each of the four dates a line is counted by, from 1 May to 16 June.
TEST_F(PrintedWeaverWages, EveryLayoutPrintsEachWeaversMetresAndWages)
{
    const QDate from(2024, 5, 1), to(2024, 6, 16);
    using Form = frmLoomsSalaryReport;
    // What the lines are grouped under. It decides the option clicked, the column left out of the
    // detail and whether upar is printed.
    enum Sort
    {
        ByFirm,
        ByGrey,
        ByWorker
    };
    // The order of lines within a group, which counts in the detail only; the summary cases carry
    // ByLoom merely to fill the field.
    enum SubSort
    {
        ByLoom,
        ByTaka,
        ByDay
    };
    // One row per printed layout to check. The same file can serve two rows, as 189.rpt does for
    // the taka and the day order, so the trace below adds the date basis to tell failures apart.
    const struct
    {
        // The object name of the option to click. It is also compared further down to tell the
        // detail from the one-line layouts and to add the signature to the register.
        const char* type; // "optDetailed", "optSummary", "OptSalaryReg"
        Sort sort;
        SubSort subSort;
        DateBasis basis;
        // True when the upar is the movement within the period, false when it is the balance on
        // the last day.
        bool uparBetween;
        const char* file;
    } cases[] = {
        {"optDetailed", ByFirm, ByLoom, DateBasis::Production, false, "188.rpt"},
        {"optDetailed", ByGrey, ByTaka, DateBasis::Folding, false, "248.rpt"},
        {"optDetailed", ByWorker, ByLoom, DateBasis::Salary, false, "190.rpt"},
        {"optDetailed", ByWorker, ByTaka, DateBasis::Starting, false, "189.rpt"},
        {"optDetailed", ByWorker, ByDay, DateBasis::Production, false, "189.rpt"},
        {"optSummary", ByFirm, ByLoom, DateBasis::Salary, false, "192.rpt"},
        {"optSummary", ByGrey, ByLoom, DateBasis::Production, false, "193.rpt"},
        {"optSummary", ByWorker, ByLoom, DateBasis::Production, false, "194.rpt"},
        {"optSummary", ByWorker, ByLoom, DateBasis::Folding, true, "194.rpt"},
        {"OptSalaryReg", ByWorker, ByLoom, DateBasis::Salary, false, "191.rpt"},
    };
    // Read once for the whole table of cases, since each case only filters and sorts its own copy.
    const std::vector<WeaverLine> all = Lines();
    // One form serves every case, so each pass sets the dates, order, type, basis and upar again;
    // otherwise a choice from the case before would carry over.
    Form& form = Form::Get();
    form.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + DateBasisOf(c.basis).Word +
                     (c.uparBetween ? " upar between" : ""));
        form.Frame->dtFrom->setDate(from);
        form.Frame->dtTo->setDate(to);
        // The order is chosen in the detail (a summary leaves it as it stands), then the type.
        Click(form, "optDetailed");
        Click(form, c.sort == ByFirm   ? "optFirmWise"
                    : c.sort == ByGrey ? "optGrayWise"
                                       : "optWorkerWise");
        Click(form, c.subSort == ByLoom   ? "optSubSortMachineWise"
                    : c.subSort == ByTaka ? "optSubSortTakaWise"
                                          : "optSubSortDateWise");
        Click(form, c.type);
        Click(form, DateBasisOf(c.basis).OptionName);
        Click(form, c.uparBetween ? "optUparOnlyBetFmAndToDt" : "optUparAsOnDate");
        // Both upar dates are set in either mode. With the balance chosen the expected figure does
        // not depend on the first of them.
        form.Upar->dtUparFrom->setDate(from);
        form.Upar->dtUparAsOn->setDate(to);
        // A null report means that nothing was laid out; the assertion then shows the prompts the
        // form raised, which usually tell why.
        const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        // Checked before the rows, because the columns built below fit this layout only and a
        // wrong file would give a confusing list of differences.
        ASSERT_EQ(page.File(), c.file);

        const QString first = from.toString(Qt::ISODate), last = to.toString(Qt::ISODate);
        std::vector<WeaverLine> lines;
        for (const WeaverLine& l : all) {
            // Picks the date this case counts by. An unset date reads as empty text, sorts before
            // the first day and so leaves the line out, as with a taka that has no folding date in
            // a case by folding.
            const QString& dated = c.basis == DateBasis::Production ? l.Produced
                                   : c.basis == DateBasis::Folding  ? l.Folded
                                   : c.basis == DateBasis::Starting ? l.Started
                                                                    : l.Paid;
            if (dated >= first && dated <= last)
                lines.push_back(l);
        }
        // Guards against a check that passes on next to nothing: with few or no lines the expected
        // rows would hardly exercise grouping and totals.
        ASSERT_GT(lines.size(), 20u);
        // The text that defines a group in this case. Groups are told apart by the printed name
        // and not by code, so two weavers of one name would fall into one group.
        const auto groupOf = [&](const WeaverLine& l) {
            return c.sort == ByFirm ? l.Firm : c.sort == ByGrey ? l.Grey : l.Worker;
        };
        const bool detailed = QString::fromLatin1(c.type) == QLatin1String("optDetailed");
        // Puts the lines in printed order: by group, then in the detail by the chosen keys. The
        // sort is stable, so lines equal in every key, such as two shifts of one day on one taka,
        // keep the order in which they were read.
        std::stable_sort(lines.begin(), lines.end(), [&](const WeaverLine& a, const WeaverLine& b) {
            if (groupOf(a) != groupOf(b))
                return TextBefore(groupOf(a), groupOf(b));
            // A summary prints one line per group, so the order within the group cannot show and
            // is left alone.
            if (!detailed)
                return false;
            // The keys after the group, compared one by one until two differ. By loom, line A1,
            // taka 7 comes before A1, taka 8 whatever their dates; by day the date decides first.
            // Both lists have the same length, which the loop relies on.
            const auto key = [&](const WeaverLine& l) {
                return c.subSort == ByLoom   ? QStringList{l.Loom, l.TakaNo, l.Produced}
                       : c.subSort == ByTaka ? QStringList{l.TakaNo, l.Produced}
                                             : QStringList{l.Produced, l.Loom, l.TakaNo};
            };
            const QStringList x = key(a), y = key(b);
            for (qsizetype k = 0; k < x.size(); ++k)
                if (x[k] != y[k])
                    return TextBefore(x[k], y[k]);
            return false;
        });
        // Must follow the same choice as the upar option clicked above: the movement over the
        // period, or the balance on its last day.
        const UparBook upar = c.uparBetween ? Upar(to, from) : Upar(to);
        QStringList columns;
        // The headings by which the page is read. In the detail the column that the lines are
        // grouped by is missing, because its name stands on a row of its own above the lines.
        if (!detailed)
            columns = QStringList{c.sort == ByFirm   ? "Firm"
                                  : c.sort == ByGrey ? "Grey Name"
                                                     : "Worker",
                                  "Meters", "Amount"};
        else if (c.sort == ByFirm)
            columns = QStringList{"Date", "Taka No.", "Loom No.", "Grey Name", "Worker",
                                  "Sh",   "Meters",   "Rate",     "Amount"};
        else if (c.sort == ByGrey)
            columns = QStringList{"Date", "Taka No.", "Loom No.", "Worker",
                                  "Sh",   "Meters",   "Rate",     "Amount"};
        else
            columns = QStringList{"Date", "Taka No.", "Loom No.", "Grey Name",
                                  "Sh",   "Meters",   "Rate",     "Amount"};
        QStringList expected;
        double totalMtrs = 0, totalAmount = 0, totalUpar = 0;
        // Walks the sorted lines once, writing a heading where a group begins, a row per line in
        // the detail, and the group's sums where it ends. This works only because the sort has
        // brought each group's lines together.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const WeaverLine& l = lines[i];
            const bool firstOfGroup = i == 0 || groupOf(lines[i - 1]) != groupOf(l);
            if (firstOfGroup && detailed)
                expected << groupOf(l);
            // Added once per group, at its first line, so that a weaver with thirty lines does not
            // count his upar thirty times. The sum has meaning only when grouped by weaver, and
            // only then is it printed.
            if (firstOfGroup && !detailed)
                totalUpar += upar.Of(l.WorkerCode);
            if (detailed) {
                // The cells are added in the order of the columns above, leaving out the same one;
                // a change to either list must be made in the other.
                QStringList cells{PrintedDate(l.Produced), l.TakaNo, l.Loom};
                if (c.sort != ByGrey)
                    cells << l.Grey;
                if (c.sort != ByWorker)
                    cells << l.Worker;
                // The rate is printed to three places, unlike the metres and the amount.
                cells << l.Shift << PrintedFigure(l.Mtrs) << PrintedFigure(l.Rate, 3)
                      << PrintedFigure(l.Amount);
                expected << cells.join(u'|');
            }
            totalMtrs += l.Mtrs;
            totalAmount += l.Amount;
            // Until the last line of a group there is nothing more to write; the sums below belong
            // to its end.
            if (i + 1 < lines.size() && groupOf(lines[i + 1]) == groupOf(l))
                continue;
            // Summed afresh from all the lines of the group, so there is no running figure to
            // reset between groups.
            double groupMtrs = 0, groupAmount = 0;
            for (const WeaverLine& m : lines)
                if (groupOf(m) == groupOf(l)) {
                    groupMtrs += m.Mtrs;
                    groupAmount += m.Amount;
                }
            if (detailed) {
                // The row helper sets the caption and places each figure under its named column,
                // so this works for all three detailed column lists although their widths differ.
                expected << PrintedRow(
                    columns, QStringLiteral("Total of %1 : ").arg(groupOf(l)),
                    {{"Meters", PrintedFigure(groupMtrs)}, {"Amount", PrintedFigure(groupAmount)}});
            } else {
                // The one-line layouts set the upar, and in the register the signature rule, in
                // the same cell as the name. The weaver's code is taken from the group's last
                // line, which is as good as any as the group is one weaver.
                QString caption = groupOf(l);
                if (c.sort == ByWorker)
                    caption += QStringLiteral("    Upar : ") + PrintedFigure(upar.Of(l.WorkerCode));
                if (QString::fromLatin1(c.type) == QLatin1String("OptSalaryReg"))
                    caption += QStringLiteral("    Signature : ________");
                expected << caption + u'|' + PrintedFigure(groupMtrs) + u'|' +
                                PrintedFigure(groupAmount);
            }
        }
        if (detailed)
            expected << PrintedRow(
                columns, QStringLiteral("Grand Totals : "),
                {{"Meters", PrintedFigure(totalMtrs)}, {"Amount", PrintedFigure(totalAmount)}});
        else // the caption stands in the first column
            expected << QStringLiteral("Grand Totals : |") + PrintedFigure(totalMtrs) + u'|' +
                            PrintedFigure(totalAmount);
        // Only the layouts that print an upar beside each weaver end with its total.
        if (!detailed && c.sort == ByWorker)
            expected << QStringLiteral("Grand Total Of Upar : ") + PrintedFigure(totalUpar);
        // The whole page is compared, row by row, so a missing, extra or misplaced row fails as
        // well as a wrong figure.
        EXPECT_TRUE(SameRows(page.Rows(columns), expected));
    }
}

// ---- The warper's and the drawer's wages
// ----------------------------------------------------------

// A beam the warper warped (paid per taka of the beam) and the drawer drew (paid per beam).
struct StaffBeam
{
    // Warped and Drawn are ISO text and stay empty while the beam has no such date. Beams() fills
    // the fields by position.
    QString Warped, Drawn, BeamNo, Loom, Grey, Warper, Drawer;
    qlonglong WarperCode = 0, DrawerCode = 0;
    double Takas = 0, WarperRate = 0, DrawerRate = 0;
};

class PrintedBeamWages : public PrintedWages
{
protected:
    // The joins are left joins, so a beam without a loom, a grey or one of the two workers is
    // still returned, with an empty name. The order by rowid matters: the test does not sort, so
    // this is the order expected on the page.
    std::vector<StaffBeam> Beams()
    {
        std::vector<StaffBeam> beams;
        for (const QVariantMap& r : Entries(
                 "select b.WarperDate, b.DrawerDate, b.BeamNo, l.Name as Loom, g.Name as Grey, "
                 "w.Name as Warper, d.Name as Drawer, b.EmployeeCodeForWarper, "
                 "b.EmployeeCodeForDrawer, b.Takas, b.WarperRate, b.DrawerRate from "
                 "tbl_LoomsBeamEntry b left join tbl_LoomsMaster l on l.Code = b.LoomCode left "
                 "join tbl_ItemMaster g on g.Code = b.ItemCodeForGrey left join "
                 "tbl_LoomsEmployeeMaster w on w.Code = b.EmployeeCodeForWarper left join "
                 "tbl_LoomsEmployeeMaster d on d.Code = b.EmployeeCodeForDrawer order by b.rowid"))
            beams.push_back({r["WarperDate"].toString(), r["DrawerDate"].toString(),
                             r["BeamNo"].toString(), r["Loom"].toString(), r["Grey"].toString(),
                             r["Warper"].toString(), r["Drawer"].toString(),
                             r["EmployeeCodeForWarper"].toLongLong(),
                             r["EmployeeCodeForDrawer"].toLongLong(), r["Takas"].toDouble(),
                             r["WarperRate"].toDouble(), r["DrawerRate"].toDouble()});
        return beams;
    }
};

// The warper over the beams warped from 7 May to 16 June and the drawer over those drawn from
// 8 May to 17 June (a beam received on each of those days), detailed and summary, with his upar
// as on the last day or moved within the period.
TEST_F(PrintedBeamWages, TheWarpersAndDrawersWagesPerBeamWithTheirUpar)
{
    // The warper's and the drawer's periods differ by a day because each is chosen to begin and
    // end on a day with an entry of its own kind.
    const struct
    {
        bool warper, detailed, uparBetween;
        QDate from, to;
        const char* file;
    } cases[] = {
        {true, true, false, {2024, 5, 7}, {2024, 6, 16}, "217.rpt"},
        {true, false, true, {2024, 5, 7}, {2024, 6, 16}, "218.rpt"},
        {false, true, true, {2024, 5, 8}, {2024, 6, 17}, "119.rpt"},
        {false, false, false, {2024, 5, 8}, {2024, 6, 17}, "120.rpt"},
    };
    const std::vector<StaffBeam> all = Beams();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The two forms are different classes, but each holds the same kind of wages block. The
        // branch below settles the form and its block, and the rest of the test then runs through
        // these two pointers.
        QWidget* form;
        BeamWorkerSalaryReport* wages;
        if (c.warper) {
            auto& f = frmLoomsWarperSalaryReports::Get();
            f.Show();
            form = &f;
            wages = f.Wages;
        } else {
            auto& f = frmLoomsDrawerSalaryReports::Get();
            f.Show();
            form = &f;
            wages = f.Wages;
        }
        wages->Frame->dtFrom->setDate(c.from);
        wages->Frame->dtTo->setDate(c.to);
        Click(*form, c.detailed ? "optDetailed" : "optSummary");
        // An invalid date as the last argument asks for the balance on the last day; a valid one
        // asks for the movement from that day.
        ChooseUpar(*form, *wages->Upar, c.to, c.uparBetween ? c.from : QDate());
        const LaidOutReport* report = RunReport(*form, wages->Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);

        const QString first = c.from.toString(Qt::ISODate), last = c.to.toString(Qt::ISODate);
        std::vector<StaffBeam> beams;
        for (const StaffBeam& b : all) {
            const QString& dated = c.warper ? b.Warped : b.Drawn;
            // Beams not yet warped, or not yet drawn, have no date and earn no wage in this
            // report.
            if (!dated.isEmpty() && dated >= first && dated <= last)
                beams.push_back(b);
        }
        // More than a token number of beams is needed, and the front of the list is read below
        // without a further check.
        ASSERT_GT(beams.size(), 3u);
        // An entry on the first day must exist, or a report that wrongly left out that day would
        // still pass. The next assertion does the same for the last day.
        ASSERT_TRUE(std::any_of(beams.begin(), beams.end(), [&](const StaffBeam& b) {
            return (c.warper ? b.Warped : b.Drawn) == first;
        }));
        ASSERT_TRUE(std::any_of(beams.begin(), beams.end(), [&](const StaffBeam& b) {
            return (c.warper ? b.Warped : b.Drawn) == last;
        }));
        // Built from the same choice that was set on the form above.
        const UparBook upar = c.uparBetween ? Upar(c.to, c.from) : Upar(c.to);
        // One warper and one drawer do every beam here: one group.
        const QString name = c.warper ? beams.front().Warper : beams.front().Drawer;
        const double balance =
            upar.Of(c.warper ? beams.front().WarperCode : beams.front().DrawerCode);
        const QString uparText = QStringLiteral("    Upar : ") + PrintedFigure(balance);
        double takas = 0, amount = 0;
        QStringList expected;
        // In the detail the upar stands with the name on the heading row; in the summary it shares
        // the name's cell in the one line of sums.
        if (c.detailed)
            expected << name + uparText;
        for (const StaffBeam& b : beams) {
            const double rate = c.warper ? b.WarperRate : b.DrawerRate;
            // The warper earns by the taka and the drawer a flat sum per beam. For a beam of 4
            // takas at a rate of 50, the warper earns 200 and the drawer 50.
            const double wage = c.warper ? b.Takas * rate : rate;
            // Takas are totalled for the drawer too, as his layouts print them although his wage
            // does not depend on them.
            takas += b.Takas;
            amount += wage;
            if (c.detailed)
                expected << QStringList{PrintedDate(c.warper ? b.Warped : b.Drawn),
                                        b.BeamNo,
                                        b.Loom,
                                        b.Grey,
                                        PrintedFigure(b.Takas),
                                        PrintedFigure(rate, 3),
                                        PrintedFigure(wage)}
                                .join(u'|');
        }
        QStringList columns;
        if (c.detailed) {
            // Only the heading of the rate differs between the two detailed layouts; it names the
            // unit the rate is paid by.
            columns = QStringList{"Date",      "Beam No.", "Loom No.",
                                  "Grey Name", "Takas",    c.warper ? "Rate / Taka" : "Rate / Beam",
                                  "Amount"};
            // With a single group its total and the grand total are the same figures, so one map
            // fills both rows.
            const std::map<QString, QString> sums{{"Takas", PrintedFigure(takas)},
                                                  {"Amount", PrintedFigure(amount)}};
            expected << PrintedRow(columns, QStringLiteral("Total of %1 : ").arg(name), sums)
                     << PrintedRow(columns, QStringLiteral("Grand Totals : "), sums);
        } else {
            columns = QStringList{c.warper ? "Warper" : "Drawer", "Takas", "Amount"};
            // The summary has no rate column, so the amount follows the takas directly.
            expected << name + uparText + u'|' + PrintedFigure(takas) + u'|' + PrintedFigure(amount)
                     << QStringLiteral("Grand Totals : |") + PrintedFigure(takas) + u'|' +
                            PrintedFigure(amount);
        }
        // Printed by both layouts. With one employee in the report it equals his own balance.
        expected << QStringLiteral("Grand Total Of Upar : ") + PrintedFigure(balance);
        EXPECT_TRUE(SameRows(page.Rows(columns), expected));
    }
}

// ---- The master's, mendor's and folder's wages
// ---------------------------------------------------

// A taka's metres (or a weaver's line's, or a challan line's) with the quality's rates per metre.
struct StaffMetres
{
    // One struct serves three kinds of line: LoomOrChallan holds the loom's name by folding or
    // production date and the challan's number by despatch.
    QString Dated, TakaNo, LoomOrChallan, Firm, Grey;
    // All three rates are loaded with each line, and the test picks the one that belongs to the
    // staff member it is checking.
    double Mtrs = 0, Master = 0, Mendor = 0, Folder = 0;
    // By production date: the taka's metres on the lines before this one (in date order); the
    // line is paid the taka's metres up to it at the rate, less those before it at the rate.
    Money Before;
};

class PrintedStaffWages : public PrintedWages
{
protected:
    // By folding date a line per taka, by production date a line per weaver's day, by despatch a
    // line per taka on a challan; each in the order it was entered.
    std::vector<StaffMetres> Metres(const QString& basis)
    {
        QString sql;
        if (basis == QLatin1String("Folding"))
            sql = "select m.FoldingDate as Dated, m.TakaNo, l.Name as Other, f.Name as Firm, "
                  "i.Name as Grey, m.TakaMtrs as Mtrs, i.MasterLabourCost, i.MendorLabourCost, "
                  "i.FolderLabourCost from tbl_LoomsProductionMan m join tbl_LoomsMaster l on "
                  "l.Code = m.LoomCode join tbl_LoomsFirmMaster f on f.Code = l.FirmCode join "
                  "tbl_ItemMaster i on i.Code = m.ItemCode order by m.rowid";
        else if (basis == QLatin1String("Production"))
            sql = "select t.ProductionDate as Dated, m.TakaNo, l.Name as Other, f.Name as Firm, "
                  "i.Name as Grey, t.WorkerMtrs as Mtrs, i.MasterLabourCost, i.MendorLabourCost, "
                  "i.FolderLabourCost, m.TakaMtrs, t.SrNo from tbl_LoomsProductionTrn t join "
                  "tbl_LoomsProductionMan m on m.SrNo = t.SrNo join tbl_LoomsMaster l on l.Code = "
                  "m.LoomCode join tbl_LoomsFirmMaster f on f.Code = l.FirmCode join "
                  "tbl_ItemMaster i on i.Code = m.ItemCode order by m.rowid, t.ProductionDate, "
                  "t.RowNo, t.rowid";
        else
            sql = "select m.ChallanDate as Dated, c.TakaNo, m.ChallanNo as Other, f.Name as Firm, "
                  "i.Name as Grey, c.Mtrs, i.MasterLabourCost, i.MendorLabourCost, "
                  "i.FolderLabourCost from tbl_LoomsChallanTrn c join tbl_LoomsChallanMan m on "
                  "m.SrNo = c.SrNo left join tbl_LoomsFirmMaster f on f.Code = m.FirmCode join "
                  "tbl_ItemMaster i on i.Code = c.ItemCode order by c.rowid";
        std::vector<StaffMetres> lines;
        const QList<QVariantMap> rows = Entries(sql);
        // Metres of the current taka on the lines already passed. It has to live outside the loop,
        // as it carries from one row to the next.
        Money before;
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const QVariantMap& r = rows[k];
            StaffMetres line{r["Dated"].toString(),
                             r["TakaNo"].toString(),
                             r["Other"].toString(),
                             r["Firm"].toString(),
                             r["Grey"].toString(),
                             r["Mtrs"].toDouble(),
                             r["MasterLabourCost"].toDouble(),
                             r["MendorLabourCost"].toDouble(),
                             r["FolderLabourCost"].toDouble()};
            // Having a SrNo column marks the query by production date. Lines by folding date or
            // despatch skip this block and keep a default Before, so they are paid on their own
            // metres alone.
            if (r.contains("SrNo")) {
                // A taka's last line carries the metres the taka holds beyond its weavers'.
                const bool last = k + 1 == rows.size() || rows[k + 1]["SrNo"] != r["SrNo"];
                line.Before = before;
                // Take a taka of 100 metres whose weavers' lines are 40, 35 and 20. Before runs 0,
                // 40, 75, and the last line becomes 100 - 75 = 25 instead of 20, so the lines add
                // up to the taka.
                if (last)
                    line.Mtrs = (Money::FromDouble(r["TakaMtrs"].toDouble()) - before).ToDouble();
                // Starts from nothing for the next taka; without this its lines would be paid on
                // top of the metres of the one before.
                before = last ? Money() : before + Money::FromDouble(line.Mtrs);
            }
            lines.push_back(line);
        }
        return lines;
    }
};

// Each staff member's every file: by folding date, by production date and (the folder's) by
// despatch, detailed under the firm and in summary by quality, with his upar.
TEST_F(PrintedStaffWages, TheMastersMendorsAndFoldersWagesOnTheMetresOfTheGrey)
{
    const QDate from(2024, 5, 5), to(2024, 6, 16); // challans on both days, takas folded too
    // Confirms that the generated data holds two challans on these boundary days, so that the
    // despatch cases do test the ends of the period.
    ASSERT_EQ(Count("select count(*) from tbl_LoomsChallanMan where ChallanDate in ('2024-05-05', "
                    "'2024-06-16')"),
              2);
    // The staff name chooses the form and the rate, the basis chooses the query and the option.
    // Despatch appears for the folder alone.
    const struct
    {
        const char* staff; // "Master", "Mendor", "Folder"
        // Typed into the form's employee box and used again below to find the employee's code, so
        // it must match the name in the employee table exactly.
        const char* employee;
        const char* basis; // "Folding", "Production", "Despatch"
        bool detailed, uparBetween;
        const char* file;
    } cases[] = {
        {"Master", "GEN MASTER", "Folding", true, false, "165.rpt"},
        {"Master", "GEN MASTER", "Folding", false, true, "168.rpt"},
        {"Master", "GEN MASTER", "Production", true, false, "166.rpt"},
        {"Master", "GEN MASTER", "Production", false, false, "167.rpt"},
        {"Mendor", "GEN MENDOR", "Folding", true, false, "169.rpt"},
        {"Mendor", "GEN MENDOR", "Folding", false, false, "172.rpt"},
        {"Mendor", "GEN MENDOR", "Production", true, false, "170.rpt"},
        {"Mendor", "GEN MENDOR", "Production", false, false, "171.rpt"},
        {"Folder", "GEN FOLDER", "Folding", true, false, "124.rpt"},
        {"Folder", "GEN FOLDER", "Folding", false, false, "125.rpt"},
        {"Folder", "GEN FOLDER", "Production", true, true, "126.rpt"},
        {"Folder", "GEN FOLDER", "Production", false, false, "127.rpt"},
        {"Folder", "GEN FOLDER", "Despatch", true, false, "122.rpt"},
        {"Folder", "GEN FOLDER", "Despatch", false, false, "123.rpt"},
    };
    // The period is the same in every case, so its ISO bounds are worked out once.
    const QString first = from.toString(Qt::ISODate), last = to.toString(Qt::ISODate);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.staff + " " + c.basis);
        const QString staff = QString::fromLatin1(c.staff);
        // As with the beam wages, three separate form classes are reduced to a widget for clicking
        // and a shared wages block for everything else.
        QWidget* form;
        ProductionStaffSalaryReport* wages;
        if (staff == QLatin1String("Master")) {
            auto& f = frmLoomsMasterSalaryReports::Get();
            f.Show();
            form = &f;
            wages = f.Wages;
        } else if (staff == QLatin1String("Mendor")) {
            auto& f = frmLoomsMendorSalaryReports::Get();
            f.Show();
            form = &f;
            wages = f.Wages;
        } else {
            auto& f = frmLoomsFolderSalaryReports::Get();
            f.Show();
            form = &f;
            wages = f.Wages;
        }
        wages->Frame->dtFrom->setDate(from);
        wages->Frame->dtTo->setDate(to);
        // Builds the option's object name from the basis, for instance optFoldingDate, so the
        // basis words in the table must match the names on the form.
        Click(*form, QStringLiteral("opt%1Date").arg(QString::fromLatin1(c.basis)));
        Click(*form, c.detailed ? "optDetailed" : "optSummary");
        wages->Employees->Combo()->SetText(QString::fromLatin1(c.employee));
        // The movement starts at `from` when the case asks for it; an invalid date gives the
        // balance as on the last day.
        ChooseUpar(*form, *wages->Upar, to, c.uparBetween ? from : QDate());
        const LaidOutReport* report = RunReport(*form, wages->Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);

        std::vector<StaffMetres> lines;
        // The filter comes after Metres() has worked out the earlier metres. A taka begun before
        // the period therefore still has its earlier lines counted in Before, though those lines
        // are not printed.
        for (const StaffMetres& m : Metres(QString::fromLatin1(c.basis)))
            if (m.Dated >= first && m.Dated <= last)
                lines.push_back(m);
        // Enough lines for the sums to mean something, and at least one for the reads from the
        // front just below.
        ASSERT_GT(lines.size(), 10u);
        // One firm and one quality in the generated mill.
        const QString firm = lines.front().Firm, grey = lines.front().Grey;
        double metres = 0, amount = 0;
        // Both the detail and the summary open with the firm's name on a row of its own.
        QStringList expected{firm};
        // Anything other than the master or the mendor takes the folder's rate, which matches the
        // branches that chose the form.
        const auto rateOf = [&](const StaffMetres& m) {
            return staff == QLatin1String("Master")   ? m.Master
                   : staff == QLatin1String("Mendor") ? m.Mendor
                                                      : m.Folder;
        };
        for (const StaffMetres& m : lines) {
            const Money rate = Money::FromDouble(rateOf(m));
            // Paying the difference of two cumulative amounts makes a taka's wages add up to the
            // wage on its whole metres. Three lines of 9.40 metres at 0.16 come to 4.512, so
            // together they pay 4.51, while three wages of 1.504 taken to the paisa one at a time
            // would pay 1.50 each, 4.50 in all.
            const double wage = (((m.Before + Money::FromDouble(m.Mtrs)) * rate).Paise() -
                                 (m.Before * rate).Paise())
                                    .ToDouble();
            metres += m.Mtrs;
            amount += wage;
            if (c.detailed)
                expected << QStringList{PrintedDate(m.Dated),  m.TakaNo,
                                        m.LoomOrChallan,       m.Grey,
                                        PrintedFigure(m.Mtrs), PrintedFigure(rateOf(m), 3),
                                        PrintedFigure(wage)}
                                .join(u'|');
        }
        // The empty cell between the bars is the rate column, which has no sum.
        const QString sums = PrintedFigure(metres) + QStringLiteral("||") + PrintedFigure(amount);
        QStringList columns;
        if (c.detailed) {
            columns = QStringList{
                "Date",     QString::fromLatin1(c.basis) == "Despatch" ? "Challan No." : "Loom No.",
                "Taka No.", "Grey Name",
                "Meters",   "Rate",
                "Amount"};
            // Brings the taka number ahead of the loom or challan, giving Date, Taka No., then
            // Loom No. or Challan No., the order in which the cells of each line were joined
            // above.
            columns.swapItemsAt(1, 2);
            const std::map<QString, QString> figures{{"Meters", PrintedFigure(metres)},
                                                     {"Amount", PrintedFigure(amount)}};
            // One firm makes its total equal to the grand total, so the same figures fill both
            // rows.
            expected << PrintedRow(columns, QStringLiteral("Total of %1 : ").arg(firm), figures)
                     << PrintedRow(columns, QStringLiteral("Grand Totals : "), figures);
        } else {
            columns = QStringList{"Grey Name", "Meters", "Rate", "Amount"};
            // The single quality's line, the firm's total and the grand total all carry the same
            // sums, as the mill has one of each.
            expected << grey + u'|' + sums << QStringLiteral("Total of %1 : |").arg(firm) + sums
                     << QStringLiteral("Grand Totals : |") + sums;
        }
        const UparBook upar = c.uparBetween ? Upar(to, from) : Upar(to);
        // The book is keyed by code while the case knows only the name, so the code is looked up
        // here.
        const qlonglong code =
            Value("select Code from tbl_LoomsEmployeeMaster where Name = ?", {c.employee})
                .toLongLong();
        // Stands as a row of its own after the totals and is not deducted from the wages.
        expected << QStringLiteral("Upar of %1 : %2")
                        .arg(QString::fromLatin1(c.employee), PrintedFigure(upar.Of(code)));
        EXPECT_TRUE(SameRows(page.Rows(columns), expected));
    }
}

// ---- The helpers' day wages
// -----------------------------------------------------------------------

// A day an employee worked, with his rate for the day.
struct WorkedDay
{
    // Dated is ISO text, so it sorts as a date. SrNo is the number of the attendance entry and
    // serves to order two entries of the same day.
    QString Type, Name, Dated, Shift;
    qlonglong Code = 0, SrNo = 0;
    double Days = 0, Rate = 0, Amount = 0;
};

class PrintedAttendanceWages : public PrintedWages
{
protected:
    // The period is applied in the query, where `between` includes both ends. The result comes
    // sorted by type, name, date and entry number, and the test relies on that to find where each
    // group begins and ends.
    std::vector<WorkedDay> Days(const QDate& from, const QDate& to)
    {
        std::vector<WorkedDay> days;
        for (const QVariantMap& r :
             Entries("select y.Name as Type, e.Name, m.AttenDt, t.Shift, t.EmployeeCode, t.SrNo, "
                     "t.Days, t.Rate, t.Amt from tbl_AttendanceTrn t join tbl_AttendanceMan m on "
                     "m.SrNo = t.SrNo join tbl_LoomsEmployeeMaster e on e.Code = t.EmployeeCode "
                     "join tbl_EmployeeTypeMaster y on y.Code = e.EmployeeTypeCode where m.AttenDt "
                     "between ? and ?",
                     {from.toString(Qt::ISODate), to.toString(Qt::ISODate)}))
            days.push_back({r["Type"].toString(), r["Name"].toString(), r["AttenDt"].toString(),
                            r["Shift"].toString(), r["EmployeeCode"].toLongLong(),
                            r["SrNo"].toLongLong(), r["Days"].toDouble(), r["Rate"].toDouble(),
                            r["Amt"].toDouble()});
        std::stable_sort(days.begin(), days.end(), [](const WorkedDay& a, const WorkedDay& b) {
            if (a.Type != b.Type)
                return TextBefore(a.Type, b.Type);
            if (a.Name != b.Name)
                return TextBefore(a.Name, b.Name);
            // ISO dates compare correctly as plain text, so the locale-like text order used for
            // names is not needed here.
            return a.Dated != b.Dated ? a.Dated < b.Dated : a.SrNo < b.SrNo;
        });
        return days;
    }
};

// From 1 May to 16 June, when both helpers came: each day under each employee with his upar, one
// line per employee, the salary register and the vouchers (an employee to a page).
TEST_F(PrintedAttendanceWages, EveryPrintOfTheDayWagesWithEachEmployeesUpar)
{
    const QDate from(2024, 5, 1), to(2024, 6, 16);
    const std::vector<WorkedDay> days = Days(from, to);
    // Enough days to make the groups real; it also rules out an empty report passing as correct.
    ASSERT_GT(days.size(), 40u);
    const UparBook upar = Upar(to);
    // One set of totals, used alike for an employee, for an employee type and for the whole
    // report.
    struct Sums
    {
        double Days = 0, Amount = 0, Upar = 0;
    };
    std::map<QString, Sums> byName, byType;
    Sums all;
    for (const WorkedDay& d : days) {
        // Adds the day to its employee, its type and the whole in one pass. Pointers into the maps
        // are sound because a std::map does not move its elements when another is inserted.
        for (Sums* s : {&byName[d.Name], &byType[d.Type], &all}) {
            s->Days += d.Days;
            s->Amount += d.Amount;
        }
    }
    // Upar belongs to the employee and not to the day, so it is added once per name in a separate
    // pass. Within the loop both maps are indexed only by keys they already hold, so nothing is
    // inserted while iterating.
    for (const auto& [name, sums] : byName) {
        // A match is certain to be found, because the names in the map came from these same days.
        const auto it = std::find_if(days.begin(), days.end(),
                                     [&](const WorkedDay& d) { return d.Name == name; });
        const double balance = upar.Of(it->Code);
        byName[name].Upar = balance;
        byType[it->Type].Upar += balance;
        all.Upar += balance;
    }
    // Both helpers must be present, or the breaks between employees would go untested.
    ASSERT_EQ(byName.size(), 2u);
    // The sums under their columns on a line whose caption is set over the line.
    const auto sumCells = [](const Sums& s) {
        return std::map<QString, QString>{{"Days", PrintedFigure(s.Days)},
                                          {"Amount", PrintedFigure(s.Amount)},
                                          {"Upar", PrintedFigure(s.Upar)}};
    };
    const auto figures = [](const Sums& s, bool withUpar) {
        return PrintedFigure(s.Days) + u'|' + PrintedFigure(s.Amount) +
               (withUpar ? u'|' + PrintedFigure(s.Upar) : QString());
    };
    // The columns vary by print: the detail gives the upar a column, the voucher puts it on a row
    // below the total instead.
    const struct
    {
        const char* print; // "Detailed", "Summary", "Register", "Voucher"
        const char* file;
        QStringList columns;
    } cases[] = {
        {"Detailed", "103.rpt", {"Date", "Shift", "Days", "Rate / Day", "Amount", "Upar"}},
        {"Summary", "105.rpt", {"Name", "Days", "Amount", "Upar"}},
        {"Register", "104.rpt", {"Name", "Days", "Amount", "Upar"}},
        {"Voucher", "106.rpt", {"Date", "Shift", "Days", "Rate / Day", "Amount"}},
    };
    frmAttendanceSalaryReport& form = frmAttendanceSalaryReport::Get();
    form.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString print = QString::fromLatin1(c.print);
        form.Frame->dtFrom->setDate(from);
        form.Frame->dtTo->setDate(to);
        // No `since` is passed, so every print here shows the balance as on the last day, the same
        // as the book built above.
        ChooseUpar(form, *form.Upar, to);
        Click(form, print == QLatin1String("Detailed") ? "optDetailed" : "optSummary");
        // Three prints share the summary option and are told apart by the answers queued for the
        // message boxes: Yes gives the summary, No then Yes the register, No then No the vouchers.
        // The answers have to be queued before the report is run, as the boxes come up during it.
        if (print == QLatin1String("Summary"))
            boxes->Answer(vbYes); // Summary Report?
        else if (print != QLatin1String("Detailed"))
            boxes->Answer(vbNo).Answer(print == QLatin1String("Register") ? vbYes : vbNo);
        const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);
        QStringList expected;
        for (std::size_t i = 0; i < days.size(); ++i) {
            const WorkedDay& d = days[i];
            // Each flag compares a day with its neighbour in the sorted list; the first and last
            // days of the list also open and close their groups. The four flags tell each print
            // below when to write headings and totals.
            const bool firstOfType = i == 0 || days[i - 1].Type != d.Type;
            const bool firstOfName = i == 0 || days[i - 1].Name != d.Name;
            const bool lastOfName = i + 1 == days.size() || days[i + 1].Name != d.Name;
            const bool lastOfType = i + 1 == days.size() || days[i + 1].Type != d.Type;
            const Sums& name = byName[d.Name];
            if (print == QLatin1String("Detailed")) {
                if (firstOfType)
                    expected << d.Type;
                if (firstOfName)
                    expected << d.Name;
                // The upar is shown on an employee's first day only, so it does not seem to
                // repeat, and a zero upar leaves the cell blank.
                expected << QStringList{PrintedDate(d.Dated),
                                        d.Shift,
                                        PrintedFigure(d.Days),
                                        PrintedFigure(d.Rate),
                                        PrintedFigure(d.Amount),
                                        firstOfName ? PrintedFigureOrBlank(name.Upar) : QString()}
                                .join(u'|');
                // The employee's total has to come before the type's, since the last day of a type
                // is also the last day of its last employee.
                if (lastOfName)
                    expected << PrintedRow(c.columns, QStringLiteral("Total of %1 : ").arg(d.Name),
                                           sumCells(name));
                if (lastOfType)
                    expected << PrintedRow(c.columns, QStringLiteral("Total of %1 : ").arg(d.Type),
                                           sumCells(byType[d.Type]));
            } else if (print == QLatin1String("Summary")) {
                if (firstOfType)
                    expected << d.Type;
                // The one line per employee is written at his last day, though his sums were
                // complete before the loop began.
                if (lastOfName)
                    expected << d.Name + u'|' + figures(name, true);
                if (lastOfType)
                    expected << QStringLiteral("Total of %1 : |").arg(d.Type) +
                                    figures(byType[d.Type], true);
            } else if (print == QLatin1String("Register")) {
                // The register has neither type headings nor type totals, and the signature rule
                // shares the cell with the name.
                if (lastOfName)
                    expected << d.Name + QStringLiteral("    ____________|") + figures(name, true);
            } else {
                // Each voucher is complete in itself: payee, days, total, upar balance, an empty
                // row and the signature line, before the next employee begins.
                if (firstOfName)
                    expected << QStringLiteral("Paid to : ") + d.Name;
                expected << QStringList{PrintedDate(d.Dated), d.Shift, PrintedFigure(d.Days),
                                        PrintedFigure(d.Rate), PrintedFigure(d.Amount)}
                                .join(u'|');
                if (lastOfName)
                    expected << PrintedRow(c.columns, QStringLiteral("Total : "),
                                           {{"Days", PrintedFigure(name.Days)},
                                            {"Amount", PrintedFigure(name.Amount)}})
                             << QStringLiteral("Upar Balance : ") + PrintedFigure(name.Upar)
                             << QString() << QStringLiteral("Prepared By|Receiver's Signature");
            }
        }
        // The vouchers carry no grand total, as each is for one employee. The detail names its
        // columns for the sums, while the other two set them straight after the caption.
        if (print == QLatin1String("Detailed"))
            expected << PrintedRow(c.columns, QStringLiteral("Grand Totals : "), sumCells(all));
        else if (print != QLatin1String("Voucher"))
            expected << QStringLiteral("Grand Totals : |") + figures(all, true);
        EXPECT_TRUE(SameRows(page.Rows(c.columns), expected));
    }
}

// ---- Upar
// ----------------------------------------------------------------------------------------

// From 29 April to 16 June (a weaver's advance on the first day, a helper's on the last): each
// employee's balance brought forward, his vouchers with the balance after each, and the summary
// with a total under every column.
TEST_F(PrintedWages, TheUparReportCarriesEachEmployeesBalanceThroughHisVouchers)
{
    const QDate from(2024, 4, 29), to(2024, 6, 16);
    const QString first = from.toString(Qt::ISODate), last = to.toString(Qt::ISODate);
    // Vouchers on the first and on the last day must exist, or a report that left out either end
    // would pass unnoticed.
    ASSERT_GT(Count("select count(*) from tbl_EmployeeUparEntry where UparDt = '2024-04-29'"), 0);
    ASSERT_GT(Count("select count(*) from tbl_EmployeeUparEntry where UparDt = '2024-06-16'"), 0);
    struct Voucher
    {
        // Fields are filled by position from the query below. Paid is money given to the employee,
        // Returned money he gave back.
        QString Dated, Remarks;
        qlonglong SrNo = 0;
        double Paid = 0, Returned = 0;
    };
    std::map<QString, std::pair<double, std::vector<Voucher>>> ledger; // by name, text order
    // Vouchers carry only the employee's code, while the ledger is kept by name for its printed
    // order; this map leads from one to the other.
    std::map<qlonglong, QString> names;
    for (const QVariantMap& e : Entries("select Code, Name, OpUpar from tbl_LoomsEmployeeMaster")) {
        names[e["Code"].toLongLong()] = e["Name"].toString();
        // Every employee gets an account here, so one without vouchers still appears in both
        // layouts.
        ledger[e["Name"].toString()].first = e["OpUpar"].toDouble();
    }
    // Sorted by date and then number, because the balance after each voucher depends on the order
    // they are taken in.
    for (const QVariantMap& v :
         Entries("select * from tbl_EmployeeUparEntry order by UparDt, SrNo")) {
        auto& [broughtForward, vouchers] = ledger[names[v["EmployeeCode"].toLongLong()]];
        const QString dated = v["UparDt"].toString();
        // Earlier vouchers are folded into the balance brought forward, those within the period
        // are kept for printing, and later ones are ignored. A voucher on the first day itself is
        // printed, not brought forward.
        if (dated < first)
            broughtForward += v["PaidAmt"].toDouble() - v["RecdAmt"].toDouble();
        else if (dated <= last)
            vouchers.push_back({dated, v["Remarks"].toString(), v["SrNo"].toLongLong(),
                                v["PaidAmt"].toDouble(), v["RecdAmt"].toDouble()});
    }
    const QStringList ledgerColumns{"Date", "Sr. No.", "Remarks", "Paid", "Returned", "Balance"};
    QStringList detailed, summary;
    double totalPaid = 0, totalReturned = 0, totalBroughtForward = 0, totalBalance = 0;
    for (const auto& [name, account] : ledger) {
        const auto& [broughtForward, vouchers] = account;
        // The running balance starts from what was brought forward, while paid and returned count
        // the period alone.
        double balance = broughtForward, paid = 0, returned = 0;
        detailed << name + QStringLiteral("    Balance B/F : ") + PrintedFigure(broughtForward);
        // An employee without vouchers still gets a row: five empty cells and his unchanged
        // balance in the sixth.
        if (vouchers.empty())
            detailed << QStringLiteral("|||||") + PrintedFigure(balance);
        for (const Voucher& v : vouchers) {
            // From 500 brought forward, a payment of 200 gives 700 and a return of 50 then gives
            // 650, each printed on its voucher's own row.
            balance += v.Paid - v.Returned;
            paid += v.Paid;
            returned += v.Returned;
            // A voucher that only pays or only returns leaves the other cell blank instead of
            // printing a zero.
            detailed << QStringList{PrintedDate(v.Dated),
                                    QString::number(v.SrNo),
                                    v.Remarks,
                                    PrintedFigureOrBlank(v.Paid),
                                    PrintedFigureOrBlank(v.Returned),
                                    PrintedFigure(balance)}
                            .join(u'|');
        }
        // The balance gets no figure here, as the employee's last row already shows it.
        detailed << PrintedRow(
            ledgerColumns, QStringLiteral("Total of %1 : ").arg(name),
            {{"Paid", PrintedFigure(paid)}, {"Returned", PrintedFigure(returned)}});
        // The last figure is the closing balance, which equals brought forward plus paid less
        // returned.
        summary << QStringList{name, PrintedFigure(broughtForward), PrintedFigure(paid),
                               PrintedFigure(returned), PrintedFigure(balance)}
                       .join(u'|');
        totalPaid += paid;
        totalReturned += returned;
        totalBroughtForward += broughtForward;
        totalBalance += balance;
    }
    // In the detail only the two movement columns are totalled; the summary below totals all four.
    detailed << PrintedRow(
        ledgerColumns, QStringLiteral("Total"),
        {{"Paid", PrintedFigure(totalPaid)}, {"Returned", PrintedFigure(totalReturned)}});
    summary << QStringList{QStringLiteral("Total"), PrintedFigure(totalBroughtForward),
                           PrintedFigure(totalPaid), PrintedFigure(totalReturned),
                           PrintedFigure(totalBalance)}
                   .join(u'|');

    frmEmployeeUparReport& form = frmEmployeeUparReport::Get();
    form.Show();
    // Both layouts are run on the one form, the detail first, against rows that were worked out
    // before the form opened. The dates are set again on each pass.
    for (const bool isSummary : {false, true}) {
        SCOPED_TRACE(isSummary ? "110.rpt" : "109.rpt");
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
        Click(form, isSummary ? "optSummary" : "optDetailed");
        // This form holds its report directly, not through a frame as the wage forms do.
        const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), isSummary ? "110.rpt" : "109.rpt");
        if (isSummary)
            EXPECT_TRUE(
                SameRows(page.Rows({"Employee", "B/F", "Paid", "Returned", "Balance"}), summary));
        else
            EXPECT_TRUE(SameRows(page.Rows(ledgerColumns), detailed));
    }
}

} // namespace
