// Group sequence: the order in which the account groups print in the final accounts. The user
// moves the selected group up or down; after every move the whole order is written back as the
// groups' positions 1 to n.
#pragma once

#include "platform/ui/Form.h"

class FlexGrid;
class QPushButton;

class frmGroupSequenceMaster : public FormOf<frmGroupSequenceMaster>
{
    Q_OBJECT
public:
    frmGroupSequenceMaster();

    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QPushButton* cmdExit;

    void cmdUp_Click();
    void cmdDown_Click();

protected:
    void Form_Load() override;

private:
    void SetSequenceGridLayout();
    void FillSequenceGrid();
    void SwapRows(int row, int other);
    void SelectRow(int row);
    void SaveSequence();
};
