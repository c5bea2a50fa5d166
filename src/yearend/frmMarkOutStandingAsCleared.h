// Marking one party's bills as cleared (a bill that will never be paid in full) or taking the mark
// off, one bill at a time, on the sale or the purchase side.
#pragma once

#include "platform/ui/Form.h"

class DTPicker;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMarkOutStandingAsCleared : public FormOf<frmMarkOutStandingAsCleared>
{
    Q_OBJECT
public:
    frmMarkOutStandingAsCleared();

    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QLineEdit* txtCode;
    QLineEdit* txtName;
    QPushButton* cmdSelectParty;
    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdClear;
    QPushButton* cmdUnClear;
    QPushButton* cmdExit;

    void GridDimAndTitle();
    void FillGrid();
    // Sets ("Yes") or takes off ("") the mark of the selected bill, the one the grid shows; a bill
    // gone or changed since is not marked, and the user is told so.
    void MarkSelectedBill(const QString& mark);

protected:
    void Form_Load() override;

private:
    bool Purchase() const;
    // The side's list of bills, the year's and the opening ones.
    QString BillList() const;
    // False (nothing written) when the file no longer holds the bill of grid row `row` as shown.
    bool MarkBill(int row, const QString& mark);
};
