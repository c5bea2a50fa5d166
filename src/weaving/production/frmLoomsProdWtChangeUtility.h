// The taka weight change utility: raises or lowers by a percentage the weights of the takas folded
// within a date range, or puts them back to the weights first entered.
#pragma once

#include "platform/ui/Form.h"

class DTPicker;
class QLineEdit;
class QPushButton;

class frmLoomsProdWtChangeUtility : public FormOf<frmLoomsProdWtChangeUtility>
{
    Q_OBJECT
public:
    frmLoomsProdWtChangeUtility();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    QLineEdit* txtChangeWtPer;
    QPushButton* cmdChangeOriginalWt;
    QPushButton* cmdRestoreOriginalWt;
    QPushButton* cmdExit;

protected:
    void Form_Load() override;

private:
    bool RangeChecked();
    void ChangeWeights();
    void RestoreWeights();
};
