// TFO doff entry: each doff is one lot of twisted yarn taken off one machine, with its twist, the
// period the machine ran for it, rolls and weights, and how far its net weight falls short of the
// machine's standard production for that period.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmLoomsTwistingDoffEntry : public RecordEntryFormOf<frmLoomsTwistingDoffEntry>
{
    Q_OBJECT
public:
    frmLoomsTwistingDoffEntry();

    QLineEdit* txtSrNo;
    DTPicker* dtDoffDt;
    QLineEdit* txtTwistingMcCode;
    QLineEdit* txtTwistingMcName;
    QPushButton* cmdGetTwistingMcName;
    QComboBox* cboSZ;
    DTPicker* DTdate1;
    DTPicker* DTtime1;
    DTPicker* DTdate2;
    DTPicker* DTtime2;
    QLineEdit* txtUnProductiveHrs;
    QLineEdit* txtNoOfRolls;
    QLineEdit* txtGrossWt;
    QLineEdit* txtTareWt;
    QLineEdit* txtShouldbeprod;
    QLineEdit* txtNetWt;
    QLineEdit* txtProdvariation;
    QLineEdit* txtRemarks;
    // Working values, never shown: the machine's constants, the elapsed hours and the standard
    // production per hour.
    QLineEdit* txtrpm;
    QLineEdit* txtdenier;
    QLineEdit* txttpm;
    QLineEdit* txtSpindlewaredia;
    QLineEdit* txtmins;
    QLineEdit* txtSTDPRD;

    // The elapsed time from the four pickers.
    void GettxtUnProductiveHrs();
    // The standard production, the should-be production and the variation.
    void variationCount();
    // The constants of the machine in txtTwistingMcCode, when it is in the master.
    void ReadMachineConstants();

private:
    void WorkOutNetWt();

    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;
};
