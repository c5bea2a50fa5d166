// Beams loaded on jobworkers' looms: a beam sent to a jobworker is picked, then the loom, date
// and position it was mounted at, and whether it is finished (Bhiran); Load Beam records that on
// the beam's issue line, Unload Beam takes it off again.
#pragma once

#include "platform/ui/Form.h"

class DTPicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct LookupPick;

class frmLoomsJobworkBeamLoadedEntry : public FormOf<frmLoomsJobworkBeamLoadedEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamLoadedEntry();

    // Pick-list hand-backs.
    void BeamPicked(const LookupPick& pick);
    void LoomPicked(const QString& code, const QString& name);

    QLineEdit* txtBeamNo;
    QPushButton* cmdGetBeamNo;
    QLineEdit* txtPartyName;
    QLineEdit* txtChlDate;
    QLineEdit* txtYarnName;
    QLineEdit* txtLotNo;
    QLineEdit* txtTakas;
    QLineEdit* txtMtrs;
    QLineEdit* txtNetWt;
    QLineEdit* txtLoomCode;
    QLineEdit* txtLoomName;
    QPushButton* cmdGetLoomName;
    DTPicker* dtBeamLoadedDt;
    QComboBox* cboBeamPosition;
    QCheckBox* chkBeamCompleted;
    QPushButton* cmdLoadBeam;
    QPushButton* cmdUnloadBeam;
    QPushButton* cmdExit;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void BuildLayout();
    void Wire();
    void ClearBoxes();
    // The loom and position may change only while no taka names the beam.
    void SetLoomControls();
    void LoadBeam();
    void UnloadBeam();
};
