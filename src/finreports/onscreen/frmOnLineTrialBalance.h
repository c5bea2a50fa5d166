// The on-screen trial balance as on the editing-entry dialog's date; Enter or a double click on
// an account opens its on-screen ledger from the year's first day to that date.
#pragma once

#include "platform/ui/Form.h"

#include <QList>
#include <QVariantList>

class FlexGrid;
class QPushButton;

class frmOnLineTrialBalance : public FormOf<frmOnLineTrialBalance>
{
    Q_OBJECT
public:
    frmOnLineTrialBalance();

    void FillGrid();
    void GridDimensions();
    void GetNameFromGrid();

    FlexGrid* MSHFlexGrid1;
    QPushButton* cmdExit;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The rows read at load, while the fill's flag was still held: another user's later fill of
    // the shared work table never shows here.
    QList<QVariantList> m_rows;
};
