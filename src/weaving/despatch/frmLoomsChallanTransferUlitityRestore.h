// The restore picker of the challan transfer file: the user finds the TT.Ruvo another company
// copied out; "&Transfer Taka" hands its path to the taka received entry, which restores the takas
// into its lines.
#pragma once

#include "platform/ui/Form.h"
#include "weaving/despatch/common/FolderPick.h"

class QLineEdit;
class QPushButton;

class frmLoomsChallanTransferUlitityRestore : public FormOf<frmLoomsChallanTransferUlitityRestore>
{
    Q_OBJECT
public:
    frmLoomsChallanTransferUlitityRestore();

    // "&Transfer Taka": RestoreFilePath set (empty unless a file named TT.Ruvo is chosen), the
    // picker closed, the received entry's restore run.
    void ProceedTransfer();

    FolderPick Pick;
    QLineEdit* txtRestoreFilePath;
    QPushButton* cmdProceed;

protected:
    void Form_Load() override;
};
