/*
 * Shows the account groups in a grid in their stored print order and lets the user move the
 * selected one a row at a time. Loading numbers the rows by position; a move exchanges the group
 * data of two neighbouring rows while the numbers stay where they are, and then the whole order is
 * written to tbl_GroupMaster. Between loading and saving the grid is the working copy of the
 * order: SaveSequence reads both the position and the group code back from its cells, so these
 * columns are data as well as display.
 */
#include "masters/frmGroupSequenceMaster.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString GroupSequenceTitle = QStringLiteral("Group Sequence Master");

} // namespace

frmGroupSequenceMaster::frmGroupSequenceMaster()
{
    SetCaption(GroupSequenceTitle);
    auto* outer = new QHBoxLayout(this);
    auto* frame = new QGroupBox(GroupSequenceTitle, this);
    frame->setObjectName(QStringLiteral("fraGroupSequence"));
    auto* inFrame = new QVBoxLayout(frame);
    MSHFlexGrid1 = new FlexGrid(frame);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The group chosen is the whole row, wherever it was clicked or moved to.
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    inFrame->addWidget(MSHFlexGrid1);
    // The stretch of 1 gives spare width to the grid; the button column keeps its own size.
    outer->addWidget(frame, 1);

    auto* buttons = new QVBoxLayout;
    cmdUp = new QPushButton(QStringLiteral("&Up"), this);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdDown = new QPushButton(QStringLiteral("&Down"), this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton* b : {cmdUp, cmdDown, cmdExit})
        buttons->addWidget(b);
    buttons->addStretch();
    outer->addLayout(buttons);

    // The button is captured by value because the handler runs long after the loop variable is
    // gone.
    for (QPushButton* b : {cmdUp, cmdDown, cmdExit})
        On(b).GotFocus([this, b] { HighlightCurrentControl(*this, b->objectName(), 0); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { cmdUp_Click(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    ClosesOnClick(*cmdExit);
}

void frmGroupSequenceMaster::Form_Load()
{
    // The columns must exist before the fill, which writes to columns 1 to 4.
    SetSequenceGridLayout();
    FillSequenceGrid();
}

// Runs before the rows are filled and again afterwards, so it may touch the header row and column
// settings but no group data.
void frmGroupSequenceMaster::SetSequenceGridLayout()
{
    FlexGrid& grid = *MSHFlexGrid1;
    grid.SetCols(5);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Widths and titles are matched by index; the width 0 hides the fixed column 0.
    const int widths[] = {0, 850, 4700, 2200, 1200};
    const char* titles[] = {"", "Sequence", "Group Name", "Category Name", "Group Code"};
    for (int col = 0; col < 5; ++col) {
        grid.SetColWidth(col, widths[col]);
        grid.SetTextMatrix(0, col, QString::fromLatin1(titles[col]));
        if (col > 0)
            grid.SetColAlignment(col, flexAlignLeftCenter);
    }
    grid.SetRowHeightMin(300);
}

// The groups in their print order; column 1 numbers them 1 to n by position, whatever their
// stored sequences are.
void frmGroupSequenceMaster::FillSequenceGrid()
{
    Recordset rs;
    // Code breaks ties, so groups that share a sequence still come in a repeatable order.
    rs.Open(QStringLiteral("select GroupSequence, [Group Name], [Category Name], Code from "
                           "qry_GroupMasterReport order by GroupSequence, Code"),
            *CompanyConnection);
    FlexGrid& grid = *MSHFlexGrid1;
    grid.ResetLines(rs.RecordCount(), 0);
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        grid.SetTextMatrix(row, 1, QString::number(row));
        // Grid columns run one ahead of the query's fields: column 2 takes field 1, the group
        // name. Field 0, the stored sequence, serves the sorting alone.
        for (int col = 2; col <= 4; ++col)
            grid.SetTextMatrix(row, col, rs.Fields(col - 1).toString());
    }
    SetSequenceGridLayout();
    if (grid.Rows() > 1)
        grid.SetRow(1);
}

// Columns 2 to 4 change places; column 1 keeps its numbers.
void frmGroupSequenceMaster::SwapRows(int row, int other)
{
    FlexGrid& grid = *MSHFlexGrid1;
    // The code in column 4 has to travel with the names, because the save pairs it with the number
    // in column 1. Swapping rows 3 and 2 gives the group from row 3 the sequence 2.
    for (int col = 2; col <= 4; ++col) {
        const QString kept = grid.TextMatrix(row, col);
        grid.SetTextMatrix(row, col, grid.TextMatrix(other, col));
        grid.SetTextMatrix(other, col, kept);
    }
}

// Selecting the moved group's new row lets a repeated press carry the same group further.
void frmGroupSequenceMaster::SelectRow(int row)
{
    MSHFlexGrid1->SetRow(row);
    MSHFlexGrid1->SetCol(1);
    MSHFlexGrid1->setFocus(Qt::OtherFocusReason);
}

void frmGroupSequenceMaster::cmdUp_Click()
{
    FlexGrid& grid = *MSHFlexGrid1;
    if (grid.Rows() <= 1)
        return;
    const int row = grid.Row();
    // Scrolls back before the move so that rows above the group stay in view. From row 8 with top
    // row 6, the top becomes 5 and the group lands in row 7.
    if (row > 2 && row - 3 < grid.TopRow())
        grid.SetTopRow(row - 3);
    // Row 0 holds the titles, so the first group has no row to change places with.
    if (row <= 1) {
        MsgBox(QStringLiteral("You Are Already On The First Row..."), vbCritical,
               GroupSequenceTitle);
        SelectRow(1);
    } else {
        SwapRows(row, row - 1);
        SelectRow(row - 1);
    }
    // Also reached when nothing moved; the positions shown are then stored as they stand.
    SaveSequence();
}

void frmGroupSequenceMaster::cmdDown_Click()
{
    FlexGrid& grid = *MSHFlexGrid1;
    if (grid.Rows() <= 1)
        return;
    const int row = grid.Row();
    // From row 12 the top row becomes 3, and the group then lands in row 13, ten rows below it.
    if (row > 10)
        grid.SetTopRow(row - 9);
    // Rows() counts the title row: with 8 groups it is 9, and row 8 is the last group.
    if (row < grid.Rows() - 1) {
        SwapRows(row, row + 1);
        SelectRow(row + 1);
    } else {
        MsgBox(QStringLiteral("You Are Already On The Last Row..."), vbCritical,
               GroupSequenceTitle);
        SelectRow(row);
    }
    SaveSequence();
}

// Every group gets its row position as its sequence, all in one transaction.
void frmGroupSequenceMaster::SaveSequence()
{
    FlexGrid& grid = *MSHFlexGrid1;
    try {
        Connection& connection = *CompanyConnection;
        Transaction transaction(connection);
        for (int row = 1; row < grid.Rows(); ++row)
            connection.Execute(
                QStringLiteral("update tbl_GroupMaster set Sequence = ? where Code = ?"),
                {grid.TextMatrix(row, 1).toLongLong(), grid.TextMatrix(row, 4)});
        // Reached after every row has been updated; a failing update jumps to the handler before
        // the commit.
        transaction.Commit();
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, GroupSequenceTitle);
    }
}

static const FormRegistration registration{"frmGroupSequenceMaster",
                                           HooksOf<frmGroupSequenceMaster>()};
