// The on-screen ledger: the ledger rows of the account and period chosen in the editing-entry
// dialog, with the balance brought forward, the period's totals and the current balance; Enter or
// a double click on a row opens its voucher on its own form. Read again every time the window
// comes to the front, so an edited voucher shows at once.
#pragma once

#include "platform/ui/Form.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class frmOnlineReport : public FormOf<frmOnlineReport>
{
    Q_OBJECT
public:
    frmOnlineReport();

    void FillGrid();
    void OpenGridRecordSetFillGrid();
    void GridDimensions();
    void ClearGrid();
    void GetNameFromGrid();

    FlexGrid* MSHFlexGrid1;
    QLabel* lblBalBroughtForward;
    QLabel* lblTotals;
    QLabel* lblCurrentBalance;
    QLineEdit* txtBalBroughtForward;
    QLineEdit* txtDebitTot;
    QLineEdit* txtCreditTot;
    QLineEdit* txtBalance;
    QPushButton* cmdExit;
    QString& Tag; // the serial number of the voucher a pick opens

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

// Sizes an on-screen list the way they stand in the main window: its client area less 300 twips
// wide and 400 high, 200 from the top, centred across.
void PlaceOnScreenList(Form& form);
