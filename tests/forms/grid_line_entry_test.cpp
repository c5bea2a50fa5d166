// The line grid as the user meets it, on one small form of each style: the floating box walking
// the shown columns, lines added, inserted and deleted with their numbers kept in step, the
// totals, the line check, and a grid grown line by line to the size of a busy bill book.
#include "LineGridTestForms.h"

#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PaintedText.h"

#include "platform/ui/FormHost.h"
#include "shell/globals/Results.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class GridLineEntryTest : public ::testing::Test
{
protected:
    void SetUp() override { MsgLineBreak = QStringLiteral("\r\n\n"); }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
    }

    frmFloatingGridTestForm& Floating()
    {
        auto& form = frmFloatingGridTestForm::Get();
        form.Show();
        Activate(form);
        return form;
    }

    frmLineBoxesTestForm& Boxes()
    {
        auto& form = frmLineBoxesTestForm::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // Column `col` of every data row.
    static QStringList Column(FlexGrid& grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid.Rows(); ++r)
            cells << grid.TextMatrix(r, col);
        return cells;
    }

    // Lines of names, typed straight into the grid.
    static void Fill(frmFloatingGridTestForm& form, const QStringList& names)
    {
        for (const QString& name : names)
            form.MSHFlexGrid1->SetTextMatrix(form.Lines->AddLine(), 2, name);
    }

    BoxScript boxes;
};

TEST_F(GridLineEntryTest, EnterWalksTheShownColumnsFormatsNumbersAndSkipsHiddenOnes)
{
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRow(1);
    grid.SetCol(2);
    form.Lines->MoveGridTextBox();
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));

    struct Step
    {
        const char* typed;
        int colAfter;     // where the box stands after Enter
        const char* cell; // what the cell left holds
    };
    const Step steps[] = {
        {"TWIST YARN", 3, "TWIST YARN"},
        {"12", 5, "12"},       // past the hidden yarn base
        {"40.5", 6, "40.500"}, // "#0.000"
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        const int col = grid.Col();
        TypeKeys(QString::fromLatin1(s.typed));
        Press(Qt::Key_Return);
        EXPECT_EQ(grid.Col(), s.colAfter);
        EXPECT_EQ(grid.TextMatrix(1, col), QString::fromLatin1(s.cell));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    }

    // A number column refuses text and keeps the box where it is, emptied.
    TypeKeys(QStringLiteral("abc"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes.Prompts(), QStringList{QStringLiteral("Please Enter A Numeric Value...")});
    EXPECT_EQ(grid.Col(), 6);
    EXPECT_TRUE(form.txtGridTextBox->text().isEmpty());

    // The last column ends the line: another is asked for and takes the name from above.
    TypeKeys(QStringLiteral("810.25"));
    boxes.Answer(vbYes);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes.Prompts().last(), QStringLiteral("Add Another Carton...?"));
    EXPECT_EQ(boxes.Shown().back().defaultButton, 1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(Column(grid, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("TWIST YARN"));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("810.25"));

    // No to the question: the box goes and the form says where the focus goes.
    grid.SetCol(6);
    form.Lines->MoveGridTextBox();
    boxes.Answer(vbNo);
    Press(Qt::Key_Return);
    EXPECT_FALSE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(form.LinesDoneCalls, 1);
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(GridLineEntryTest, AFailedLineCheckListsEveryLineAndKeepsTheBox)
{
    auto& form = Floating();
    Fill(form, {"A", "", "C", ""});
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRow(4);
    grid.SetCol(6);
    form.Lines->MoveGridTextBox();
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt,
              QStringLiteral("Item Not Entered...  Row No. = 2\r\n\nItem Not Entered...  Row No. "
                             "= 4\r\n\n"));
    EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Purchase Entry"));
    EXPECT_EQ(boxes.Shown()[0].icon, vbCritical);
    EXPECT_EQ(form.Lines->GridValidationMessage, boxes.Shown()[0].prompt);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Rows(), 5);
}

// A number typed into the box and left for another control, whichever way the user leaves it, is
// in its cell as Enter writes it before that control acts (a button sees it); the totals follow,
// the box stays on its cell showing what the cell holds, and the focus goes where the user sent
// it.
TEST_F(GridLineEntryTest, TheBoxLeftForAnotherControlWritesItsFigureAsEnterDoes)
{
    struct Way
    {
        const char* name;
        std::function<void(frmFloatingGridTestForm&)> leave;
        const char* focusAfter;
    };
    const Way ways[] = {
        {"Tab", [](auto&) { Press(Qt::Key_Tab); }, "txtPiecesTot"},
        {"Shift+Tab", [](auto&) { Press(Qt::Key_Backtab, Qt::ShiftModifier); }, "MSHFlexGrid1"},
        {"a click into another box", [](auto& f) { Click(f, "txtQtyTot"); }, "txtQtyTot"},
        {"a click on Save", [](auto& f) { Click(f, "cmdSave"); }, "cmdSave"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        grid.SetRow(1);
        grid.SetCol(5);
        form.Lines->MoveGridTextBox();
        TypeKeys(QStringLiteral("40.5"));
        way.leave(form);
        EXPECT_EQ(FocusedName(), QString::fromLatin1(way.focusAfter));
        EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("40.500"));
        EXPECT_EQ(form.txtQtyTot->text(), QStringLiteral("40.500"));
        EXPECT_EQ(grid.Col(), 5) << "the box does not move on";
        EXPECT_TRUE(form.txtGridTextBox->isVisible());
        EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("40.500"));
        Click(form, "cmdSave");
        EXPECT_EQ(form.SavedLine.value(5), QStringLiteral("40.500"));
        EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join('|').toStdString();
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// Escape takes back what was typed into the box, whatever the column: the cell, its totals and the
// save keep what the cell held, the grid has the focus, and Escape on the grid gives the box back
// over the same cell, showing what the cell holds. A figure Enter wrote before stays written.
TEST_F(GridLineEntryTest, EscapeInTheBoxTakesBackWhatWasTyped)
{
    struct Case
    {
        const char* name;
        int col;
        const char* cell;  // what the cell held
        const char* typed; // typed over it
        const char* total; // the column's total box after Escape (nullptr: no total)
    };
    const Case cases[] = {
        {"a number column", 5, "12.000", "40.5", "12.000"},
        {"a whole-number column", 3, "4", "7", "4"},
        {"a text column", 2, "TWIST YARN", "COTTON", nullptr},
        {"an empty cell", 5, "", "9", "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        grid.SetTextMatrix(1, 2, QStringLiteral("TWIST YARN"));
        grid.SetTextMatrix(1, c.col, QString::fromLatin1(c.cell));
        form.Lines->GridTotals();
        grid.SetRow(1);
        grid.SetCol(c.col);
        form.Lines->MoveGridTextBox();
        TypeKeys(QString::fromLatin1(c.typed));
        Press(Qt::Key_Escape);
        EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
        EXPECT_EQ(grid.TextMatrix(1, c.col), QString::fromLatin1(c.cell));
        EXPECT_EQ(form.txtGridTextBox->text(), QString::fromLatin1(c.cell));
        if (c.total)
            EXPECT_EQ(c.col == 3 ? form.txtPiecesTot->text() : form.txtQtyTot->text(),
                      QString::fromLatin1(c.total));
        Press(Qt::Key_Escape);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(grid.Col(), c.col);
        EXPECT_EQ(form.txtGridTextBox->text(), QString::fromLatin1(c.cell));
        Click(form, "cmdSave");
        EXPECT_EQ(form.SavedLine.value(c.col), QString::fromLatin1(c.cell));
        EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join('|').toStdString();
        FormHost::DestroyAll();
        ProcessEvents();
    }

    // Enter wrote the pieces and moved on; Escape on the next cell leaves them written.
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRow(1);
    grid.SetCol(3);
    form.Lines->MoveGridTextBox();
    TypeKeys(QStringLiteral("7"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("40.5"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("7"));
    EXPECT_EQ(form.txtPiecesTot->text(), QStringLiteral("7"));
    EXPECT_EQ(grid.TextMatrix(1, 5), QString());
    EXPECT_EQ(form.txtQtyTot->text(), QStringLiteral("0.000"));
}

// Nothing stays in the box that its cell does not hold: a text that is no number is refused aloud
// and the cell keeps its figure; a figure the program put in the box that the user did not type
// over goes; an emptied number box writes 0 as Enter would; a text column takes what is typed.
TEST_F(GridLineEntryTest, WhatTheCellDoesNotTakeGoesWithTheBox)
{
    struct Case
    {
        const char* name;
        int col;
        const char* cell;  // what the cell held
        const char* typed; // typed over the selected cell; nullptr: put there by the program
        const char* after; // the cell, and the box, afterwards
        QStringList prompts;
    };
    const Case cases[] = {
        {"no number", 5, "12.000", "abc", "12.000", {"Please Enter A Numeric Value..."}},
        {"proposed, not typed", 6, "", nullptr, "", {}},
        {"emptied", 5, "12.000", "\b", "0.000", {}},
        {"text", 2, "A", "TWIST YARN", "TWIST YARN", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = boxes.Prompts().size();
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        grid.SetTextMatrix(1, c.col, QString::fromLatin1(c.cell));
        grid.SetRow(1);
        grid.SetCol(c.col);
        form.Lines->MoveGridTextBox();
        if (!c.typed)
            form.txtGridTextBox->setText(QStringLiteral("99.00"));
        else if (QString::fromLatin1(c.typed) == QLatin1String("\b"))
            Press(Qt::Key_Backspace);
        else
            TypeKeys(QString::fromLatin1(c.typed));
        Press(Qt::Key_Tab);
        EXPECT_EQ(grid.TextMatrix(1, c.col), QString::fromLatin1(c.after));
        EXPECT_EQ(form.txtGridTextBox->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(boxes.Prompts().mid(shown), c.prompts);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtPiecesTot"));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// The refusal's message box takes the focus from the button the user pressed and gives it back:
// the box is not left a second time (no second message, the emptied box not written as 0), and
// the button then acts on what the cell holds.
TEST_F(GridLineEntryTest, ARefusalOnLeavingIsSaidOnceWhileItsMessageTakesTheFocus)
{
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetTextMatrix(1, 5, QStringLiteral("12.000"));
    grid.SetRow(1);
    grid.SetCol(5);
    form.Lines->MoveGridTextBox();
    TypeKeys(QStringLiteral("1x"));
    QLineEdit elsewhere;
    boxes.Answer(vbOK, [&] {
        // As a message box does: its window takes the focus, and gives it back when closed.
        elsewhere.show();
        Activate(elsewhere);
        elsewhere.setFocus(Qt::ActiveWindowFocusReason);
        Activate(form);
    });
    Click(form, "cmdSave");
    EXPECT_EQ(boxes.Prompts(), QStringList{QStringLiteral("Please Enter A Numeric Value...")});
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdSave"));
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("12.000"));
    EXPECT_EQ(form.SavedLine.value(5), QStringLiteral("12.000"));
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("12.000"));
}

// Up and Down in the box take it to the line above or below, on the same column, with the focus
// and the cell's text: what was typed is written first as leaving the box writes it (a number
// refused aloud leaves the cell as it was), what was not typed writes nothing, and the first and
// last lines keep the box.
TEST_F(GridLineEntryTest, UpAndDownInTheBoxWalkTheLinesWritingWhatWasTyped)
{
    struct Case
    {
        const char* name;
        int from;
        Qt::Key key;
        const char* typed; // nullptr: nothing typed
        int to;
        const char* written; // the weight of line `from` afterwards
        QStringList prompts;
    };
    const Case cases[] = {
        {"Up, nothing typed", 2, Qt::Key_Up, nullptr, 1, "2.000", {}},
        {"Down, nothing typed", 2, Qt::Key_Down, nullptr, 3, "2.000", {}},
        {"Down, a weight typed", 2, Qt::Key_Down, "40.5", 3, "40.500", {}},
        {"Up, no number typed",
         2,
         Qt::Key_Up,
         "4o",
         1,
         "2.000",
         {"Please Enter A Numeric Value..."}},
        {"Up on the first line", 1, Qt::Key_Up, nullptr, 1, "1.000", {}},
        {"Down on the last line", 3, Qt::Key_Down, nullptr, 3, "3.000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = boxes.Prompts().size();
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        Fill(form, {"A", "B", "C"});
        for (int row = 1; row <= 3; ++row)
            grid.SetTextMatrix(row, 5, QStringLiteral("%1.000").arg(row));
        form.Lines->GridTotals();
        grid.SetRow(c.from);
        grid.SetCol(5);
        form.Lines->MoveGridTextBox();
        if (c.typed)
            TypeKeys(QString::fromLatin1(c.typed));
        Press(c.key);
        EXPECT_EQ(boxes.Prompts().mid(shown), c.prompts);
        EXPECT_EQ(grid.TextMatrix(c.from, 5), QString::fromLatin1(c.written));
        EXPECT_EQ(grid.Row(), c.to);
        EXPECT_EQ(grid.Col(), 5);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_TRUE(FloatingBoxOverCurrentCell(grid, form.txtGridTextBox));
        if (c.to != c.from)
            EXPECT_EQ(form.txtGridTextBox->text(), grid.TextMatrix(c.to, 5));
        const double total = 6 - 2 + QString::fromLatin1(c.written).toDouble();
        if (c.from == 2)
            EXPECT_EQ(form.txtQtyTot->text(), QString::number(total, 'f', 3));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// The Delete key in the box over a line, nothing typed into it yet, asks and deletes the line:
// No keeps it, Yes takes it away and the box stands on the line now current with the focus. Once
// something is typed, Delete edits the box's text as in any box. The last line gone, the box
// stands on the empty line left for typing.
TEST_F(GridLineEntryTest, DeleteInTheUntypedBoxDeletesItsLineAsked)
{
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    Fill(form, {"A", "B"});
    grid.SetRow(1);
    grid.SetCol(2);
    form.Lines->MoveGridTextBox();
    boxes.Answer(vbNo).Answer(vbYes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 2), (QStringList{"A", "B"}));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 2), QStringList{"B"});
    EXPECT_EQ(Column(grid, 0), QStringList{"1"});
    EXPECT_EQ(boxes.Prompts(),
              (QStringList{"Delete Entire Row No. = 1 ?", "Delete Entire Row No. = 1 ?"}));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_TRUE(FloatingBoxOverCurrentCell(grid, form.txtGridTextBox));
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("B"));

    // Typed into, the box deletes the letter after the caret.
    TypeKeys(QStringLiteral("XY"));
    Press(Qt::Key_Left);
    Press(Qt::Key_Delete);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("X"));
    EXPECT_EQ(Column(grid, 2), QStringList{"B"});
    EXPECT_EQ(boxes.Prompts().size(), 2);

    Press(Qt::Key_Escape); // the typing taken back
    Press(Qt::Key_Escape); // and the box given the focus again
    boxes.Answer(vbYes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 2), QStringList{""});
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.txtGridTextBox->text(), QString());
}

// A figure wider than its column shows whole in the box, however it got there: laid from its
// cell, put there by the form, or typed; the column widens with the box over it. A name of several
// words longer than its cell shows its beginning, the column as it was.
TEST_F(GridLineEntryTest, TheBoxShowsAWideFigureWhole)
{
    struct Case
    {
        const char* name;
        int col;
        const char* cell;     // what the cell holds when the box is laid
        const char* proposed; // then put into the box by the form (nullptr: none)
        const char* typed;    // then typed (nullptr: none)
        bool widens;
    };
    const Case cases[] = {
        {"laid from its cell", 6, "123456789.50", nullptr, nullptr, true},
        {"proposed by the form", 6, "0", "40000000.00", nullptr, true},
        {"typed", 6, "0", nullptr, "123456789012.25", true},
        {"a long name", 2, "", nullptr, "RAYON CAMBRIC 60X60 PLAIN DYED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        Fill(form, {"A"});
        ProcessEvents();
        const int width = grid.columnWidth(c.col);
        grid.SetTextMatrix(1, c.col, QString::fromLatin1(c.cell));
        grid.SetRow(1);
        grid.SetCol(c.col);
        form.Lines->MoveGridTextBox();
        QLineEdit& box = *form.txtGridTextBox;
        if (c.proposed)
            box.setText(QString::fromLatin1(c.proposed));
        if (c.typed) {
            box.selectAll();
            TypeKeys(QString::fromLatin1(c.typed));
        }
        box.setCursorPosition(int(box.text().size()));
        EXPECT_EQ(box.geometry(), grid.CellRectInParent());
        EXPECT_EQ(grid.columnWidth(c.col) > width, c.widens);
        EXPECT_EQ(DrawsItsTextWhole(box), c.widens) << box.text().toStdString();
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(GridLineEntryTest, InsertAndDeleteKeepTheLineNumbersInStep)
{
    struct Case
    {
        const char* name;
        std::function<void(GridLineEntry&)> act;
        QStringList names;   // column 2 afterwards
        QStringList numbers; // column 0 afterwards
    };
    const Case cases[] = {
        {"InsertBeforeTheSecond",
         [](GridLineEntry& l) { l.InsertLine(2); },
         {"A", "", "B", "C"},
         {"1", "2", "3", "4"}},
        {"InsertBeforeTheFirst",
         [](GridLineEntry& l) { l.InsertLine(1); },
         {"", "A", "B", "C"},
         {"1", "2", "3", "4"}},
        {"DeleteTheFirst", [](GridLineEntry& l) { l.DeleteLine(1); }, {"B", "C"}, {"1", "2"}},
        {"DeleteTheLast", [](GridLineEntry& l) { l.DeleteLine(3); }, {"A", "B"}, {"1", "2"}},
        {"DeleteAll",
         [](GridLineEntry& l) {
             for (int i = 0; i < 3; ++i)
                 l.DeleteLine(1);
         },
         {""},
         {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& form = Floating();
        Fill(form, {"A", "B", "C"});
        c.act(*form.Lines);
        EXPECT_EQ(Column(*form.MSHFlexGrid1, 2), c.names);
        EXPECT_EQ(Column(*form.MSHFlexGrid1, 0), c.numbers);
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(0, 2), QStringLiteral("Name"));
        FormHost::DestroyAll();
        ProcessEvents();
    }

    // The Delete key on the grid asks first; No keeps the line.
    auto& form = Floating();
    Fill(form, {"A", "B"});
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRow(2);
    grid.setFocus();
    boxes.Answer(vbNo).Answer(vbYes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 2), (QStringList{"A", "B"}));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 2), QStringList{"A"});
    EXPECT_EQ(boxes.Prompts().first(), QStringLiteral("Delete Entire Row No. = 2 ?"));
    EXPECT_EQ(boxes.Shown().front().title, QStringLiteral("Delete Current Row"));
    EXPECT_EQ(boxes.Shown().front().defaultButton, 2);
}

TEST_F(GridLineEntryTest, TotalsAddUpEachColumnByItsKind)
{
    struct Case
    {
        QStringList pieces, weights, amounts;
        QString piecesTot, weightTot, amountTot;
    };
    const Case cases[] = {
        {{"1", "2"}, {"1.5", "2.25"}, {"100.10", "200.20"}, "3", "3.750", "300.30"},
        // Whole numbers round half to even after each line; an empty cell counts 0.
        {{"2.5", "", "0.5"},
         {"0.1", "0.1", "0.1"},
         {"0.00005", "", "1234.5"},
         "2",
         "0.300",
         "1234.50"},
    };
    for (const Case& c : cases) {
        auto& form = Floating();
        FlexGrid& grid = *form.MSHFlexGrid1;
        for (int i = 0; i < c.pieces.size(); ++i) {
            const int row = form.Lines->AddLine();
            grid.SetTextMatrix(row, 2, QStringLiteral("X"));
            grid.SetTextMatrix(row, 3, c.pieces[i]);
            grid.SetTextMatrix(row, 5, c.weights[i]);
            grid.SetTextMatrix(row, 6, c.amounts[i]);
        }
        form.Lines->GridTotals();
        EXPECT_EQ(form.txtPiecesTot->text(), c.piecesTot);
        EXPECT_EQ(form.txtQtyTot->text(), c.weightTot);
        EXPECT_EQ(form.txtAmtTot->text(), c.amountTot);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// Stored lines loaded over a grid that showed more (a line the form painted, one it hid, one it
// made taller) show only themselves, each line plain; loaded with none, and cleared, one empty
// line stays, shown.
TEST_F(GridLineEntryTest, LinesLoadedAgainShowNothingOfTheLinesBefore)
{
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    const int plainHeight = grid.RowHeight(1);
    form.Lines->LoadLines({{"A", "1", "", "1.5", "10.00"},
                           {"B", "2", "", "2.5", "20.00"},
                           {"C", "3", "", "3.5", "30.00"}},
                          2);
    grid.SetCellBackColorAt(1, 2, Qt::yellow);
    grid.SetCellForeColorAt(1, 3, Qt::red);
    grid.SetRowHeight(1, 0);
    grid.SetRowHeight(2, 900);

    const auto expectPlain = [&](const QStringList& names) {
        EXPECT_EQ(Column(grid, 2), names);
        for (int r = 1; r < grid.Rows(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(grid.RowHeight(r), plainHeight);
            EXPECT_FALSE(grid.isRowHidden(r));
            for (int c = 0; c < grid.Cols(); ++c) {
                EXPECT_FALSE(grid.CellBackColorAt(r, c).isValid());
                EXPECT_FALSE(grid.CellForeColorAt(r, c).isValid());
            }
        }
    };
    {
        SCOPED_TRACE("two lines");
        form.Lines->LoadLines({{"D", "4", "", "4.5", "40.00"}, {"E", "5", "", "5.5", "50.00"}}, 2);
        expectPlain({"D", "E"});
        EXPECT_EQ(form.txtAmtTot->text(), "90.00");
    }
    grid.SetRowHeight(1, 0);
    grid.SetCellBackColorAt(2, 2, Qt::yellow);
    {
        SCOPED_TRACE("no line");
        form.Lines->LoadLines({}, 2);
        expectPlain({""});
        EXPECT_EQ(Column(grid, 6), QStringList{""});
        EXPECT_EQ(form.Lines->LineCount(), 0);
    }
    form.Lines->LoadLines({{"F", "6", "", "6.5", "60.00"}}, 2);
    grid.SetRowHeight(1, 0);
    grid.SetCellBackColorAt(1, 2, Qt::yellow);
    {
        SCOPED_TRACE("cleared");
        form.Lines->ClearGrid();
        expectPlain({""});
    }
}

// Growing a grid a line at a time leaves the lines already there as they were and numbers each
// new one, up to the lines of a long bill book.
TEST_F(GridLineEntryTest, AGridGrowsLineByLineTo4000Lines)
{
    auto& form = Floating();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetCellBackColorAt(1, 2, Qt::yellow);
    for (int i = 1; i <= 4000; ++i) {
        const int row = form.Lines->AddLine();
        ASSERT_EQ(row, i);
        grid.SetTextMatrix(row, 2, QStringLiteral("ITEM %1").arg(i));
        grid.SetTextMatrix(row, 3, QStringLiteral("1"));
    }
    EXPECT_EQ(grid.Rows(), 4001);
    EXPECT_EQ(form.Lines->LineCount(), 4000);
    EXPECT_EQ(grid.TextMatrix(4000, 0), QStringLiteral("4000"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("ITEM 1"));
    EXPECT_EQ(grid.CellBackColorAt(1, 2), QColor(Qt::yellow));
    form.Lines->GridTotals();
    EXPECT_EQ(form.txtPiecesTot->text(), QStringLiteral("4000"));
}

// A total without a format of its own reads as its digits, however large: never "1.234568e+07";
// it is the exact sum of its lines.
TEST_F(GridLineEntryTest, AnUnformattedTotalReadsAsItsDigits)
{
    const struct
    {
        QStringList quantities, amounts;
        const char* quantityTot;
        const char* amountTot;
    } cases[] = {
        {{"12345678", "1"}, {"100000", "1000000"}, "12345679", "1100000"},
        {{"10.5", "2"}, {"100000", "100000"}, "12.5", "200000"},
        {{"0.1", "0.2"}, {"12345678.5", "0"}, "0.3", "12345678.5"},
        // Every decimal of every line counts, at seven digits and more.
        {{"123456.789", "0.001", "2345678.12"}, {"1", "2", "0"}, "2469134.91", "3"},
    };
    for (const auto& c : cases) {
        auto& form = Boxes();
        FlexGrid& grid = *form.MSHFlexGrid1;
        for (int i = 0; i < c.quantities.size(); ++i) {
            const int row = form.Lines->AddLine();
            grid.SetTextMatrix(row, 1, QString::number(11 + i));
            grid.SetTextMatrix(row, 4, c.quantities[i]);
            grid.SetTextMatrix(row, 5, c.amounts[i]);
        }
        form.Lines->GridTotals();
        EXPECT_EQ(form.txtQtyTot->text(), QString::fromLatin1(c.quantityTot));
        EXPECT_EQ(form.txtAmtTot->text(), QString::fromLatin1(c.amountTot));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(GridLineEntryTest, LineBoxesMoveLinesInAndOutOfTheGrid)
{
    auto& form = Boxes();
    FlexGrid& grid = *form.MSHFlexGrid1;
    auto enabled = [&form] {
        QStringList on;
        for (const char* name :
             {"cmdTrnNew", "cmdTrnSave", "cmdTrnUpdate", "cmdTrnDelete", "cmdTrnRefresh"})
            if (Control<QPushButton>(form, QString::fromLatin1(name)).isEnabled())
                on << QString::fromLatin1(name).mid(6);
        return on;
    };
    EXPECT_EQ(enabled(), (QStringList{"Save", "Refresh"}));

    // Save with nothing typed: every missing field at once, titled for the lines.
    Click(form, QStringLiteral("cmdTrnSave"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt,
              QStringLiteral("Quantity Not Entered...\r\n\nItem Amount Not Entered...\r\n\nItem "
                             "Not Entered...\r\n\n"));
    EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Sale Entry (Items)"));
    EXPECT_EQ(form.Lines->LineCount(), 0);

    auto typeLine = [&](const char* code, const char* qty, const char* amount) {
        form.txtItmCode->setText(QString::fromLatin1(code));
        form.txtItmName->setText(QStringLiteral("ITEM ") + QString::fromLatin1(code));
        form.txtPieces->setText(QStringLiteral("2"));
        form.txtQty->setText(QString::fromLatin1(qty));
        form.txtItmAmt->setText(QString::fromLatin1(amount));
    };
    typeLine("11", "10.5", "525");
    Click(form, QStringLiteral("cmdTrnSave"));
    EXPECT_EQ(enabled(), (QStringList{"New", "Update", "Delete"}));
    Click(form, QStringLiteral("cmdTrnNew"));
    EXPECT_EQ(form.txtQty->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.txtItmCode->text().isEmpty());
    typeLine("12", "2", "100.5");
    Click(form, QStringLiteral("cmdTrnSave"));

    EXPECT_EQ(Column(grid, 1), (QStringList{"11", "12"}));
    EXPECT_EQ(Column(grid, 4), (QStringList{"10.500", "2.000"}));
    EXPECT_EQ(Column(grid, 6), (QStringList{"1", "2"}));
    EXPECT_EQ(form.txtPiecesTot->text(), QStringLiteral("4"));
    EXPECT_EQ(form.txtQtyTot->text(), QStringLiteral("12.5"));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("625.5"));

    // A click on a line brings it into the boxes, marked; Update writes it back.
    ClickCell(grid, 1, 2);
    EXPECT_EQ(form.txtItmCode->text(), QStringLiteral("11"));
    EXPECT_EQ(Column(grid, 0), (QStringList{"***", ""}));
    form.txtItmAmt->setText(QStringLiteral("500"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("500.00"));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("600.5"));

    // Delete takes the line out and numbers the rest again.
    Click(form, QStringLiteral("cmdTrnDelete"));
    EXPECT_EQ(Column(grid, 1), QStringList{"12"});
    EXPECT_EQ(Column(grid, 6), QStringList{"1"});
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("100.5"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

} // namespace
