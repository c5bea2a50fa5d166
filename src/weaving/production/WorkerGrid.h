// The weaver x day grid of the taka entry: one row per day from the starting to the folding date,
// one column per weaver, the metres each wove each day in the cells, the day's total in the last
// column and each weaver's total in the column title. It is not a line grid: its columns are the
// weavers, so it keeps each column's employee code (a weaver renamed meanwhile loses no metres)
// and each row's day as a date. Metres are typed through one floating box.
#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class FlexGrid;
class Form;
class QLineEdit;

// One weaver's metres on one day, as saved.
struct WorkerMetres
{
    int RowNo = 0;
    QDate Day;
    qlonglong WorkerCode = 0;
    double Mtrs = 0;
};

struct GridWorker
{
    qlonglong Code = 0;
    QString Name;
};

class WorkerGrid : public QObject
{
    Q_OBJECT
public:
    WorkerGrid(Form& form, FlexGrid& grid, QLineEdit* box);

    FlexGrid& Grid() const { return m_grid; }

    // ---- Columns ---------------------------------------------------------------------------
    // Lays the columns out for these weavers; the rows keep their cells in the columns that
    // remain (GridDimAndTitle).
    void SetWorkers(const QList<GridWorker>& workers);
    // One more weaver before the totals column, with empty cells (the "&Add Worker" pick).
    void AddWorker(const GridWorker& worker);
    const QList<GridWorker>& Workers() const { return m_workers; }
    int FirstWorkerCol() const { return 2; }
    int TotalsCol() const { return int(m_workers.size()) + 2; }
    bool IsWorkerCol(int col) const { return col >= 2 && col < TotalsCol(); }

    // ---- Rows ------------------------------------------------------------------------------
    // No weaver, one empty day row numbered 1 (ClearGrid of a new taka).
    void Clear();
    // Rows for the days from `start` to `start` + |folding - start|; row 1 keeps its metres, the
    // other days start empty.
    void BuildDateRows(const QDate& start, const QDate& folding);
    // A saved taka's lines: one row per day that has lines, each weaver's metres in the weaver's
    // column (weavers as laid out before).
    void LoadLines(const QList<WorkerMetres>& lines);
    int DayRows() const;
    QDate RowDate(int row) const;
    // Removes a day row (the only one: the grid is cleared of metres instead) and numbers the rest.
    void DeleteRow(int row);

    // ---- Cells and totals ------------------------------------------------------------------
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    // The day's total in the last column (GridDateTotals).
    void RowTotal(int row);
    // Each weaver's total in the titles, the grand total; TotalsChanged gets the metres total.
    void GridTotals();
    double MetresTotal() const { return m_metresTotal; }
    // One line per cell whose metres are not 0, day by day and weaver by weaver.
    QList<WorkerMetres> Lines() const;

    // ---- The floating box -------------------------------------------------------------------
    QLineEdit* Box() const { return m_box; }
    // Shows the box on the day row and column with the cell's text (MoveGridTextBox).
    void ShowBoxAt(int row, int col);
    // The box laid over the current cell when it is a weaver's, shown but not given the focus;
    // hidden elsewhere. Whether it shows.
    bool ShowBoxOverCurrentCell();
    // Enter in the box: the cell takes the text and the box moves on.
    void EnterInBox();
    // What Enter writes, without moving on: a weaver's metres (a number, but on the last weaver,
    // whose cell takes the text as typed), the day's and the weavers' totals; false when the text
    // is refused (said, and the box emptied).
    bool WriteBox();

    std::function<void(double metres)> TotalsChanged;
    // After the last cell of the last day: where the focus goes.
    std::function<void()> LastCellDone;

private:
    // The weavers' columns and the totals column share the grid's width beside the row numbers
    // and the days: each as wide as its title's total needs on one line ("Totals = 9999.99"), a
    // weaver's as wide as his name where the grid has the room, the widest narrowed first where
    // it has not. The title row keeps its two lines, the name and the total: a name longer than
    // its column shows its beginning and its end (FlexGrid::SetTitleLinesKept), and the days
    // keep their room beneath.
    void FitColumns();
    void Titles();
    void Colours();
    void NumberRows();
    void WriteDate(int row, const QDate& day);

    Form& m_form;
    FlexGrid& m_grid;
    QLineEdit* m_box;
    QList<GridWorker> m_workers;
    QList<QDate> m_days; // the day of each data row (index 0 is row 1)
    double m_metresTotal = 0;
    bool m_fitting = false;
};
