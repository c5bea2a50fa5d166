// The folder picker of a challan's bill transfer: the folder of the other company's data file,
// written into the challan entry's "To Path :" box on "&Confirm".
#pragma once

#include "platform/ui/Form.h"
#include "weaving/despatch/common/FolderPick.h"

class QLineEdit;
class QPushButton;

class frmLoomsChallanTransferToAnotherCmp : public FormOf<frmLoomsChallanTransferToAnotherCmp>
{
    Q_OBJECT
public:
    frmLoomsChallanTransferToAnotherCmp();

    void ConfirmPath();

    FolderPick Pick;
    QLineEdit* txtTransferPath;
    QPushButton* cmdConfirmPath;

protected:
    void Form_Load() override;
};
