// A long fill's lines get their cells and their heights as they come into view: the grid shows,
// reads and measures them as one whose every text was written, the columns fitted to texts far
// below the first page, and the keys reach every line with it wholly in view.
#include "platform/ui/FlexGrid.h"

#include "support/PaintedText.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kLines = 600;
constexpr int kWideFigureLine = 550; // far below the first page

std::unique_ptr<FlexGrid> MakeGrid()
{
    auto grid = std::make_unique<FlexGrid>();
    grid->resize(520, 300);
    grid->SetCols(5);
    grid->SetRows(2);
    grid->SetColWidth(0, 400);
    grid->SetColWidth(1, 140 * 15);
    grid->SetColWordWrap(1, true);
    grid->SetColWidth(2, 400); // narrower than its figures: widened to them
    grid->SetColAlignment(2, flexAlignRightCenter);
    grid->SetTextMatrix(0, 1, QStringLiteral("Party"));
    grid->show();
    QApplication::processEvents();
    return grid;
}

// Every name its own, long ones (two text lines) between short ones, and one figure wider than
// the others far down.
QList<QStringList> Lines()
{
    QList<QStringList> lines;
    for (int i = 1; i <= kLines; ++i)
        lines << QStringList{
            QString::number(i),
            i % 3 == 0 ? QStringLiteral("RAMA TEXT %1").arg(i)
                       : QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS %1").arg(i),
            i == kWideFigureLine ? QStringLiteral("123456789.25") : QStringLiteral("1250.00"),
            QStringLiteral("X")};
    return lines;
}

// The current line stands wholly in the grid's view, as tall as the written grid has it, and shows
// its name as the written grid shows it.
void ExpectCurrentLineShown(FlexGrid& filled, const FlexGrid& written)
{
    const int row = filled.Row();
    SCOPED_TRACE("line " + std::to_string(row));
    const QRect line = filled.visualRect(filled.model()->index(row, 1));
    EXPECT_TRUE(filled.viewport()->rect().contains(line)) << "the current line wholly in view";
    EXPECT_EQ(filled.RowHeight(row), written.RowHeight(row));
    EXPECT_EQ(filled.ShownText(row, 1), written.ShownText(row, 1));
    const QRect cell = line.translated(filled.viewport()->pos());
    EXPECT_EQ(PaintedLinesIn(PaintedTexts(filled), cell),
              filled.ShownText(row, 1).split(QChar::LineSeparator));
}

TEST(GridLinesInView, ALongFillShowsReadsAndMeasuresAsWritingEachTextDoes)
{
    const QList<QStringList> lines = Lines();
    const auto written = MakeGrid();
    written->ResetLines(kLines);
    for (int r = 0; r < kLines; ++r)
        for (int i = 0; i < lines[r].size(); ++i)
            written->SetTextMatrix(r + 1, i, lines[r][i]);
    const auto filled = MakeGrid();
    filled->FillLines(lines, 0);
    QApplication::processEvents();

    // Fitted to every text, the one far below the first page too.
    for (int col = 0; col < filled->Cols(); ++col)
        EXPECT_EQ(filled->ColWidth(col), written->ColWidth(col)) << "column " << col;
    EXPECT_GT(filled->ColWidth(2), 600) << "widened to the wide figure of line 550";
    // The far line has no cells yet, and reads as written all the same.
    EXPECT_FALSE(filled->model()->index(kWideFigureLine, 2).data().isValid());
    EXPECT_EQ(filled->TextMatrix(kWideFigureLine, 2), QStringLiteral("123456789.25"));
    EXPECT_EQ(filled->TextMatrix(kWideFigureLine, 1), written->TextMatrix(kWideFigureLine, 1));
    EXPECT_EQ(filled->CellBackColorAt(kWideFigureLine, 2),
              written->CellBackColorAt(kWideFigureLine, 2));

    // By the keys: the first line, the last, back up a stretch of lines, a page up and down.
    filled->setFocus();
    ExpectCurrentLineShown(*filled, *written);
    QTest::keyClick(filled.get(), Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(filled->Row(), kLines);
    ExpectCurrentLineShown(*filled, *written);
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(filled.get(), Qt::Key_Up);
        QApplication::processEvents();
        ExpectCurrentLineShown(*filled, *written);
    }
    EXPECT_EQ(filled->Row(), kLines - 12);
    QTest::keyClick(filled.get(), Qt::Key_Home, Qt::ControlModifier);
    QApplication::processEvents();
    for (const int row : {1, kWideFigureLine}) {
        filled->SetRow(row);
        filled->SetCol(2);
        QApplication::processEvents();
        ExpectCurrentLineShown(*filled, *written);
        const QModelIndex figure = filled->model()->index(row, 2);
        EXPECT_EQ(figure.data().toString(), written->TextMatrix(row, 2));
        EXPECT_EQ(figure.data(Qt::TextAlignmentRole),
                  written->model()->index(row, 2).data(Qt::TextAlignmentRole));
    }
    QTest::keyClick(filled.get(), Qt::Key_PageDown);
    QApplication::processEvents();
    ExpectCurrentLineShown(*filled, *written);

    // Scrolled by its bar (the mouse's wheel), the lines that come into view show as written.
    filled->verticalScrollBar()->setValue(filled->verticalScrollBar()->maximum() / 3);
    QApplication::processEvents();
    const QList<PaintedText> painted = PaintedTexts(*filled);
    const int middle = filled->rowAt(filled->viewport()->height() / 2);
    ASSERT_GT(middle, 0);
    for (const int row : {middle, middle + 1}) {
        const QRect cell = filled->visualRect(filled->model()->index(row, 1))
                               .translated(filled->viewport()->pos());
        EXPECT_EQ(PaintedLinesIn(painted, cell),
                  written->ShownText(row, 1).split(QChar::LineSeparator))
            << "line " << row;
        EXPECT_EQ(filled->RowHeight(row), written->RowHeight(row)) << "line " << row;
    }

    // Every line reads back, and a line asked for its height has the height the written one has.
    for (int r = 1; r <= kLines; r += 37) {
        EXPECT_EQ(filled->RowHeight(r), written->RowHeight(r)) << "line " << r;
        for (int col = 0; col < filled->Cols(); ++col)
            EXPECT_EQ(filled->TextMatrix(r, col), written->TextMatrix(r, col));
    }
}

// Each text written one by one, as a form writes its lines.
void WriteEachText(FlexGrid& grid, const QList<QStringList>& lines)
{
    grid.ResetLines(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r)
        for (int i = 0; i < lines[r].size(); ++i)
            grid.SetTextMatrix(r + 1, i, lines[r][i]);
}

void ExpectColumnsAsWritten(const FlexGrid& filled, const FlexGrid& written, const char* step)
{
    SCOPED_TRACE(step);
    for (int col = 0; col < filled.Cols(); ++col)
        EXPECT_EQ(filled.ColWidth(col), written.ColWidth(col)) << "column " << col;
}

// A fill passes over the texts that fit their columns as they stand: its columns are as wide as
// writing each text makes them all the same, where a wider word or figure comes only after many
// that fit, a text is changed after the fill, and the fill is made again in another font.
TEST(GridLinesInView, ColumnsFitEveryTextOfAFillThoughMostAreNotMeasured)
{
    QList<QStringList> lines;
    for (int i = 1; i <= kLines; ++i)
        lines << QStringList{
            QString::number(i),
            // The words grow by a letter a hundred lines; "MW" pairs after "WM" ones.
            QStringLiteral("SHREE %1 SILK %2")
                .arg(QString(4 + i / 100, i % 2 ? QLatin1Char('W') : QLatin1Char('M')))
                .arg(i),
            i == kLines - 1 ? QStringLiteral("1111111111.11") : QStringLiteral("25.00"),
            // A pixel or less wider every fifty lines: each must widen the column.
            QStringLiteral("WWWWWWWWWWWWWWWW") + QLatin1String("iftrsczen").at((i / 50) % 9)};
    const auto written = MakeGrid();
    WriteEachText(*written, lines);
    const auto filled = MakeGrid();
    filled->FillLines(lines, 0);
    ExpectColumnsAsWritten(*filled, *written, "the fill");
    EXPECT_GT(filled->ColWidth(2), 400) << "widened to the figure of the last line but one";
    EXPECT_GT(filled->ColWidth(3), written->ColWidth(0)) << "widened to the last letters";

    for (FlexGrid* grid : {filled.get(), written.get()}) {
        grid->SetTextMatrix(kLines - 3, 1, QStringLiteral("KAMAKSHIAMMANWWWW TEX"));
        grid->SetTextMatrix(7, 2, QStringLiteral("99999999999.99"));
    }
    ExpectColumnsAsWritten(*filled, *written, "texts changed after the fill");

    for (FlexGrid* grid : {filled.get(), written.get()}) {
        QFont font = grid->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        grid->setFont(font);
    }
    WriteEachText(*written, lines);
    filled->FillLines(lines, 0);
    ExpectColumnsAsWritten(*filled, *written, "filled again in a larger font");
}

// Lines added and removed among the waiting lines keep every line's texts where they were.
TEST(GridLinesInView, LinesAddedAndRemovedAmongWaitingLinesKeepTheirTexts)
{
    const auto grid = MakeGrid();
    grid->FillLines(Lines(), 0);
    grid->RemoveItem(400); // line 400 goes: 401 takes its place
    grid->AddItem(QStringLiteral("N\tNEW PARTY\t5.00"), 300);
    grid->SetTextMatrix(500, 0, QStringLiteral("W")); // written while it waits
    grid->SetRows(kLines - 10);                       // the last lines cut off
    EXPECT_EQ(grid->TextMatrix(299, 0), QStringLiteral("299"));
    EXPECT_EQ(grid->TextMatrix(300, 1), QStringLiteral("NEW PARTY"));
    EXPECT_EQ(grid->TextMatrix(301, 0), QStringLiteral("300"));
    EXPECT_EQ(grid->TextMatrix(400, 0), QStringLiteral("399"));
    EXPECT_EQ(grid->TextMatrix(401, 0), QStringLiteral("401"));
    EXPECT_EQ(grid->TextMatrix(500, 0), QStringLiteral("W"));
    EXPECT_EQ(grid->TextMatrix(500, 3), QStringLiteral("X"));
    EXPECT_EQ(grid->Rows(), kLines - 10);
    EXPECT_EQ(grid->TextMatrix(kLines - 11, 0), QString::number(kLines - 11));
    ASSERT_NE(grid->item(500, 1), nullptr) << "a cell asked for is made";
    EXPECT_EQ(grid->item(500, 1)->text(), grid->TextMatrix(500, 1));
    EXPECT_EQ(grid->item(500, 0)->text(), QStringLiteral("W"));
}

// Colours set on every line of a long fill, as the challan forms colour their columns, wait
// with the lines: no line is made by its colours, and each line shows, as it comes into view, the
// colours a grid whose every cell was written and coloured shows, past lines added, removed and a
// colour taken off again.
TEST(GridLinesInView, ColoursSetOnWaitingLinesShowAsTheLinesComeIntoView)
{
    const QColor readOnly(Qt::lightGray);
    const QColor open(Qt::white);
    const QColor marked(Qt::red);
    const auto colour = [&](FlexGrid& grid) {
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 1; c < grid.Cols(); ++c)
                grid.SetCellBackColorAt(r, c, c == 2 ? readOnly : open);
        grid.SetCellForeColorAt(450, 1, marked);
        grid.SetCellBackColorAt(451, 3, QColor()); // taken off again
    };
    const auto change = [](FlexGrid& grid) {
        grid.RemoveItem(100);
        grid.AddItem(QStringLiteral("N\tNEW PARTY\t5.00"), 200); // a line of no colour
    };
    const QList<QStringList> lines = Lines();
    const auto written = MakeGrid();
    WriteEachText(*written, lines);
    colour(*written);
    change(*written);
    const auto filled = MakeGrid();
    filled->FillLines(lines, 0);
    QApplication::processEvents();
    colour(*filled);
    change(*filled);

    const QModelIndex far = filled->model()->index(kLines - 5, 2);
    EXPECT_FALSE(far.data().isValid()) << "a line out of view is not made by its colours";
    const auto expectLine = [&](int row) {
        SCOPED_TRACE("line " + std::to_string(row));
        for (int col = 0; col < filled->Cols(); ++col) {
            EXPECT_EQ(filled->CellBackColorAt(row, col), written->CellBackColorAt(row, col));
            EXPECT_EQ(filled->CellForeColorAt(row, col), written->CellForeColorAt(row, col));
        }
    };
    for (const int row : {1, 99, 100, 199, 200, 201, 449, 450, kLines - 5})
        expectLine(row);
    EXPECT_FALSE(far.data().isValid()) << "reading a colour makes no line either";

    // Scrolled to, the lines are drawn in the colours the written grid draws them in.
    for (const int row : {200, 449, 450, kLines - 5}) {
        filled->SetRow(row);
        QApplication::processEvents();
        SCOPED_TRACE("line " + std::to_string(row));
        for (const int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)})
            for (int col = 0; col < filled->Cols(); ++col)
                EXPECT_EQ(filled->model()->index(row, col).data(role),
                          written->model()->index(row, col).data(role))
                    << "column " << col << " role " << role;
        expectLine(row);
    }
}

} // namespace
