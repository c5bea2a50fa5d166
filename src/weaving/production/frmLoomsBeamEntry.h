// Beam entry: one row per warp beam, bought from a party or made by the mill's warper and drawer,
// with its yarn and grey, ends, length, takas and weight, and the loom and position it is mounted
// at. The taka entry reads the beams a loom carries and closes a beam with its last taka. A beam
// that a taka, a jobwork issue or a beam despatch already names keeps its number, loom and
// position and cannot be deleted.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The names the beam's rate boxes go by in their refusals.
inline const QString kWarperRateName = QStringLiteral("Warper Rate");
inline const QString kDrawerRateName = QStringLiteral("Drawer Rate");

class frmLoomsBeamEntry : public RecordEntryFormOf<frmLoomsBeamEntry>
{
    Q_OBJECT
public:
    frmLoomsBeamEntry();

    // The eleven positions a beam may stand at; the list offers the first four.
    static const QStringList& Positions();

    // Pick-list call-backs; `tag` is the picked code.
    void FindItem(const QString& tag);
    void JumpToNextFieldFromItem();
    void FindEmployeeName(const QString& tag);
    void JumpToNextFieldFromEmployee();
    // The approximate yarn weight from the grey's denier.
    void Withdeniercount();
    // False while a taka, a jobwork issue or a beam despatch names the beam number.
    bool VerifyTable();

    QString HelpForField;

    QLineEdit* txtSrNo;
    QLineEdit* txtBeamNo;
    QLineEdit* txtLotNo;
    DTPicker* DTBeamRecdDate;
    QLineEdit* txtBeamChallanNo;
    QLabel* lblParty;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QPushButton* cmdClearParty;
    QLineEdit* txtLoomCode;
    QLineEdit* txtLoomName;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetLoomName;
    QPushButton* cmdClearLoom;
    DTPicker* DTBeamLoadedDate;
    QComboBox* cboBeamPosition;
    QCheckBox* chkMultiBeam;
    QLineEdit* txtItemCodeForYarn;
    QLineEdit* txtItemNameForYarn;
    QPushButton* cmdGetItemNameForYarn;
    QLineEdit* txtItemCodeForGrey;
    QLineEdit* txtItemNameForGrey;
    QPushButton* cmdGetItemNameForGrey;
    QLineEdit* txtEnds;
    QLineEdit* txtTakas;
    QLineEdit* txtLength;
    QLineEdit* txtWidth;
    QLineEdit* txtNetWt;
    QLabel* Label26;
    QLineEdit* txtappolength;
    QLineEdit* txtDesignNo;
    QLineEdit* txtWorkerRate;
    QLineEdit* txtEmployeeCodeForWarper;
    QLineEdit* txtEmployeeNameForWarper;
    QPushButton* cmdGetEmployeeNameForWarper;
    DTPicker* DTWarperDate;
    QLineEdit* txtWarperRate;
    QLineEdit* txtEmployeeCodeForDrawer;
    QLineEdit* txtEmployeeNameForDrawer;
    QPushButton* cmdGetEmployeeNameForDrawer;
    DTPicker* DTDrawerDate;
    QLineEdit* txtDrawerRate;
    QCheckBox* chkBeamCompleted;
    QLineEdit* txtRemarks;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;

    void BuildFields();
    void WireKeys();
    void WirePicks();
    void BeforeCommand(int index);
    void SearchBeamNumber();
    void EnableByUse();
    void GreyValuesAfterPick();
    void LengthFromTakas();
    void ShowApproximateWeight(bool show);
    void ApproximateWeight();
    void ShowHelp(const QString& listKey, const QString& field);

    // A grey was just picked: the Ends box selects what the grey proposes when the focus
    // arrives in it, so that the ends typed take the proposal's place.
    bool endsProposed_ = false;
};
