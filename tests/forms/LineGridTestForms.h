// Two small forms on the line-grid protocol, one of each style: cartons typed cell by cell in a
// floating box (a hidden column among the shown ones), and sale lines typed in line boxes with
// the five line buttons.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/GridLineEntry.h"

#include <QLineEdit>

class frmFloatingGridTestForm : public FormOf<frmFloatingGridTestForm>, private GridLineRules
{
    Q_OBJECT
public:
    frmFloatingGridTestForm();

    GridLineEntry* Lines;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    QLineEdit* txtPiecesTot;
    QLineEdit* txtQtyTot;
    QLineEdit* txtAmtTot;
    // "&Save": what the first line held when it was pressed.
    class QPushButton* cmdSave;
    QStringList SavedLine;
    int LinesDoneCalls = 0;

private:
    void ValidateLine(int row, QString& message) override;
    void LineAppended(int row) override;
    void LinesDone() override { ++LinesDoneCalls; }
};

class frmLineBoxesTestForm : public FormOf<frmLineBoxesTestForm>, private GridLineRules
{
    Q_OBJECT
public:
    frmLineBoxesTestForm();

    GridLineEntry* Lines;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtItmCode;
    QLineEdit* txtItmName;
    QLineEdit* txtPieces;
    QLineEdit* txtQty;
    QLineEdit* txtItmAmt;
    QLineEdit* txtPiecesTot;
    QLineEdit* txtQtyTot;
    QLineEdit* txtAmtTot;

private:
    void ValidateLine(int row, QString& message) override;
};
