// Filtering the account pick list as the user types, on a company with 50,000 accounts: each
// keystroke re-reads the list with the typed text as a bound like-prefix and rebinds the grid.
// Compared: the query alone and query plus grid, without and with an index on the name that the
// like-prefix can use, and the same narrowing done over rows held in memory.
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/HelpListQuery.h"
#include "shell/lookup/HelpListRows.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace lookup_bench {

constexpr int kAccounts = 50000;
// What a user types, one keystroke after another.
const QStringList kKeystrokes{"S", "SH", "SHR", "SHRI", "SHRI ", "SHRI R"};

QString RandomName(QRandomGenerator& random)
{
    static const QStringList first{"SHRI", "SHREE",  "NEW",   "JAY",     "MAHA",  "RAM",  "SAI",
                                   "OM",   "GANESH", "LAXMI", "KRISHNA", "PATEL", "SURAT"};
    static const QStringList last{"TRADERS", "TEXTILES", "FABRICS",    "SYNTHETICS", "MILLS",
                                  "SILK",    "CREATION", "ENTERPRISE", "AGENCY",     "& CO."};
    QString name = first[random.bounded(first.size())];
    for (int i = 0; i < 2; ++i)
        name += QLatin1Char(' ') + QChar(u'A' + random.bounded(26)) +
                QChar(u'A' + random.bounded(26)) + QChar(u'A' + random.bounded(26));
    return name + QLatin1Char(' ') + last[random.bounded(last.size())];
}

class Company
{
public:
    explicit Company(bool nameIndex)
    {
        connection.OpenFile(dir.filePath("DATA.Ruvo"), true);
        connection.Execute("create table if not exists tbl_AccountMaster "
                           "(Code integer primary key, Name text, GrpCode text)");
        if (nameIndex)
            connection.Execute("create index if not exists ixAccountName "
                               "on tbl_AccountMaster (Name collate nocase)");
        QRandomGenerator random(42);
        connection.BeginTrans();
        for (int code = 1; code <= kAccounts; ++code)
            connection.Execute(
                "insert into tbl_AccountMaster (Code, Name, GrpCode) values (?, ?, ?)",
                QVariantList{code, RandomName(random), "6500"});
        connection.CommitTrans();
    }
    QTemporaryDir dir;
    Connection connection;
};

Company& TheCompany(bool nameIndex)
{
    static Company plain(false);
    static Company indexed(true);
    return nameIndex ? indexed : plain;
}

const HelpList& AccountList()
{
    return *FindHelpList("SaleEntryAgentName");
}

// The benchmark's argument 1: the whole list; 0: the rows of the first keystroke.
HelpQuery WholeListOrFirstKeystroke(const benchmark::State& state)
{
    return state.range(0) ? HelpLoadQuery(AccountList(), {})
                          : HelpFilterQuery(AccountList(), kKeystrokes[0], {});
}

// One keystroke: the filter query run into held rows.
void BM_KeystrokeQuery(benchmark::State& state)
{
    Company& company = TheCompany(state.range(0) != 0);
    qsizetype rows = 0;
    for (auto _ : state)
        for (const QString& typed : kKeystrokes)
            rows += ReadHelpListRows(company.connection, HelpFilterQuery(AccountList(), typed, {}))
                        .Records.size();
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
    state.counters["rows/keystroke"] =
        double(rows) / double(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_KeystrokeQuery)->ArgName("nameIndex")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke as the user sees it: the query and the grid bound to its rows.
void BM_KeystrokeQueryAndGrid(benchmark::State& state)
{
    Company& company = TheCompany(state.range(0) != 0);
    FlexGrid grid;
    grid.SetFixedCols(0);
    for (auto _ : state)
        for (const QString& typed : kKeystrokes) {
            const HelpListRows rows =
                ReadHelpListRows(company.connection, HelpFilterQuery(AccountList(), typed, {}));
            grid.SetDataSource(rows.Fields, rows.Records);
        }
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_KeystrokeQueryAndGrid)
    ->ArgName("nameIndex")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Opening the list: all 50,000 accounts read and bound.
void BM_LoadWholeList(benchmark::State& state)
{
    Company& company = TheCompany(false);
    FlexGrid grid;
    grid.SetFixedCols(0);
    for (auto _ : state) {
        const HelpListRows rows =
            ReadHelpListRows(company.connection, HelpLoadQuery(AccountList(), {}));
        grid.SetDataSource(rows.Fields, rows.Records);
    }
}
BENCHMARK(BM_LoadWholeList)->Unit(benchmark::kMillisecond);

// The grid alone, bound and painted: the rows of the first keystroke, and of the whole list.
void BM_BindGrid(benchmark::State& state)
{
    Company& company = TheCompany(false);
    const HelpQuery query = WholeListOrFirstKeystroke(state);
    const HelpListRows rows = ReadHelpListRows(company.connection, query);
    FlexGrid grid;
    grid.SetFixedCols(0);
    grid.resize(600, 400);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        grid.SetDataSource(rows.Fields, rows.Records);
        grid.repaint();
    }
    state.counters["rows"] = double(rows.Records.size());
}
BENCHMARK(BM_BindGrid)->ArgName("wholeList")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare Qt run of the same binding: a table view over a plain model of the rows, reset.
class PlainRows : public QAbstractTableModel
{
public:
    void Set(const HelpListRows& rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.Records.size()) + 1; }
    int columnCount(const QModelIndex& = {}) const override { return int(rows_.Fields.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return index.row() == 0 ? QVariant(rows_.Fields.value(index.column()))
                                : rows_.Records[index.row() - 1].value(index.column());
    }

private:
    HelpListRows rows_;
};

void BM_BindBareView(benchmark::State& state)
{
    Company& company = TheCompany(false);
    const HelpQuery query = WholeListOrFirstKeystroke(state);
    const HelpListRows rows = ReadHelpListRows(company.connection, query);
    PlainRows model;
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->hide(); // as the grid: titles are its first row
    view.verticalHeader()->hide();
    view.resize(600, 400);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        model.Set(rows);
        view.setCurrentIndex(model.index(1, 0));
        view.repaint();
    }
    state.counters["rows"] = double(rows.Records.size());
}
BENCHMARK(BM_BindBareView)->ArgName("wholeList")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The grid as it bound rows before: a table item per cell.
void BM_BindItemPerCell(benchmark::State& state)
{
    Company& company = TheCompany(false);
    const HelpListRows rows =
        ReadHelpListRows(company.connection, HelpFilterQuery(AccountList(), kKeystrokes[0], {}));
    QTableWidget table;
    table.resize(600, 400);
    table.show();
    QApplication::processEvents();
    for (auto _ : state) {
        table.clearContents();
        table.setColumnCount(int(rows.Fields.size()));
        table.setRowCount(int(rows.Records.size()) + 1);
        for (int f = 0; f < rows.Fields.size(); ++f)
            table.setItem(0, f, new QTableWidgetItem(rows.Fields[f])); // the table owns it
        for (int r = 0; r < rows.Records.size(); ++r)
            for (int f = 0; f < rows.Fields.size(); ++f)
                table.setItem(r + 1, f, new QTableWidgetItem(DisplayText(rows.Records[r][f])));
        table.repaint();
    }
    state.counters["rows"] = double(rows.Records.size());
}
BENCHMARK(BM_BindItemPerCell)->Unit(benchmark::kMillisecond);

// Reading the rows alone: the first keystroke and the whole list.
void BM_ReadRows(benchmark::State& state)
{
    Company& company = TheCompany(false);
    const HelpQuery query = WholeListOrFirstKeystroke(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadHelpListRows(company.connection, query));
}
BENCHMARK(BM_ReadRows)->ArgName("wholeList")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The alternative: the whole list held in memory and narrowed there at each keystroke.
void BM_KeystrokeInMemory(benchmark::State& state)
{
    Company& company = TheCompany(false);
    const HelpListRows all = ReadHelpListRows(company.connection, HelpLoadQuery(AccountList(), {}));
    for (auto _ : state)
        for (const QString& typed : kKeystrokes) {
            QList<QVariantList> kept;
            for (const QVariantList& record : all.Records)
                if (record.value(0).toString().startsWith(typed, Qt::CaseInsensitive))
                    kept << record;
            benchmark::DoNotOptimize(kept);
        }
    state.SetItemsProcessed(state.iterations() * kKeystrokes.size());
}
BENCHMARK(BM_KeystrokeInMemory)->Unit(benchmark::kMillisecond);

} // namespace lookup_bench
