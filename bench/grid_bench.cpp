// Growing a line grid one line at a time, as a long bill or voucher is typed, against filling the
// same lines in one go and against a bare QTableWidget fill; and refilling the whole grid at each
// new line, as a grid that cannot grow in place would have to. A grid shown in its window, whose
// long names wrap, filled against the same grid with short names.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/GridLineEntry.h"
#include "support/RoundTimes.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace grid_bench {

constexpr int kColumns = 7;

class frmBenchGrid : public FormOf<frmBenchGrid>, private GridLineRules
{
public:
    frmBenchGrid()
    {
        grid = new FlexGrid(this);
        box = new QLineEdit(this);
        GridLineOptions options;
        options.Columns = {{QString(), 285},
                           {QStringLiteral("Code"), 0},
                           {QStringLiteral("Name"), 1250},
                           {QStringLiteral("Pics"), 450},
                           {QStringLiteral("Lot"), 1000},
                           {QStringLiteral("Net Wt."), 1200},
                           {QStringLiteral("Amount"), 1200}};
        options.KeyColumn = 2;
        options.NumberColumn = 0;
        lines = new GridLineEntry(*this, *grid, options, *this, box);
        lines->ClearGrid();
    }
    FlexGrid* grid;
    QLineEdit* box;
    GridLineEntry* lines;

private:
    void ValidateLine(int, QString&) override {}
};

QStringList Line(int i)
{
    return {QString::number(i),       QStringLiteral("ITEM %1").arg(i % 50),
            QStringLiteral("1"),      QStringLiteral("LOT %1").arg(i),
            QStringLiteral("25.000"), QStringLiteral("1250.00")};
}

void GrowLineByLine(benchmark::State& state)
{
    for (auto _ : state) {
        auto& form = frmBenchGrid::Get();
        for (int i = 1; i <= state.range(0); ++i) {
            const int row = form.lines->AddLine();
            const QStringList cells = Line(i);
            for (int c = 0; c < cells.size(); ++c)
                form.grid->SetTextMatrix(row, c + 1, cells[c]);
        }
        form.UnloadWithoutAsking();
    }
}
BENCHMARK(GrowLineByLine)->Arg(4000)->Unit(benchmark::kMillisecond);

void FillInOneGo(benchmark::State& state)
{
    QList<QStringList> lines;
    for (int i = 1; i <= state.range(0); ++i)
        lines << Line(i);
    for (auto _ : state) {
        auto& form = frmBenchGrid::Get();
        form.lines->LoadLines(lines);
        form.UnloadWithoutAsking();
    }
}
BENCHMARK(FillInOneGo)->Arg(4000)->Unit(benchmark::kMillisecond);

// The plain run: the same cells into a bare QTableWidget sized once.
void BareQtFill(benchmark::State& state)
{
    for (auto _ : state) {
        QTableWidget table(1, kColumns);
        table.setRowCount(1 + int(state.range(0)));
        for (int i = 1; i <= state.range(0); ++i) {
            const QStringList cells = Line(i);
            table.setItem(i, 0, new QTableWidgetItem(QString::number(i)));
            for (int c = 0; c < cells.size(); ++c)
                table.setItem(i, c + 1, new QTableWidgetItem(cells[c]));
        }
    }
}
BENCHMARK(BareQtFill)->Arg(4000)->Unit(benchmark::kMillisecond);

// Every new line refills the grid from the lines so far.
void RefillAtEachLine(benchmark::State& state)
{
    for (auto _ : state) {
        auto& form = frmBenchGrid::Get();
        QList<QStringList> lines;
        for (int i = 1; i <= state.range(0); ++i) {
            lines << Line(i);
            form.lines->LoadLines(lines);
        }
        form.UnloadWithoutAsking();
    }
}
BENCHMARK(RefillAtEachLine)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Lines whose party takes the longest a master allows (50 letters) or 12, the party's number
// last; 97 parties, each on many lines, as a year's bills repeat their parties and agents, or
// (`unique`) a party of its own on every line, as a list of parties or of their bills by party.
QList<QStringList> NamedLines(int count, bool longNames, bool unique = false)
{
    const QString party = longNames
                              ? QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS")
                              : QStringLiteral("RAMA TEXT");
    QList<QStringList> lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringList{
            QString::number(i),
            QStringLiteral("%1 %2").arg(party).arg(unique ? i : i % 97, 2, 10, QLatin1Char('0')),
            QStringLiteral("1"),
            QStringLiteral("LOT %1").arg(i),
            QStringLiteral("25.000"),
            QStringLiteral("1250.00")};
    return lines;
}

// The bench form shown in a main window's area of a 1024 x 768 screen, so that its grid keeps to
// its window's width and a long name wraps in its column.
class ShownArea
{
public:
    ShownArea()
    {
        area_.resize(1020, 700);
        area_.show();
        FormHost::SetMdiArea(&area_);
    }
    ~ShownArea() { FormHost::SetMdiArea(nullptr); }
    frmBenchGrid& Open()
    {
        auto& form = frmBenchGrid::Get();
        form.Show();
        QApplication::processEvents();
        return form;
    }

private:
    QMdiArea area_;
};

// The lines as a fill reads them from its records: each text new, laid out in memory as the
// fill of the moment lays it. Long and short lines alike, so that where a list was made beside
// the bench's other work does not read as the cost of its names.
QList<QStringList> FreshCopy(const QList<QStringList>& lines)
{
    QList<QStringList> copy;
    copy.reserve(lines.size());
    for (const QStringList& texts : lines) {
        QStringList line;
        line.reserve(texts.size());
        for (const QString& text : texts)
            line << QString(text.constData(), text.size());
        copy << line;
    }
    return copy;
}

// The fill of a stored entry's lines into the shown grid, with 50-letter names and with
// 12-letter ones, one after the other in each round; "long/short" is the median over the rounds
// of the ratio of their CPU times (a round the machine slowed reads apart, not into the figure),
// "longMs" and "shortMs" the medians of each. Each name its own (`unique`): every text of the name
// column is new to the grid.
void LongAgainstShortNames(benchmark::State& state, bool unique)
{
    const int count = int(state.range(0));
    const QList<QStringList> longLines = NamedLines(count, true, unique);
    const QList<QStringList> shortLines = NamedLines(count, false, unique);
    ShownArea area;
    std::vector<double> longTimes;
    std::vector<double> shortTimes;
    std::vector<double> ratios;
    int wrapped = 0;
    bool longFirst = false;
    for (auto _ : state) {
        double took[2] = {};
        // Each kind in turn goes first: the fill after another's unloading pays for its leavings.
        longFirst = !longFirst;
        for (const bool longNames : {longFirst, !longFirst}) {
            auto& form = area.Open();
            const QList<QStringList> lines = FreshCopy(longNames ? longLines : shortLines);
            const double start = ThreadNanoseconds();
            form.lines->LoadLines(lines);
            took[longNames ? 1 : 0] = ThreadNanoseconds() - start;
            if (longNames)
                wrapped = form.grid->ColWordWrap(2) ? 1 : 0;
            form.UnloadWithoutAsking();
            QApplication::processEvents();
        }
        shortTimes.push_back(took[0]);
        longTimes.push_back(took[1]);
        ratios.push_back(took[0] > 0 ? took[1] / took[0] : 0);
    }
    state.counters["long/short"] = Median(ratios);
    state.counters["longMs"] = Median(longTimes) / 1e6;
    state.counters["shortMs"] = Median(shortTimes) / 1e6;
    state.counters["wrapped"] = wrapped;
}

void FillLongAgainstShortNames(benchmark::State& state)
{
    LongAgainstShortNames(state, false);
}
BENCHMARK(FillLongAgainstShortNames)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

void FillUniqueLongAgainstShortNames(benchmark::State& state)
{
    LongAgainstShortNames(state, true);
}
BENCHMARK(FillUniqueLongAgainstShortNames)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The same fill of wrapped lines at 1,000 and at 10,000 lines, in CPU time: "perLine10k/1k" is a
// line's share of the larger fill over its share of the smaller one. A fill whose every step grows
// with its lines alone reads about 1 (a little above: the larger fill's memory and the more texts
// it measures); a step that walks every line for each line read ten for its share.
void FillGrowsWithItsLines(benchmark::State& state)
{
    const QList<QStringList> few = NamedLines(1000, true);
    const QList<QStringList> many = NamedLines(10000, true);
    ShownArea area;
    std::clock_t fewTime = 0;
    std::clock_t manyTime = 0;
    for (auto _ : state) {
        for (const QList<QStringList>* lines : {&few, &many}) {
            auto& form = area.Open();
            const std::clock_t start = std::clock();
            form.lines->LoadLines(*lines);
            (lines == &few ? fewTime : manyTime) += std::clock() - start;
            form.UnloadWithoutAsking();
            QApplication::processEvents();
        }
    }
    const double runs = double(std::max<qint64>(state.iterations(), 1));
    const double fewMs = double(fewTime) * 1000.0 / CLOCKS_PER_SEC / runs;
    const double manyMs = double(manyTime) * 1000.0 / CLOCKS_PER_SEC / runs;
    state.counters["cpuMs1k"] = fewMs;
    state.counters["cpuMs10k"] = manyMs;
    state.counters["perLine10k/1k"] = fewMs > 0 ? (manyMs / 10000) / (fewMs / 1000) : 0;
}
BENCHMARK(FillGrowsWithItsLines)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace grid_bench
