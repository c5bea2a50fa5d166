// A row of total boxes under a grid, each standing under the column it adds up and as wide, the
// caption ("Totals :") just before the first: the row follows the grid's columns as they are
// resized and scrolled, so that no total reads as another column's, and a column narrower than its
// total's figure is widened to it.
#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class FlexGrid;
class QLabel;
class QLineEdit;

class TotalsUnderColumns : public QWidget
{
public:
    TotalsUnderColumns(FlexGrid& grid, const QString& caption, QWidget* parent);

    // The box (made by the caller, a child of any widget) moves into the row under `column`.
    void Add(QLineEdit* box, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place();

    FlexGrid& grid_;
    QLabel* caption_;
    std::vector<std::pair<QLineEdit*, int>> boxes_;
};
