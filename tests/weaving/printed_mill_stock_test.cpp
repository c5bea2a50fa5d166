// The mill's stock reports as they print, over a generated quarter: every figure of every line of
// each layout against the stock worked out here from the entries themselves (takas woven, received
// and despatched, cartons opened and issued, beams received, loaded and sent), for a period whose
// first and last days hold entries.
#include "BeamRegister.h"
#include "GeneratedMillFixture.h"
#include "support/PrintedPage.h"

#include "jobwork/JobworkStockReport.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialsStkWithJobworker.h"
#include "jobwork/frmLoomsJobworkPartyLotWiseStock.h"
#include "jobwork/frmLoomsJobworkStkInKgsWithJobwoker.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/helpers/Money.h"
#include "weaving/reports/frmLoomsBeamRegisterReport.h"
#include "weaving/reports/frmLoomsRunningStockInKgs.h"
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"
#include "weaving/reports/frmLoomsTakaStockReports.h"
#include "weaving/reports/frmLoomsYarnCartonWiseStkReport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <set>

namespace {

// ---- Taka stock --------------------------------------------------------------------------------

// A taka as its entries tell it: where it came from and when, and the challan it left on.
struct StockTaka
{
    // All text comes from the entries as it stands, with Date and ChallanDate as ISO text so that
    // they compare as dates. Date is empty for an opening taka, Loom and Beam are empty where the
    // entry names none, and the last line stays empty until a challan is found for the taka.
    QString Date, No, Quality, Loom, Beam, Firm, From;
    // Rate is the sale rate of the taka's item, read from the item master and not from the taka's
    // own entry.
    double Mtrs = 0, Wt = 0, Rate = 0;
    QString ChallanDate, ChallanNo, Party;
    // DespMtrs is this taka's own metres on its challan line, while ChallanWt is the weight of the
    // whole challan, so the takas of one challan carry the same figure and it must not be added up
    // over them.
    double DespMtrs = 0, ChallanWt = 0;
    bool Despatched = false;

    // Its metres at the rate to the paisa, halves away from zero, as its line prints it: the
    // totals add these.
    double Amount() const
    {
        // Rounding happens per taka, before any adding. With 10.5 m at 33.33 the product is
        // 349.965, which becomes 349.97; two such takas total 699.94, where adding the unrounded
        // products would give 699.93 and miss the printed total by a paisa.
        return (Money::FromDouble(Mtrs) * Money::FromDouble(Rate)).Paise().ToDouble();
    }
    // Weight per metre, 0 for a taka without metres.
    double WtPerMtr() const { return Mtrs == 0 ? 0 : Wt / Mtrs; }
    // The taka's line under the layout's columns (by caption).
    QString Line(const QStringList& columns) const
    {
        // The cells of all layouts are built on each call and the wanted ones picked afterwards,
        // so a new column needs just an entry here. The two despatch figures are blank, not zero,
        // for a taka without a challan.
        const std::map<QString, QString> cells{
            {"Date", GeneratedMillFixture::PrintedDate(Date)},
            {"Taka No.", No},
            {"Quality", Quality},
            {"Loom No.", Loom},
            {"Beam No.", Beam},
            {"Firm", Firm},
            {"From", From},
            {"Mtrs", PrintedFigure(Mtrs)},
            {"Wt (Kg)", PrintedFigure(Wt, 3)},
            {"Wt / Mtr", PrintedFigure(WtPerMtr(), 4)},
            {"Rate", PrintedFigure(Rate, 3)},
            {"Amount", PrintedFigure(Amount())},
            {"Chl. Date", GeneratedMillFixture::PrintedDate(ChallanDate)},
            {"Chl. No.", ChallanNo},
            {"Party", Party},
            {"Desp. Mtrs", Despatched ? PrintedFigure(DespMtrs) : QString()},
            {"Chl. Wt", Despatched ? PrintedFigure(ChallanWt, 3) : QString()}};
        // The cells follow the order of the captions asked for. A caption missing from the map
        // makes at() throw, so a misspelt column stops the test instead of passing as a blank
        // cell.
        QStringList line;
        for (const QString& column : columns)
            line << cells.at(column);
        return line.join(u'|');
    }
};

// Works out the expected takas with plain queries over the entry tables, so that the printed
// report is compared with figures it had no part in. Takas() gathers the takas and attaches their
// challans, and OfPeriod() narrows them to what a layout should list.
class PrintedTakaStock : public GeneratedMillFixture
{
protected:
    // Every taka of the mill: woven on the own looms, received from jobworkers, opened.
    std::vector<StockTaka> Takas()
    {
        // The takas stand in the order of the three queries below: woven, received, opened. A
        // stable sort later keeps this order between takas that compare equal.
        std::vector<StockTaka> takas;
        // One reader serves the three sources, so each query must name its columns alike: TakaNo,
        // Dated, Quality, Loom, BeamNo, Firm, Mtrs, Wt and Rate. Looking up a name that the row
        // lacks gives an empty text or 0 without any error, so a changed alias shows up as wrong
        // cells and not as a failed query.
        const auto add = [&](const QString& sql, const QString& from) {
            for (const QVariantMap& r : Entries(sql)) {
                StockTaka t;
                t.No = r["TakaNo"].toString();
                t.Date = r["Dated"].toString();
                t.Quality = r["Quality"].toString();
                t.Loom = r["Loom"].toString();
                t.Beam = r["BeamNo"].toString();
                t.Firm = r["Firm"].toString();
                t.From = from;
                t.Mtrs = r["Mtrs"].toDouble();
                t.Wt = r["Wt"].toDouble();
                t.Rate = r["Rate"].toDouble();
                takas.push_back(t);
            }
        };
        // A woven taka is dated by its folding and takes its firm from the loom it was woven on.
        // These are inner joins: an entry whose item, loom or firm has no master record drops out
        // of the expected takas.
        add("select p.TakaNo, p.FoldingDate as Dated, i.Name as Quality, l.Name as Loom, "
            "p.BeamNo, f.Name as Firm, p.TakaMtrs as Mtrs, p.TakaWt as Wt, i.SaleRate as Rate "
            "from tbl_LoomsProductionMan p join tbl_ItemMaster i on i.Code = p.ItemCode join "
            "tbl_LoomsMaster l on l.Code = p.LoomCode join tbl_LoomsFirmMaster f on f.Code = "
            "l.FirmCode",
            QStringLiteral("Production"));
        // A received taka takes its date and its quality from the challan's header and its loom
        // from the jobworkers' loom master. The loom is joined from the left, so a taka whose loom
        // is not in that master is kept with a blank loom.
        add("select t.TakaNo, m.ChallanDate as Dated, i.Name as Quality, l.Name as Loom, "
            "t.BeamNo, null as Firm, t.Mtrs, t.Wt, i.SaleRate as Rate from "
            "tbl_LoomsJbwkTakaRecdTrn t join tbl_LoomsJbwkTakaRecdMan m on m.SrNo = t.SrNo join "
            "tbl_ItemMaster i on i.Code = m.ItemCode left join tbl_LoomsJbwkLoomsMaster l on "
            "l.Code = t.LoomCode",
            QStringLiteral("JbWk Taka Recd"));
        // An opening taka has no date, loom or beam. The missing date matters: OfPeriod() lets
        // undated takas through whatever the period is.
        add("select o.TakaNo, null as Dated, i.Name as Quality, null as Loom, null as BeamNo, "
            "f.Name as Firm, o.Mtrs, o.Wt, i.SaleRate as Rate from tbl_LoomsTakaOpBal o join "
            "tbl_ItemMaster i on i.Code = o.ItemCode left join tbl_LoomsFirmMaster f on f.Code = "
            "o.FirmCode",
            QStringLiteral("Opening"));
        // Challan lines keyed by taka number, so that each taka finds its own in one look-up.
        // Should a number stand on two lines, the one read last remains. The inner select sums the
        // weight over all lines of the challan, not over this taka alone.
        std::map<QString, QVariantMap> left;
        for (const QVariantMap& r :
             Entries("select t.TakaNo, t.Mtrs, m.ChallanDate, m.ChallanNo, (select sum(x.Wt) "
                     "from tbl_LoomsChallanTrn x where x.SrNo = t.SrNo) as ChallanWt, a.Name as "
                     "Party from tbl_LoomsChallanTrn t join tbl_LoomsChallanMan m on m.SrNo = "
                     "t.SrNo join tbl_AccountMaster a on a.Code = m.PartyCode"))
            left[r["TakaNo"].toString()] = r;
        for (StockTaka& t : takas) {
            // A taka without a challan line keeps Despatched false and its despatch figures at 0;
            // it prints those cells blank and adds nothing to the despatched total.
            const auto it = left.find(t.No);
            if (it == left.end())
                continue;
            t.Despatched = true;
            t.ChallanDate = it->second["ChallanDate"].toString();
            t.ChallanNo = it->second["ChallanNo"].toString();
            t.Party = it->second["Party"].toString();
            t.DespMtrs = it->second["Mtrs"].toDouble();
            t.ChallanWt = it->second["ChallanWt"].toDouble();
        }
        return takas;
    }

    // The takas that came in within the period (or have no date), and with `inStockOnly` only
    // those still in stock at its end.
    std::vector<StockTaka> OfPeriod(const QDate& from, const QDate& to, bool inStockOnly)
    {
        // ISO dates sort as text in the order of the calendar ("2024-05-31" comes before
        // "2024-06-01"), so plain string comparison is enough here. Both limits belong to the
        // period.
        const QString first = from.toString(Qt::ISODate), last = to.toString(Qt::ISODate);
        std::vector<StockTaka> kept;
        for (const StockTaka& t : Takas()) {
            // The empty date has to be tested first: as text it is less than any first day, and
            // the opening takas would otherwise be dropped.
            if (!t.Date.isEmpty() && (t.Date < first || t.Date > last))
                continue;
            // A taka despatched on the last day itself is out of stock, one despatched a day later
            // is still in. For a period ending on 2024-06-16, a challan of 2024-06-16 removes the
            // taka and one of 2024-06-17 leaves it, although Despatched is true for both.
            if (inStockOnly && t.Despatched && t.ChallanDate <= last)
                continue;
            kept.push_back(t);
        }
        return kept;
    }
};

// Runs each layout through the form as a user would, then builds the same lines from the entries
// and compares them row by row. The form is shared by all the cases, so each pass sets the dates,
// the type and the sorting anew.
TEST_F(PrintedTakaStock, EveryLayoutPrintsTheTakasInStockAtThePeriodsEnd)
{
    // 1 May (d 30) to 16 June (d 76): takas woven on both days and a challan on the last.
    const QDate from(2024, 5, 1), to(2024, 6, 16);
    // These counts guard the test's own data. Without a challan on the last day and entries on the
    // first and last days, a report that treats a limit of the period as outside it would still
    // pass.
    ASSERT_GT(Count("select count(*) from tbl_LoomsChallanMan where ChallanDate = '2024-06-16'"),
              0);
    ASSERT_GT(Count("select count(*) from tbl_LoomsProductionMan where FoldingDate in "
                    "('2024-05-01', '2024-06-16')"),
              1);
    using Form = frmLoomsTakaStockReports;
    // Numbers and names are ordered by TextBefore and not by QString's own comparison, while
    // dates, being ISO text, can use the plain one.
    const auto byNo = [](const StockTaka& a, const StockTaka& b) { return TextBefore(a.No, b.No); };
    // Opening takas have an empty date and so come ahead of all dated ones, among themselves by
    // number.
    const auto byDate = [](const StockTaka& a, const StockTaka& b) {
        return a.Date != b.Date ? a.Date < b.Date : TextBefore(a.No, b.No);
    };
    const auto byFirm = [](const StockTaka& a, const StockTaka& b) {
        // A jobworker's taka has no firm: it sorts first.
        return a.Firm != b.Firm ? TextBefore(a.Firm, b.Firm) : TextBefore(a.No, b.No);
    };
    const auto byItem = [](const StockTaka& a, const StockTaka& b) {
        // Within one quality the taka number decides, so the expected order leaves nothing open
        // between takas of different numbers.
        return a.Quality != b.Quality ? TextBefore(a.Quality, b.Quality) : TextBefore(a.No, b.No);
    };
    // One line per run: the report type, the index of the sorting option on the form, the order
    // that option should give, and the report file that should be printed. The order given for the
    // summary has no effect on its expected lines, since those are gathered by quality.
    const struct
    {
        Form::Type type;
        int sort;
        std::function<bool(const StockTaka&, const StockTaka&)> order;
        const char* file;
    } cases[] = {
        {Form::Detailed, 0, byNo, "205.rpt"},
        {Form::Detailed, 2, byDate, "205.rpt"},
        {Form::Detailed, 3, byFirm, "205.rpt"},
        {Form::Summary, 1, byItem, "207.rpt"},
        {Form::DetailedWithDesp, 0, byNo, "208.rpt"},
        {Form::DetailedWithDesp, 1, byItem, "208.rpt"},
    };
    // Get() hands out the form that the whole loop works with; it is shown once, before any option
    // on it is clicked.
    Form& form = Form::Get();
    form.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        form.Frame->dtFrom->setDate(from);
        form.Frame->dtTo->setDate(to);
        // The option buttons are clicked by their object names, found through the form's own
        // arrays, so the test follows the type and sort indexes and not the captions.
        Click(form, form.ReportType[c.type]->objectName());
        Click(form, form.Sorting[std::size_t(c.sort)]->objectName());
        // A null report means that nothing was laid out. The assertion then stops the test and
        // shows the messages that the form put up, which usually tell why.
        const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        // The file is checked before the rows, so that a wrong layout is reported as such and not
        // as a long list of differing cells.
        ASSERT_EQ(page.File(), c.file);

        // The layout with despatches lists every taka that came in during the period, gone or not;
        // the other two list what is still in stock at its end.
        std::vector<StockTaka> takas = OfPeriod(from, to, c.type != Form::DetailedWithDesp);
        std::stable_sort(takas.begin(), takas.end(), c.order);
        // Running sums for the total line. Amount adds the figures already rounded per taka, and
        // DespMtrs can be added for all takas because it is 0 where there was no despatch.
        double mtrs = 0, wt = 0, amount = 0, despatched = 0;
        for (const StockTaka& t : takas) {
            mtrs += t.Mtrs;
            wt += t.Wt;
            amount += t.Amount();
            despatched += t.DespMtrs;
        }
        QStringList expected;
        // Totals are kept by column caption, so each layout can take the ones it has a column for.
        // Rate, weight per metre and challan weight have no total here.
        const std::map<QString, QString> totals{{"Mtrs", PrintedFigure(mtrs)},
                                                {"Wt (Kg)", PrintedFigure(wt, 3)},
                                                {"Desp. Mtrs", PrintedFigure(despatched)},
                                                {"Amount", PrintedFigure(amount)}};
        // Both detailed layouts share this branch: one line per taka and then the grand total.
        // They differ in their columns alone.
        if (c.type != Form::Summary) {
            const QStringList columns =
                c.type == Form::Detailed
                    ? QStringList{"Date", "Taka No.", "Quality", "Loom No.", "Beam No.", "Firm",
                                  "From", "Mtrs",     "Wt (Kg)", "Wt / Mtr", "Rate",     "Amount"}
                    : QStringList{"Date",    "Taka No.",   "Quality",   "Mtrs",
                                  "Wt (Kg)", "Wt / Mtr",   "Chl. Date", "Chl. No.",
                                  "Party",   "Desp. Mtrs", "Chl. Wt",   "Amount"};
            for (const StockTaka& t : takas)
                expected << t.Line(columns);
            // Totals are limited to the layout's own columns: the plain detailed layout has no
            // "Desp. Mtrs", so that figure is left out of its total line.
            std::map<QString, QString> sums;
            for (const auto& [column, figure] : totals)
                if (columns.contains(column))
                    sums[column] = figure;
            expected << PrintedRow(columns, QStringLiteral("Grand Total : "), sums);
            EXPECT_TRUE(SameRows(page.Rows(columns), expected));
        } else {
            // The summary adds up by quality: metres, weight and amount in that order. The map
            // gives its lines in the order of the quality names as QString compares them, whatever
            // order the takas came in.
            std::map<QString, std::vector<double>> qualities;
            for (const StockTaka& t : takas) {
                auto& sums = qualities[t.Quality];
                // Makes three zeros the first time a quality is met and changes nothing on later
                // takas, so the sums already there are kept.
                sums.resize(3);
                sums[0] += t.Mtrs;
                sums[1] += t.Wt;
                sums[2] += t.Amount();
            }
            for (const auto& [quality, sums] : qualities)
                expected << quality + u'|' + PrintedFigure(sums[0]) + u'|' +
                                PrintedFigure(sums[1], 3) + u'|' + PrintedFigure(sums[2]);
            // Each quality's caption, and the grand total's, stands in the quality column.
            expected << QStringLiteral("Grand Total : |") + PrintedFigure(mtrs) + u'|' +
                            PrintedFigure(wt, 3) + u'|' + PrintedFigure(amount);
            EXPECT_TRUE(SameRows(page.Rows({"Quality", "Mtrs", "Wt (Kg)", "Amount"}), expected));
        }
    }
}

// ---- Yarn stock ---------------------------------------------------------------------------------

// A carton as its entries tell it: opened with its weights and value, and the day it first left
// the stock (to a department of the mill or to a jobworker), empty while it has not.
struct StockCarton
{
    // The order of these members counts: InStockOn() fills the first six by position, from No to
    // SorZ. Left is set afterwards, as an ISO date that compares as text.
    QString No, Item, Lot, Denier, Grade, SorZ, Left;
    // Amount is the value stored with the opening entry, not the rate multiplied by a weight here,
    // so the expected figure does not depend on any rounding in this test.
    double Cheese = 0, Gross = 0, Tare = 0, Net = 0, Rate = 0, Amount = 0;
};

// Works out which opening cartons are still in stock on a day, from the opening entries and the
// two ways a carton can leave them.
class PrintedYarnStock : public GeneratedMillFixture
{
protected:
    // The cartons in stock at the end of the given day, sorted by yarn and then by carton number,
    // which is the order the detailed layouts are checked against.
    std::vector<StockCarton> InStockOn(const QDate& asOn)
    {
        std::vector<StockCarton> cartons;
        // Each inner select gives the earliest date of one way out, an issue to the floor or a
        // jobwork challan, and null if the carton did not go that way. Using min() also keeps the
        // outer query at one row per carton.
        for (const QVariantMap& r : Entries(
                 "select o.CartonNo, i.Name as Item, o.LotNo, o.Denier, o.Grade, o.SorZ, o.Cheese, "
                 "o.GrossWt, o.TareWt, o.NetWt, o.Rate, o.Amount, (select min(IssueDate) from "
                 "tbl_LoomsYarnIssueEntry e where e.CartonNo = o.CartonNo) as Issued, (select "
                 "min(m.ChallanDate) from tbl_LoomsJbwkYarnIssueTrn t join "
                 "tbl_LoomsJbwkYarnIssueMan m on m.SrNo = t.SrNo where t.CartonNo = o.CartonNo) "
                 "as Sent from tbl_LoomsYarnOpStkCartonWise o join tbl_ItemMaster i on i.Code = "
                 "o.ItemCode")) {
            // Filled by position in the order the struct declares its texts; changing that order
            // there without changing it here would put lots under deniers without any compile
            // error.
            StockCarton c{r["CartonNo"].toString(), r["Item"].toString(),  r["LotNo"].toString(),
                          r["Denier"].toString(),   r["Grade"].toString(), r["SorZ"].toString()};
            // Collects the dates on which the carton left, at most two. Issued on 2024-05-01 and
            // sent on 2024-05-05 gives 2024-05-01 after sorting; with neither date the list is
            // empty and value(0) returns an empty text instead of failing.
            QStringList out;
            for (const char* when : {"Issued", "Sent"})
                if (!r[when].isNull())
                    out << r[when].toString();
            std::sort(out.begin(), out.end());
            c.Left = out.value(0);
            c.Cheese = r["Cheese"].toDouble();
            c.Gross = r["GrossWt"].toDouble();
            c.Tare = r["TareWt"].toDouble();
            c.Net = r["NetWt"].toDouble();
            c.Rate = r["Rate"].toDouble();
            c.Amount = r["Amount"].toDouble();
            // A carton that left on the day itself is no longer in stock at its end. With
            // 2024-05-01 as the day, one that left on 2024-05-01 is dropped and one that left on
            // 2024-05-02 is kept.
            if (c.Left.isEmpty() || c.Left > asOn.toString(Qt::ISODate))
                cartons.push_back(c);
        }
        std::stable_sort(
            cartons.begin(), cartons.end(), [](const StockCarton& a, const StockCarton& b) {
                // The same yarn-then-number order serves both detailed layouts, as long as a
                // single yarn is in stock.
                return a.Item != b.Item ? TextBefore(a.Item, b.Item) : TextBefore(a.No, b.No);
            });
        return cartons;
    }
};

// Each carton in stock at the end of 1 May, when one carton went to the floor: carton by carton,
// under its yarn, and one line per yarn.
TEST_F(PrintedYarnStock, EveryLayoutPrintsTheCartonsInStockOnTheDay)
{
    // The day is chosen for the one carton issued on it: whether that carton is counted shows
    // whether the report takes stock at the start or at the end of the day.
    const QDate asOn(2024, 5, 1);
    ASSERT_EQ(Count("select count(*) from tbl_LoomsYarnIssueEntry where IssueDate = '2024-05-01'"),
              1);
    const std::vector<StockCarton> cartons = InStockOn(asOn);
    // Guards against a run over a nearly empty store, where the order and the totals would hardly
    // be tested.
    ASSERT_GT(cartons.size(), 5u);
    // Totals over all cartons. As a single yarn is in stock, they serve as item total and grand
    // total alike.
    double cheese = 0, gross = 0, tare = 0, net = 0, amount = 0;
    QStringList lines;
    for (const StockCarton& c : cartons) {
        cheese += c.Cheese;
        gross += c.Gross;
        tare += c.Tare;
        net += c.Net;
        amount += c.Amount;
        // One printed line, its cells in the order of the columns list below. Cheese is a count
        // without decimals, weights and rate have three decimals and the amount two; the rate is
        // printed but not totalled.
        lines << QStringList{c.No,
                             QString(), // opening cartons have no date of their own
                             c.Item,
                             c.Lot,
                             c.Denier,
                             c.Grade,
                             c.SorZ,
                             PrintedFigure(c.Cheese, 0),
                             PrintedFigure(c.Gross, 3),
                             PrintedFigure(c.Tare, 3),
                             PrintedFigure(c.Net, 3),
                             PrintedFigure(c.Rate, 3),
                             PrintedFigure(c.Amount)}
                     .join(u'|');
    }
    // The same totals by caption, for the total lines of the detailed layouts.
    const std::map<QString, QString> sums{{"Cheese", PrintedFigure(cheese, 0)},
                                          {"Gross Wt.", PrintedFigure(gross, 3)},
                                          {"Tare Wt.", PrintedFigure(tare, 3)},
                                          {"Net Wt.", PrintedFigure(net, 3)},
                                          {"Amount", PrintedFigure(amount)}};
    const QStringList columns{"Carton No.", "Recd. Date", "Item",   "Lot No.",   "Denier",
                              "Grade",      "S/Z",        "Cheese", "Gross Wt.", "Tare Wt.",
                              "Net Wt.",    "Rate",       "Amount"};
    // Takes the name from the first carton and so relies on all cartons being of one yarn. If the
    // generated data held a second yarn in stock, the item-wise and summary lines expected below
    // would have to be built per yarn.
    const QString yarn = cartons.front().Item;
    // The totals once more as one joined text, for the summary, where the yarn's line and the
    // grand total show the same figures.
    const QString figures =
        QStringList{PrintedFigure(cheese, 0), PrintedFigure(gross, 3), PrintedFigure(tare, 3),
                    PrintedFigure(net, 3), PrintedFigure(amount)}
            .join(u'|');
    using Form = frmLoomsYarnCartonWiseStkReport;
    // Each case holds its whole expected page. The item-wise page puts the yarn's name above the
    // carton lines and closes with an item total and a grand total, which are equal here; the
    // summary gives the number of cartons beside the yarn's name.
    const struct
    {
        Form::Type type;
        Form::Sort sort;
        const char* file;
        QStringList columns;
        QStringList expected;
    } cases[] = {
        // One yarn in stock: by carton number, the carton lines are the item-wise ones.
        {Form::Detailed, Form::CartonWise, "230.rpt", columns,
         lines + QStringList{PrintedRow(columns, QStringLiteral("Grand Total : "), sums)}},
        {Form::Detailed, Form::ItemWise, "231.rpt", columns,
         QStringList{yarn} + lines +
             QStringList{PrintedRow(columns, QStringLiteral("Item Total : "), sums),
                         PrintedRow(columns, QStringLiteral("Grand Total : "), sums)}},
        {Form::Summary,
         Form::ItemWise,
         "232.rpt",
         {"Item", "Cheese", "Gross Wt.", "Tare Wt.", "Net Wt.", "Amount"},
         {QStringLiteral("%1  (%2 Cartons)|").arg(yarn).arg(cartons.size()) + figures,
          QStringLiteral("Grand Total : |") + figures}},
    };
    Form& form = Form::Get();
    form.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The last date alone is set, since this stock is taken as on a day and not over a period.
        form.Frame->dtTo->setDate(asOn);
        Click(form, form.ReportType[c.type]->objectName());
        Click(form, form.Sorting[c.sort]->objectName());
        const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);
        // Compares the whole page in order, headings and totals included, so a missing or extra
        // carton shows as well as a wrong figure.
        EXPECT_TRUE(SameRows(page.Rows(c.columns), c.expected));
    }
}

// ---- Beam register ------------------------------------------------------------------------------

class PrintedBeamRegister : public GeneratedMillFixture
{
};

// Every state and order of the register over the beams received from 1 May to 16 June (the
// beams under production over the quarter, whose last beams came on 29 June): in the store, not
// loaded, under production with up to 10 takas left, finished, with jobworkers, sold, and all of
// them; by number, by date, under each loom and under each quality.
TEST_F(PrintedBeamRegister, EveryStateAndOrderPrintsItsBeamsWithWhatIsLeftOfThem)
{
    // Most cases run from 1 May to 16 June. The beams under production are taken from the start of
    // the generated data to 29 June instead, so that the latest beams are among those tested.
    const QDate from(2024, 5, 1), to(2024, 6, 16), quarterEnd(2024, 6, 29);
    // Makes sure that the quarter's last day has a beam; otherwise the limit of the longer period
    // would go untested.
    ASSERT_GT(Count("select count(*) from tbl_LoomsBeamEntry where BeamRecdDate = '2024-06-29'"),
              0);
    // The four orders mirror the form's sorting options. Each falls back on further keys, so that
    // beams which agree in the main one still have a set order.
    const auto byNo = [](const RegisterBeam& a, const RegisterBeam& b) {
        return TextBefore(a.No, b.No);
    };
    const auto byDate = [](const RegisterBeam& a, const RegisterBeam& b) {
        return a.Received != b.Received ? a.Received < b.Received : TextBefore(a.No, b.No);
    };
    const auto byLoom = [](const RegisterBeam& a, const RegisterBeam& b) {
        // A beam on no loom sorts first.
        if (a.Loom != b.Loom)
            return TextBefore(a.Loom, b.Loom);
        // Beams of one loom follow each other by the day they were received, and those of one day
        // by their number.
        return a.Received != b.Received ? a.Received < b.Received : TextBefore(a.No, b.No);
    };
    const auto byGrey = [](const RegisterBeam& a, const RegisterBeam& b) {
        if (a.Grey != b.Grey)
            return TextBefore(a.Grey, b.Grey);
        // The number decides first under a quality; the date received counts only between two
        // beams of the same number.
        return TextBefore(a.No, b.No) || (a.No == b.No && a.Received < b.Received);
    };
    // One line per run: the two options to click, which beams belong to that state, their order,
    // the report file and the period. A beam that is not loaded is any beam without a loom, sent
    // and sold ones included, while beam stock also leaves those two out.
    const struct
    {
        const char* status; // the state's and the order's options
        const char* sort;
        std::function<bool(const RegisterBeam&)> keep;
        std::function<bool(const RegisterBeam&, const RegisterBeam&)> order;
        const char* file;
        const char* group; // the group's caption, "" for none
        QDate from, to;
    } cases[] = {
        {"optBeamStatusBeamStock", "optBeamNoWise",
         [](const RegisterBeam& b) { return b.Loom.isEmpty() && !b.Sent && !b.Sold; }, byNo,
         "243.rpt", "", from, to},
        {"optBeamStatusBeamNotLoaded", "optLoomNoWise",
         [](const RegisterBeam& b) { return b.Loom.isEmpty(); }, byLoom, "244.rpt", "Loom", from,
         to},
        {"optBeamStatusBeamUnderProduction", "optBeamNoWise",
         [](const RegisterBeam& b) {
             // The balance runs from 0 to 10 with both ends included, matching the limit typed
             // into the form further down: a beam with 10 takas left is listed, one with 11 is
             // not, nor is one with a balance below 0.
             return !b.Loom.isEmpty() && b.BalTakas() >= 0 && b.BalTakas() <= 10 &&
                    b.Bhiran == QLatin1String("NO");
         },
         byNo, "250.rpt", "", Start(), quarterEnd},
        {"optBeamStatusBeamCompleted", "optBeamDateWise",
         [](const RegisterBeam& b) { return b.Bhirani(); }, byDate, "245.rpt", "", from, to},
        {"optBeamStatusSentToJobwork", "optItemWise", [](const RegisterBeam& b) { return b.Sent; },
         byGrey, "115.rpt", "Grey", from, to},
        {"optBeamStatusDespatched", "optBeamNoWise", [](const RegisterBeam& b) { return b.Sold; },
         byNo, "243.rpt", "", from, to},
        {"optBeamStatusAll", "optLoomNoWise", [](const RegisterBeam&) { return true; }, byLoom,
         "244.rpt", "Loom", from, to},
        {"optBeamStatusAll", "optBeamNoWise", [](const RegisterBeam&) { return true; }, byNo,
         "243.rpt", "", from, to},
    };
    frmLoomsBeamRegisterReport& form = frmLoomsBeamRegisterReport::Get();
    form.Show();
    for (const auto& c : cases) {
        // The state is named along with the file because several cases print the same report file.
        SCOPED_TRACE(std::string(c.file) + " " + c.status);
        form.Frame->dtFrom->setDate(c.from);
        form.Frame->dtTo->setDate(c.to);
        Click(form, c.status);
        Click(form, c.sort);
        // This state alone uses the limit on takas left. The option is chosen and the box emptied
        // before typing, so that the limit is 10 whatever stood there.
        if (QString::fromLatin1(c.status) == QLatin1String("optBeamStatusBeamUnderProduction")) {
            Click(form, "OptTakas");
            form.txtTo->clear();
            Type(form, "txtTo", "10");
        }
        // The beams are read anew for each case because the periods differ; the case's own rule
        // then picks those of its state.
        std::vector<RegisterBeam> kept;
        for (const RegisterBeam& b : ReadRegisterBeams(Db(), c.from, c.to))
            if (c.keep(b))
                kept.push_back(b);
        // An empty expectation would let a report pass that prints no beams at all, so each state
        // must have at least one beam in the generated data.
        ASSERT_FALSE(kept.empty());
        std::stable_sort(kept.begin(), kept.end(), c.order);
        const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);
        // All layouts are read under the same columns; the group's caption tells the page builder
        // whether lines stand under a loom, under a quality or under nothing.
        EXPECT_TRUE(SameRows(page.Rows(BeamRegisterColumns()),
                             BeamRegisterPage(kept, QString::fromLatin1(c.group))));
    }
}

// ---- Running stock in kilograms ---------------------------------------------------------------

// A movement of material into or out of the mill's stock in kilograms (cartons in store, takas in
// stock and the work on the looms; with jobwork also what lies with the jobworkers).
struct KgsMove
{
    // The movements are filled by position throughout, so the order of these members must stay as
    // it is. Dated is an ISO date compared as text, and SrNo is kept as text because it serves
    // only for matching and printing.
    QString Dated, SrNo, ChallanNo, Party, Item, Description, Entry;
    double Kgs = 0; // in above 0
};

// Rebuilds the running stock from the entries as signed movements. Moves() lists them, the tests
// split them at the period's first day into a balance brought forward and the movements within,
// and Ledger() carries the balance from line to line.
class PrintedRunningStock : public GeneratedMillFixture
{
protected:
    // What enters or leaves the stock, worked out from the entries: opening cartons come in before
    // any year and leave when they first go out to a jobworker (not when issued to the floor,
    // which keeps them in the work); takas leave on their challans, own and jobwork alike (woven
    // ones come from the work); beams leave on their despatch challans. Without jobwork the
    // material goes out to the jobworkers (cartons, beams, rolls) and comes back from them
    // (twisted yarn, takas); with jobwork what lies with them stays in, so only their opening
    // counts.
    std::vector<KgsMove> Moves(bool withJobwork)
    {
        std::vector<KgsMove> moves;
        // A date earlier than any period, so that openings always land in the balance brought
        // forward and not among the period's movements.
        const QString before = QStringLiteral("1980-01-01");
        // The select for the jobwork challan joins date, serial, number and party with bars into
        // one text, because an inner select can return just one value. It is null for a carton
        // that was not sent.
        for (const QVariantMap& r : Entries(
                 "select o.CartonNo, o.NetWt, i.Name as Item, (select min(IssueDate) from "
                 "tbl_LoomsYarnIssueEntry e where e.CartonNo = o.CartonNo) as Issued, (select "
                 "m.ChallanDate || '|' || m.SrNo || '|' || m.ChallanNo || '|' || a.Name from "
                 "tbl_LoomsJbwkYarnIssueTrn t join tbl_LoomsJbwkYarnIssueMan m on m.SrNo = t.SrNo "
                 "join tbl_AccountMaster a on a.Code = m.PartyCode where t.CartonNo = o.CartonNo) "
                 "as Sent from tbl_LoomsYarnOpStkCartonWise o join tbl_ItemMaster i on i.Code = "
                 "o.ItemCode")) {
            const QString description = QStringLiteral("Carton ") + r["CartonNo"].toString();
            const QString item = r["Item"].toString();
            const double kgs = r["NetWt"].toDouble();
            // The opening comes in for each carton, whatever became of it later; a sending is a
            // second movement against it, not a change to this one.
            moves.push_back({before, QString(), QString(), QString(), item, description,
                             QStringLiteral("Opening Carton"), kgs});
            // A null becomes an empty text, which splits into a single part, so having four parts
            // is what tells a sent carton from one that stayed.
            const QStringList sent = r["Sent"].toString().split(u'|');
            const QString issued = r["Issued"].toString();
            // The carton leaves by jobwork only if it was sent strictly before any issue. Issued
            // on 2024-05-01 and sent on 2024-05-05, it counts as being in the work and gives no
            // movement out; the same holds if both fall on one day.
            const bool sentFirst = sent.size() == 4 && (issued.isEmpty() || sent[0] < issued);
            if (sentFirst && !withJobwork)
                moves.push_back({sent[0], sent[1], sent[2], sent[3], item, description,
                                 QStringLiteral("Yarn Sent (Jobwork)"), -kgs});
        }
        // Takes despatched takas that were woven or received from jobworkers; an opening taka's
        // despatch is left out, as its number is in neither table. The weight is the one the taka
        // came in with, woven first and else received, not the one on the challan line.
        for (const QVariantMap& r : Entries(
                 "select t.TakaNo, c.SrNo, m.ChallanNo, m.ChallanDate, a.Name as Party, i.Name as "
                 "Item, coalesce(p.TakaWt, j.Wt) as Wt from tbl_LoomsChallanTrn c join "
                 "tbl_LoomsChallanMan m on m.SrNo = c.SrNo join tbl_AccountMaster a on a.Code = "
                 "m.PartyCode join (select TakaNo from tbl_LoomsProductionMan union all select "
                 "TakaNo from tbl_LoomsJbwkTakaRecdTrn) t on t.TakaNo = c.TakaNo left join "
                 "tbl_LoomsProductionMan p on p.TakaNo = c.TakaNo left join "
                 "tbl_LoomsJbwkTakaRecdTrn j on j.TakaNo = c.TakaNo join tbl_ItemMaster i on "
                 "i.Code = c.ItemCode"))
            moves.push_back({r["ChallanDate"].toString(), r["SrNo"].toString(),
                             r["ChallanNo"].toString(), r["Party"].toString(), r["Item"].toString(),
                             QStringLiteral("Taka ") + r["TakaNo"].toString(),
                             QStringLiteral("Taka Despatch"), -r["Wt"].toDouble()});
        // A beam goes by its challan line's net weight, named with its own entry's yarn.
        const auto beams = [&](const char* lines, const char* challans, const char* entry) {
            // The two table names are put into the text because a query cannot bind names as
            // values. The join to the beam's own entry supplies the yarn, and a challan line whose
            // beam has no entry gives no movement.
            for (const QVariantMap& r : Entries(
                     QStringLiteral("select m.ChallanDate, m.SrNo, m.ChallanNo, a.Name as Party, "
                                    "i.Name as Item, t.BeamNo, t.NetWt from %1 t join %2 m on "
                                    "m.SrNo = t.SrNo join tbl_AccountMaster a on a.Code = "
                                    "m.PartyCode join tbl_LoomsBeamEntry b on b.BeamNo = t.BeamNo "
                                    "join tbl_ItemMaster i on i.Code = b.ItemCodeForYarn")
                         .arg(QString::fromLatin1(lines), QString::fromLatin1(challans))))
                moves.push_back({r["ChallanDate"].toString(), r["SrNo"].toString(),
                                 r["ChallanNo"].toString(), r["Party"].toString(),
                                 r["Item"].toString(),
                                 QStringLiteral("Beam ") + r["BeamNo"].toString(),
                                 QString::fromLatin1(entry), -r["NetWt"].toDouble()});
        };
        // Beams despatched on these challans leave the stock whether or not the jobworkers'
        // holding is counted, so this stands before the two cases part.
        beams("tbl_LoomsBeamDespChlTrn", "tbl_LoomsBeamDespChlMan", "Beam Despatch");
        // When the jobworkers' stock is part of the total, sending to them or receiving from them
        // moves nothing in or out of it. Their opening is added and the list ends here, before the
        // jobwork movements below.
        if (withJobwork) {
            for (const QVariantMap& r :
                 Entries("select o.SrNo, a.Name as Party, o.Kgs from "
                         "tbl_LoomsJbwkPartyOpStkInKgs o join tbl_AccountMaster a on a.Code = "
                         "o.PartyCode"))
                moves.push_back({before, r["SrNo"].toString(), QString(), r["Party"].toString(),
                                 QString(), QStringLiteral("With Jobworker"),
                                 QStringLiteral("Jobwork Opening"), r["Kgs"].toDouble()});
            return moves;
        }
        // From here on the jobworkers stand outside the stock: what goes to them is negative and
        // what they return is positive.
        beams("tbl_LoomsJbwkBeamIssueTrn", "tbl_LoomsJbwkBeamIssueMan", "Beam Sent (Jobwork)");
        // A line per taka and not per challan, since the detailed layout prints each movement by
        // itself; the challan and day layouts net them later.
        for (const QVariantMap& r : Entries(
                 "select m.ChallanDate, m.SrNo, m.ChallanNo, a.Name as Party, i.Name as Item, "
                 "t.TakaNo, t.Wt from tbl_LoomsJbwkTakaRecdTrn t join tbl_LoomsJbwkTakaRecdMan m "
                 "on m.SrNo = t.SrNo join tbl_AccountMaster a on a.Code = m.PartyCode join "
                 "tbl_ItemMaster i on i.Code = m.ItemCode"))
            moves.push_back({r["ChallanDate"].toString(), r["SrNo"].toString(),
                             r["ChallanNo"].toString(), r["Party"].toString(), r["Item"].toString(),
                             QStringLiteral("Taka ") + r["TakaNo"].toString(),
                             QStringLiteral("Taka Received (Jobwork)"), r["Wt"].toDouble()});
        // For the jobwork entries that keep everything in one record, without header and lines.
        // The sign gives the direction, as the table stores the weight without one.
        const auto flat = [&](const char* table, const char* description, const char* entry,
                              double sign) {
            for (const QVariantMap& r :
                 Entries(QStringLiteral("select e.ChallanDate, e.SrNo, e.ChallanNo, a.Name as "
                                        "Party, i.Name as Item, e.NetWt from %1 e join "
                                        "tbl_AccountMaster a on a.Code = e.PartyCode join "
                                        "tbl_ItemMaster i on i.Code = e.ItemCodeForYarn")
                             .arg(QString::fromLatin1(table))))
                moves.push_back({r["ChallanDate"].toString(), r["SrNo"].toString(),
                                 r["ChallanNo"].toString(), r["Party"].toString(),
                                 r["Item"].toString(), QString::fromLatin1(description),
                                 QString::fromLatin1(entry), sign * r["NetWt"].toDouble()});
        };
        // Rolls go out and twisted yarn comes back, which is all that the signs at the end
        // express.
        flat("tbl_LoomsJbwkRollsIssueEntry", "Rolls", "Rolls Sent (Jobwork)", -1);
        flat("tbl_LoomsJbwkTwistedYarnRecdEntry", "Twisted Yarn", "Yarn Received (Jobwork)", 1);
        return moves;
    }

    // Opening, in, out and balance of each line, from the balance brought forward.
    static QStringList Ledger(double& balance, const QStringList& lead, double kgs)
    {
        // The balance belongs to the caller and is changed here, so lines must be built in
        // printing order and each exactly once. From 100.000, a movement of -25.5 prints opening
        // 100.000, a blank in, 25.500 out and balance 74.500.
        const double opening = balance;
        balance += kgs;
        return lead +
               QStringList{PrintedFigure(opening, 3), kgs > 0 ? PrintedFigure(kgs, 3) : QString(),
                           kgs > 0 ? QString() : PrintedFigure(-kgs, 3), PrintedFigure(balance, 3)};
    }
};

// Each layout with and without the jobworkers' stock, from 5 May (a challan day) to 16 June (the
// next): the balance brought forward, every movement, challan or day with the balance after it,
// and the totals in and out.
TEST_F(PrintedRunningStock, EveryLayoutCarriesTheBalanceThroughThePeriodsMovements)
{
    // Kept as ISO text because they are compared with the movements' dates; they are turned into
    // dates just for the form's fields.
    const QString first = QStringLiteral("2024-05-05"), last = QStringLiteral("2024-06-16");
    // Challans must stand on the limits of the period, or the test would not show that movements
    // on its first and last days belong in it.
    ASSERT_GT(Count("select count(*) from tbl_LoomsChallanMan where ChallanDate in ('2024-05-05', "
                    "'2024-06-16')"),
              1);
    using Form = frmLoomsRunningStockInKgs;
    Form& form = Form::Get();
    form.Show();
    // Indexed by the form's report type: 0 prints every movement, 1 nets them by challan, 2 nets
    // them by day and 3 prints the totals alone.
    const char* const files[] = {"183.rpt", "181.rpt", "182.rpt", "184.rpt"};
    // The movements and the balance brought forward depend on the jobwork choice but not on the
    // layout, so they are worked out once for the four layouts.
    for (const bool withJobwork : {false, true}) {
        std::vector<KgsMove> moves = Moves(withJobwork);
        double broughtForward = 0;
        std::vector<KgsMove> inPeriod;
        for (const KgsMove& m : moves) {
            // Splits at the first day: earlier movements merge into one figure, those up to and
            // including the last day are kept, and later ones are dropped. The openings, dated
            // 1980, fall into the first group.
            if (m.Dated < first)
                broughtForward += m.Kgs;
            else if (m.Dated <= last)
                inPeriod.push_back(m);
        }
        // Guards the comparison against a period too quiet to test order and netting.
        ASSERT_GT(inPeriod.size(), 10u);
        // The day's movements, the larger receipt first; equal ones by entry and challan.
        std::stable_sort(inPeriod.begin(), inPeriod.end(), [](const KgsMove& a, const KgsMove& b) {
            if (a.Dated != b.Dated)
                return a.Dated < b.Dated;
            // The quantity is signed, so on one day receipts come first from large to small and
            // issues follow from small to large: 50, 20, -10, -30.
            if (a.Kgs != b.Kgs)
                return a.Kgs > b.Kgs;
            if (a.Entry != b.Entry)
                return a.Entry < b.Entry;
            return a.ChallanNo < b.ChallanNo;
        });
        // Each layout starts again from the same movements and the same balance brought forward,
        // so what it prints can be compared independently of the others.
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(std::string(files[type]) + (withJobwork ? " with jobwork" : ""));
            form.Frame->dtFrom->setDate(QDate::fromString(first, Qt::ISODate));
            form.Frame->dtTo->setDate(QDate::fromString(last, Qt::ISODate));
            // Index 1 takes the jobworkers' stock in and index 0 leaves it out, which must agree
            // with the flag given to Moves() for this pass.
            Click(form, form.ConsiderJobwork[withJobwork ? 1 : 0]->objectName());
            Click(form, form.ReportType[std::size_t(type)]->objectName());
            const LaidOutReport* report = RunReport(form, form.Frame->Report().CrystalReport1());
            ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
            const PrintedPage page(*report);
            ASSERT_EQ(page.File(), files[type]);
            // Every layout opens with this line, its figure being all that moved before the first
            // day.
            QStringList expected{QStringLiteral("Balance Brought Forward : ") +
                                 PrintedFigure(broughtForward, 3)};
            // The balance starts from what was brought forward, while in and out count the period
            // alone, so at the end brought forward plus in less out equals the balance.
            double balance = broughtForward, in = 0, out = 0;
            QStringList columns;
            // The movements netted by challan (entry, date, serial, number and party) or by day.
            std::vector<KgsMove> lines;
            if (type == 0) {
                lines = inPeriod;
            } else {
                // Netting comes before the in and out totals are taken, and this shapes them: a
                // day with 50 in and 30 out becomes one line of 20 in, adding 20 to the total in
                // and nothing to the total out.
                for (const KgsMove& m : inPeriod) {
                    // Two movements share a line if the date agrees and, by challan, also the
                    // entry, serial, number and party. Serial and number alone would not do, since
                    // different kinds of challan may use the same ones.
                    const auto same = [&](const KgsMove& l) {
                        return l.Dated == m.Dated &&
                               (type > 1 || (l.Entry == m.Entry && l.SrNo == m.SrNo &&
                                             l.ChallanNo == m.ChallanNo && l.Party == m.Party));
                    };
                    // A new line starts as a copy of the first movement and later ones add to its
                    // quantity, so its texts are those of that first movement. By day this is
                    // harmless, as none of them is printed there.
                    const auto it = std::find_if(lines.begin(), lines.end(), same);
                    if (it == lines.end())
                        lines.push_back(m);
                    else
                        it->Kgs += m.Kgs;
                }
                // Sorted again because netting changes the quantities: two challans of one day may
                // change places once their takas are added up.
                std::stable_sort(lines.begin(), lines.end(),
                                 [](const KgsMove& a, const KgsMove& b) {
                                     if (a.Dated != b.Dated)
                                         return a.Dated < b.Dated;
                                     if (a.Kgs != b.Kgs)
                                         return a.Kgs > b.Kgs;
                                     if (a.Entry != b.Entry)
                                         return a.Entry < b.Entry;
                                     return a.ChallanNo < b.ChallanNo;
                                 });
            }
            for (const KgsMove& m : lines) {
                (m.Kgs > 0 ? in : out) += std::abs(m.Kgs);
                // The cells ahead of the figures: the date in each case, then what the layout
                // shows of the movement. The day layout has nothing besides the date.
                QStringList lead{PrintedDate(m.Dated)};
                if (type == 0)
                    lead << m.ChallanNo << m.Party << m.Item << m.Description << m.Entry;
                else if (type == 1)
                    lead << m.SrNo << m.ChallanNo << m.Party << m.Entry;
                // Called for the totals-only layout too, although its line is then thrown away,
                // because this call is what moves the balance on to the closing figure.
                const QStringList line = Ledger(balance, lead, m.Kgs);
                if (type < 3)
                    expected << line.join(u'|');
            }
            if (type == 0)
                columns = QStringList{"Date",  "Challan No.", "Party", "Item", "Description",
                                      "Entry", "Opening",     "In",    "Out",  "Balance"};
            else if (type == 1)
                columns = QStringList{"Date",    "Sr. No.", "Challan No.", "Party",  "Entry",
                                      "Opening", "In",      "Out",         "Balance"};
            else if (type == 2)
                columns = QStringList{"Date", "Opening", "In", "Out", "Balance"};
            else
                columns = QStringList{"In", "Out"};
            // The totals-only layout is read under its In and Out columns; it has no movement
            // lines, and it alone ends with a closing balance here.
            if (type == 3) {
                // Figures alone from the margin: the caption has a line of its own above them.
                expected << QStringLiteral("Total : ")
                         << PrintedFigure(in, 3) + u'|' + PrintedFigure(out, 3)
                         << QStringLiteral("Closing Balance : ") + PrintedFigure(balance, 3);
            } else {
                // The total line of the other layouts gives in and out alone; their closing
                // balance can be read from the last movement's line.
                expected << PrintedRow(
                    columns, QStringLiteral("Total : "),
                    {{"In", PrintedFigure(in, 3)}, {"Out", PrintedFigure(out, 3)}});
            }
            const QStringList printed = page.Rows(columns);
            // By challan, by day and in the summary the order is fully settled, so those pages are
            // compared as they stand.
            if (type != 0) {
                EXPECT_TRUE(SameRows(printed, expected));
                continue;
            }
            // The takas of one challan weigh the same: their order among themselves is open. The
            // lines are compared in order without the description, and each description with its
            // date and quantity apart.
            const auto split = [](const QStringList& rows, bool descriptions) {
                // Run twice over the same rows, once without the description and once for the
                // description with its date, in and out. In the ten cells of a movement, 0 is the
                // date, 4 the description, 7 in and 8 out.
                QStringList parts;
                for (const QString& row : rows) {
                    QStringList cells = row.split(u'|');
                    // A row with fewer cells, such as the balance brought forward, is no movement.
                    // It stays whole in the first pass and becomes an empty text in the second, so
                    // that both sides still have matching rows.
                    if (cells.size() < 10)
                        parts << (descriptions ? QString() : row);
                    else if (descriptions)
                        parts << QStringList{cells[0], cells[4], cells[7], cells[8]}.join(u'|');
                    else
                        parts << (cells.mid(0, 4) + cells.mid(5)).join(u'|');
                }
                // Sorting removes the order that is left open: the same descriptions with the same
                // quantities must be present, in whatever sequence they were printed.
                if (descriptions)
                    parts.sort();
                return parts;
            };
            // The first comparison checks order, figures and running balance; the second checks
            // that no taka, carton or beam is missing or has another's quantity.
            EXPECT_TRUE(SameRows(split(printed, false), split(expected, false)));
            EXPECT_TRUE(SameRows(split(printed, true), split(expected, true)));
        }
    }
}

// The summaries in kilograms and in metres end on the stock left at the period's end (the period
// of movements in kilograms is checked with the other layouts above): after a period of movements
// the balance brought forward with what came in less what went out; over a day without movements,
// the balance brought forward itself.
TEST_F(PrintedRunningStock, TheSummariesCloseOnTheStockLeftAtThePeriodsEnd)
{
    // The same period as in the test of the layouts, here used for the metres; for the kilograms
    // this test runs a quiet day instead.
    const QString first = QStringLiteral("2024-05-05"), last = QStringLiteral("2024-06-16");
    std::vector<KgsMove> moves = Moves(false);
    // The dates with a movement in kilograms, collected so that a quiet day can be looked for
    // below.
    std::set<QString> moved;
    for (const KgsMove& m : moves)
        moved.insert(m.Dated);
    // A day after the period on which neither kilograms nor metres move.
    QDate still = QDate::fromString(last, Qt::ISODate).addDays(1);
    // Steps forward a day at a time until neither stock has moved on that day. One such day then
    // serves both reports, so each must show zero in and out.
    while (moved.count(still.toString(Qt::ISODate)) != 0 ||
           Count(QStringLiteral("select count(*) from qry_LoomsRunningStkInMtrs where TakaDate = "
                                "'%1'")
                     .arg(still.toString(Qt::ISODate))) != 0)
        still = still.addDays(1);
    // The stock held when the quiet day begins: the openings and all movements before it, those
    // after the tested period included.
    double beforeStill = 0;
    for (const KgsMove& m : moves)
        if (m.Dated < still.toString(Qt::ISODate))
            beforeStill += m.Kgs;

    // Runs a summary and reads its lines: brought forward, the totals' figures, closing.
    const auto printed = [&](QWidget& form, MillReportFrame& frame, QRadioButton* type,
                             const QDate& from, const QDate& to, const char* file) {
        // The dates and the type are set on every call, as the metres form is run twice with
        // different periods.
        frame.dtFrom->setDate(from);
        frame.dtTo->setDate(to);
        Click(form, type->objectName());
        const LaidOutReport* report = RunReport(form, frame.Report().CrystalReport1());
        // The lambda returns a value, and a fatal assertion would need a function returning
        // nothing. The check is therefore a plain expectation, followed by an empty list that
        // makes the caller's own comparison fail.
        EXPECT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        if (report == nullptr)
            return QStringList();
        const PrintedPage page(*report);
        EXPECT_EQ(page.File(), file);
        return page.Rows({"In", "Out"});
    };
    const QDate from = QDate::fromString(first, Qt::ISODate);
    const QDate to = QDate::fromString(last, Qt::ISODate);
    {
        SCOPED_TRACE("184.rpt");
        frmLoomsRunningStockInKgs& form = frmLoomsRunningStockInKgs::Get();
        form.Show();
        // Leaves the jobworkers out, to agree with the movements from Moves(false) that the
        // expected balance is built on.
        Click(form, form.ConsiderJobwork[0]->objectName());
        const QStringList day =
            printed(form, *form.Frame, form.ReportType[3], still, still, "184.rpt");
        // The figure stands both in the opening and in the closing line, because a day without
        // movements must hand the balance on unchanged.
        const QString held = PrintedFigure(beforeStill, 3);
        EXPECT_TRUE(SameRows(day, {QStringLiteral("Balance Brought Forward : ") + held,
                                   QStringLiteral("Total : "), QStringLiteral("0.000|0.000"),
                                   QStringLiteral("Closing Balance : ") + held}));
    }
    {
        SCOPED_TRACE("187.rpt");
        frmLoomsRunningStockInMtrs& form = frmLoomsRunningStockInMtrs::Get();
        form.Show();
        const QStringList period =
            printed(form, *form.Frame, form.ReportType[2], from, to, "187.rpt");
        // Four rows are needed before any is read by its index: brought forward, the caption of
        // the totals, their two figures, and the closing balance.
        ASSERT_EQ(period.size(), 4) << period.join('\n').toStdString();
        const QString bfText = QStringLiteral("Balance Brought Forward : ");
        ASSERT_TRUE(period[0].startsWith(bfText));
        const QStringList totals = period[2].split(u'|');
        ASSERT_EQ(totals.size(), 2);
        // The balance is read back from the printed text after its caption. The metres are not
        // worked out from the entries here; the check is that the report's own four figures agree
        // with each other.
        const double bf = period[0].mid(bfText.size()).toDouble();
        // Both ways must have moved, or the sum below would hold even for a report that leaves out
        // the receipts or the despatches.
        EXPECT_GT(totals[0].toDouble(), 0);
        EXPECT_GT(totals[1].toDouble(), 0);
        // Compared as printed text with three decimals, so small errors of floating point in the
        // sum do not matter. With 500 brought forward, 120 in and 70 out, the line must end on
        // 550.000.
        EXPECT_EQ(period[3],
                  QStringLiteral("Closing Balance : ") +
                      PrintedFigure(bf + totals[0].toDouble() - totals[1].toDouble(), 3));
        const QStringList day =
            printed(form, *form.Frame, form.ReportType[2], still, still, "187.rpt");
        ASSERT_EQ(day.size(), 4) << day.join('\n').toStdString();
        EXPECT_EQ(day[2], QStringLiteral("0.000|0.000"));
        // The texts themselves are compared: without movement, the closing figure must be written
        // exactly as the one brought forward.
        EXPECT_EQ(day[3], QStringLiteral("Closing Balance : ") + day[0].mid(bfText.size()));
    }
}

// ---- Stock with jobworkers --------------------------------------------------------------------

// A movement of yarn or empties to (above 0) or from a jobworker.
struct JobworkMove
{
    // Filled by position, so the order of the members counts. Dated stays empty for an opening
    // until Layout() gives it a date, and Lot, Item and Denier are empty where the movement has
    // none.
    QString Party, Lot, Dated, ChallanNo, Entry, Item, Denier;
    double Quantity = 0;
};

// Builds the jobworkers' holdings from the entries. Yarn() and Empties() list signed movements in
// the same form, so that Layout() can turn either into the lines of the detailed and summary
// reports.
class PrintedJobworkStock : public GeneratedMillFixture
{
protected:
    // What lies with each jobworker in kilograms: the opening holding, each yarn challan's cartons,
    // each beam challan's beams, the rolls sent, the twisted yarn and each challan of takas
    // received; by lot with `byLot` the yarn alone, a line per carton.
    std::vector<JobworkMove> Yarn(bool byLot)
    {
        std::vector<JobworkMove> moves;
        // Reads the columns by name, and a query may leave out those it has no use for: a missing
        // lot, item or denier reads as an empty text. A missing quantity would read as 0, so each
        // query has to name its weight Kgs.
        const auto add = [&](const QString& sql, const char* entry, double sign) {
            for (const QVariantMap& r : Entries(sql))
                moves.push_back({r["Party"].toString(), r["Lot"].toString(), r["Dated"].toString(),
                                 r["ChallanNo"].toString(), QString::fromLatin1(entry),
                                 r["Item"].toString(), r["Denier"].toString(),
                                 sign * r["Kgs"].toDouble()});
        };
        // The two reports start from different opening tables: by lot from the lot-wise opening
        // entries, otherwise from the opening in kilograms per jobworker. They need not agree, so
        // the two lists must not be mixed.
        if (byLot) {
            add("select a.Name as Party, t.LotNo as Lot, null as Dated, '' as ChallanNo, i.Name "
                "as Item, t.Denier, t.Kgs from tbl_LoomsJbwkPartyLotWiseOpStkTrn t join "
                "tbl_LoomsJbwkPartyLotWiseOpStkMan m on m.SrNo = t.SrNo join tbl_AccountMaster a "
                "on a.Code = m.PartyCode join tbl_ItemMaster i on i.Code = t.ItemCodeForYarn",
                "Opening", 1);
            // A line for each carton of the challan, as the lot and the denier belong to the
            // carton and not to the challan.
            add("select a.Name as Party, t.LotNo as Lot, m.ChallanDate as Dated, m.ChallanNo, "
                "i.Name as Item, t.Denier, t.NetWt as Kgs from tbl_LoomsJbwkYarnIssueTrn t join "
                "tbl_LoomsJbwkYarnIssueMan m on m.SrNo = t.SrNo join tbl_AccountMaster a on "
                "a.Code = m.PartyCode join tbl_ItemMaster i on i.Code = t.ItemCodeForYarn",
                "Yarn Sent", 1);
        } else {
            // This opening names neither lot nor yarn, which is why it cannot serve the lot-wise
            // report.
            add("select a.Name as Party, o.Kgs from tbl_LoomsJbwkPartyOpStkInKgs o join "
                "tbl_AccountMaster a on a.Code = o.PartyCode",
                "Opening", 1);
            // One movement per challan, its cartons summed by the inner select. A challan without
            // lines gives a null, which is read as 0.
            add("select a.Name as Party, m.ChallanDate as Dated, m.ChallanNo, (select sum(NetWt) "
                "from tbl_LoomsJbwkYarnIssueTrn t where t.SrNo = m.SrNo) as Kgs from "
                "tbl_LoomsJbwkYarnIssueMan m join tbl_AccountMaster a on a.Code = m.PartyCode",
                "Yarn Sent", 1);
            // The beams sent to him and the takas he wove and sent back, a challan each.
            add("select a.Name as Party, m.ChallanDate as Dated, m.ChallanNo, (select sum(NetWt) "
                "from tbl_LoomsJbwkBeamIssueTrn t where t.SrNo = m.SrNo) as Kgs from "
                "tbl_LoomsJbwkBeamIssueMan m join tbl_AccountMaster a on a.Code = m.PartyCode",
                "Beam Sent", 1);
            // What he weaves comes back as cloth and lowers the yarn he holds by the weight of the
            // takas.
            add("select a.Name as Party, m.ChallanDate as Dated, m.ChallanNo, (select sum(Wt) "
                "from tbl_LoomsJbwkTakaRecdTrn t where t.SrNo = m.SrNo) as Kgs from "
                "tbl_LoomsJbwkTakaRecdMan m join tbl_AccountMaster a on a.Code = m.PartyCode",
                "Taka Received", -1);
        }
        // Rolls and twisted yarn carry a lot number and a yarn of their own, so these two queries
        // serve both reports.
        add("select a.Name as Party, r.LotNo as Lot, r.ChallanDate as Dated, r.ChallanNo, i.Name "
            "as Item, null as Denier, r.NetWt as Kgs from tbl_LoomsJbwkRollsIssueEntry r join "
            "tbl_AccountMaster a on a.Code = r.PartyCode join tbl_ItemMaster i on i.Code = "
            "r.ItemCodeForYarn",
            "Rolls Sent", 1);
        add("select a.Name as Party, y.LotNo as Lot, y.ChallanDate as Dated, y.ChallanNo, i.Name "
            "as Item, y.Denier, y.NetWt as Kgs from tbl_LoomsJbwkTwistedYarnRecdEntry y join "
            "tbl_AccountMaster a on a.Code = y.PartyCode join tbl_ItemMaster i on i.Code = "
            "y.ItemCodeForYarn",
            "Yarn Received", -1);
        return moves;
    }

    // One kind of empty material with each jobworker: opening, sent and received.
    std::vector<JobworkMove> Empties(const QString& kind)
    {
        // The kind is the name of a column, the same in the opening, issue and receipt tables. It
        // is put into each query in place of %1, as a column name cannot be bound as a value.
        std::vector<JobworkMove> moves;
        const auto add = [&](const QString& sql, const char* entry, double sign) {
            // One entry holds several kinds of material side by side, so a row with 0 of this kind
            // belongs to another and makes no movement here.
            for (const QVariantMap& r : Entries(sql.arg(kind)))
                if (r["Quantity"].toDouble() != 0)
                    moves.push_back({r["Party"].toString(), QString(), r["Dated"].toString(),
                                     r["ChallanNo"].toString(), QString::fromLatin1(entry),
                                     QString(), QString(), sign * r["Quantity"].toDouble()});
        };
        // The opening of the empties stands in the same table as the opening in kilograms, one
        // column per kind.
        add("select a.Name as Party, null as Dated, '' as ChallanNo, o.%1 as Quantity from "
            "tbl_LoomsJbwkPartyOpStkInKgs o join tbl_AccountMaster a on a.Code = o.PartyCode",
            "Opening", 1);
        add("select a.Name as Party, e.ChallanDate as Dated, e.ChallanNo, e.%1 as Quantity from "
            "tbl_LoomsJbwkEmptyMaterialIssueEntry e join tbl_AccountMaster a on a.Code = "
            "e.PartyCode",
            "Sent", 1);
        add("select a.Name as Party, e.ChallanDate as Dated, e.ChallanNo, e.%1 as Quantity from "
            "tbl_LoomsJbwkEmptyMaterialRecdEntry e join tbl_AccountMaster a on a.Code = "
            "e.PartyCode",
            "Received", -1);
        return moves;
    }

    // The printed lines of one layout: each holder (jobworker, or jobworker and lot) with the
    // balance it brings into the period and its movements up to the period's end, in date order
    // (the larger first on one day); a holder with none in the period shows its balance alone.
    static QStringList Layout(std::vector<JobworkMove> moves, const QDate& from, const QDate& to,
                              bool byLot, bool detailed, int decimals, const QStringList& columns)
    {
        const QString first = from.toString(Qt::ISODate), last = to.toString(Qt::ISODate);
        // Undated openings are placed on the first day of the year. As the tested period starts
        // later, they end up in the balance brought forward; a period starting on this very day
        // would show them as movements.
        const QString yearStart = QStringLiteral("2024-04-01");
        for (JobworkMove& m : moves)
            if (m.Dated.isEmpty())
                m.Dated = yearStart;
        // Dropped before the holders are formed, so a jobworker or lot whose first movement lies
        // after the period gets no line at all, not even an empty one.
        std::erase_if(moves, [&](const JobworkMove& m) { return m.Dated > last; });
        // Filling up with zeros to 50 characters makes lot numbers sort by value: "9" comes before
        // "10", where plain text would put it after. Case is ignored, and a longer lot is left
        // unfilled.
        const auto lotKey = [](const QString& lot) {
            return QString(std::max<qsizetype>(0, 50 - lot.size()), u'0') + lot.toUpper();
        };
        std::stable_sort(
            moves.begin(), moves.end(), [&](const JobworkMove& a, const JobworkMove& b) {
                // The party must come first, and the lot second where lots are kept apart, because
                // the loop below takes neighbouring movements as one holder. The date comes next,
                // so that a holder's movements before the period precede those within it.
                if (a.Party != b.Party)
                    return a.Party < b.Party;
                if (byLot && lotKey(a.Lot) != lotKey(b.Lot))
                    return lotKey(a.Lot) < lotKey(b.Lot);
                if (a.Dated != b.Dated)
                    return a.Dated < b.Dated;
                if (a.Quantity != b.Quantity)
                    return a.Quantity > b.Quantity;
                return a.Entry != b.Entry ? a.Entry < b.Entry : a.ChallanNo < b.ChallanNo;
            });
        // Kilograms are printed with three decimals and empties as whole numbers, by the count the
        // caller passes.
        const auto figure = [&](double value) { return PrintedFigure(value, decimals); };
        QStringList lines;
        double in = 0, out = 0, closing = 0;
        // Each pass deals with one holder and moves on by setting i to the end of its movements,
        // hence no step in the loop's head.
        for (std::size_t i = 0; i < moves.size();) {
            std::size_t end = i;
            // Lots are compared without regard to case, as in the sort key, so "l1" and "L1" are
            // one holder; it is shown under the spelling of its first movement.
            while (end < moves.size() && moves[end].Party == moves[i].Party &&
                   (!byLot || moves[end].Lot.toUpper() == moves[i].Lot.toUpper()))
                ++end;
            // By lot, a jobworker may have several holders in a row; his name is to stand once
            // above the first of them.
            const bool firstOfParty = i == 0 || moves[i - 1].Party != moves[i].Party;
            if (detailed && firstOfParty)
                lines << moves[i].Party;
            if (detailed && byLot)
                lines << QStringLiteral("Lot No. : ") + moves[i].Lot;
            double balance = 0;
            // Starting from the end means "no movement in the period" until one is found. As the
            // movements are in date order, all from the first one found up to the end lie in the
            // period.
            std::size_t inPeriod = end;
            for (std::size_t k = i; k < end; ++k) {
                if (moves[k].Dated < first)
                    balance += moves[k].Quantity;
                else if (inPeriod == end)
                    inPeriod = k;
            }
            // Kept aside, because the balance goes on changing through the period while the lot's
            // footer and the summary still need the opening figure.
            const double broughtForward = balance;
            if (inPeriod == end) {
                // Nothing in the period: the balance alone, without date or challan.
                if (detailed)
                    lines << (QStringList(byLot ? 5 : 3) +
                              QStringList{figure(balance), QString(), QString(), figure(balance)})
                                 .join(u'|');
                closing += balance;
            }
            // Counted for the holder's summary line, beside in and out, which run on over all
            // holders for the grand total.
            double holderIn = 0, holderOut = 0;
            for (std::size_t k = inPeriod; k < end; ++k) {
                const JobworkMove& m = moves[k];
                const double opening = balance;
                balance += m.Quantity;
                (m.Quantity > 0 ? in : out) += std::abs(m.Quantity);
                (m.Quantity > 0 ? holderIn : holderOut) += std::abs(m.Quantity);
                const QString inText = m.Quantity > 0 ? figure(m.Quantity) : QString();
                const QString outText = m.Quantity > 0 ? QString() : figure(-m.Quantity);
                if (detailed) {
                    // Opening and balance are those before and after this movement, so each line's
                    // balance is the opening of the next.
                    lines << (QStringList{PrintedDate(m.Dated), m.ChallanNo, m.Entry} +
                              (byLot ? QStringList{m.Item, m.Denier} : QStringList()) +
                              QStringList{figure(opening), inText, outText, figure(balance)})
                                 .join(u'|');
                }
                // Added once per holder, after its last movement, so the closing total is the sum
                // of the final balances. A holder without movements was added above, where this
                // loop does not run.
                if (k + 1 == end)
                    closing += balance;
            }
            if (detailed && byLot)
                lines << QStringLiteral("Brought Forward : ") + figure(broughtForward);
            // The summary: one line per holder.
            if (!detailed)
                lines << (QStringList{moves[i].Party} +
                          (byLot ? QStringList{moves[i].Lot} : QStringList()) +
                          QStringList{figure(broughtForward), figure(holderIn), figure(holderOut),
                                      figure(balance)})
                             .join(u'|');
            // Goes on with the next holder; end is at least one past i, so the loop always
            // advances.
            i = end;
        }
        // The detailed layouts total in and out alone, while the summary also totals the closing
        // balances. Without a column for it, the total brought forward is not expected in either.
        if (detailed)
            lines << PrintedRow(columns, QStringLiteral("Total"),
                                {{"In", figure(in)}, {"Out", figure(out)}});
        else
            lines << PrintedRow(
                columns, QStringLiteral("Grand Total : "),
                {{"In", figure(in)}, {"Out", figure(out)}, {"Closing", figure(closing)}});
        return lines;
    }
};

// The yarn in kilograms, the yarn lot by lot and three kinds of empties with each jobworker, from
// 14 May (empties sent) to 13 June (empties received), detailed and summary: a jobworker with no
// movement in the period shows its balance alone.
TEST_F(PrintedJobworkStock, EveryLayoutCarriesEachJobworkersHoldingThroughThePeriod)
{
    // Chosen so that empties are sent on the first day and received on the last; the two counts
    // that follow make sure the generated data still has those entries.
    const QDate from(2024, 5, 14), to(2024, 6, 13);
    ASSERT_EQ(Count("select count(*) from tbl_LoomsJbwkEmptyMaterialIssueEntry where ChallanDate "
                    "= '2024-05-14'"),
              1);
    ASSERT_EQ(Count("select count(*) from tbl_LoomsJbwkEmptyMaterialRecdEntry where ChallanDate "
                    "= '2024-06-13'"),
              1);
    // The columns double as the captions under which the page is read; the lot-wise layouts add
    // yarn and denier, or the lot itself in the summary.
    const QStringList kgsDetail{"Date", "Challan No.", "Entry", "Opening", "In", "Out", "Balance"};
    const QStringList lotDetail{"Date",    "Challan No.", "Entry", "Yarn",   "Denier",
                                "Opening", "In",          "Out",   "Balance"};
    const QStringList summary{"Party", "Brought Forward", "In", "Out", "Closing"};
    const QStringList lotSummary{"Party", "Lot No.", "Brought Forward", "In", "Out", "Closing"};
    // The form is given by name, as the three forms are different classes and cannot share one
    // pointer type that offers Get(). The loop turns the name into the form and its stock panel.
    const struct
    {
        const char* form;
        const char* kind; // the empty material's column; "" for yarn
        bool byLot, detailed;
        const char* file;
        QStringList columns;
    } cases[] = {
        {"frmLoomsJobworkStkInKgsWithJobwoker", "", false, true, "151.rpt", kgsDetail},
        {"frmLoomsJobworkStkInKgsWithJobwoker", "", false, false, "152.rpt", summary},
        {"frmLoomsJobworkPartyLotWiseStock", "", true, true, "146.rpt", lotDetail},
        {"frmLoomsJobworkPartyLotWiseStock", "", true, false, "147.rpt", lotSummary},
        {"frmLoomsJobworkEmptyMaterialsStkWithJobworker", "BeamPipes", false, true, "141.rpt",
         kgsDetail},
        {"frmLoomsJobworkEmptyMaterialsStkWithJobworker", "Poothas", false, false, "142.rpt",
         summary},
        {"frmLoomsJobworkEmptyMaterialsStkWithJobworker", "Cartons", false, true, "141.rpt",
         kgsDetail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.kind);
        // The form is needed for its buttons and the panel for its dates and its report. Both are
        // set in each branch below, so the rest of the loop is the same for the three forms.
        QWidget* form = nullptr;
        JobworkStockReport* stock = nullptr;
        const QString name = QString::fromLatin1(c.form);
        if (name == "frmLoomsJobworkStkInKgsWithJobwoker") {
            auto& f = frmLoomsJobworkStkInKgsWithJobwoker::Get();
            f.Show();
            form = &f;
            stock = &f.Stock();
        } else if (name == "frmLoomsJobworkPartyLotWiseStock") {
            auto& f = frmLoomsJobworkPartyLotWiseStock::Get();
            f.Show();
            form = &f;
            stock = &f.Stock();
        } else {
            auto& f = frmLoomsJobworkEmptyMaterialsStkWithJobworker::Get();
            f.Show();
            form = &f;
            stock = &f.Stock();
            // The option's name is put together from the column's: BeamPipes clicks
            // optEmpMatBeamPipes. The kinds in the table above must therefore match both the
            // column and the option.
            Click(f, QStringLiteral("optEmpMat") + QString::fromLatin1(c.kind));
        }
        stock->dtFrom->setDate(from);
        stock->dtTo->setDate(to);
        // The dates are set and the type chosen on each pass, since a form used by an earlier case
        // may still hold that case's choices.
        Click(*form, c.detailed ? "optDetailed" : "optSummary");
        const LaidOutReport* report = RunReport(*form, stock->Report().CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        ASSERT_EQ(page.File(), c.file);
        // An empty kind starts with the closing zero of its text, so this is false for the two
        // yarn reports and true for the empties.
        const bool empties = *c.kind != 0;
        const std::vector<JobworkMove> moves =
            empties ? Empties(QString::fromLatin1(c.kind)) : Yarn(c.byLot);
        // The columns go in twice: once to read the printed rows and once to place the figures of
        // the expected total line, so the two sides cannot drift apart.
        EXPECT_TRUE(SameRows(page.Rows(c.columns), Layout(moves, from, to, c.byLot, c.detailed,
                                                          empties ? 0 : 3, c.columns)));
    }
}

} // namespace
