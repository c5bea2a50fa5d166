// The challan transfer copy: the takas despatched in a period (from stock, or without stock)
// written into the transfer file, which is then copied to the folder the user picks for the
// receiving company.
#pragma once

#include "platform/ui/Form.h"
#include "weaving/despatch/common/FolderPick.h"

class DTPicker;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmLoomsChallanTransferUtilityCopy : public FormOf<frmLoomsChallanTransferUtilityCopy>
{
    Q_OBJECT
public:
    frmLoomsChallanTransferUtilityCopy();

    // "&Transfer (Copy)": true when the file reached the target.
    bool TransferCopy();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optEffectInStk;
    QRadioButton* optNoEffectInStk;
    FolderPick Pick;
    QLineEdit* txtCopyFilePath;
    QPushButton* cmdTransfer;
    QPushButton* cmdExit;

protected:
    void Form_Load() override;
};
