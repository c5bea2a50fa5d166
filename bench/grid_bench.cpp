// Growing a line grid one line at a time, as a long bill or voucher is typed, against filling the
// same lines in one go and against a bare QTableWidget fill; and refilling the whole grid at each
// new line, as a grid that cannot grow in place would have to.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/forms/GridLineEntry.h"

#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>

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

} // namespace grid_bench
