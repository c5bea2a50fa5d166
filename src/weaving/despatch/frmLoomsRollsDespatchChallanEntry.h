// Rolls despatch challans: rolls of yarn on cages that leave the mill for a party, one challan per
// row with the yarn, its lot, the cages and rolls and the weights.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class ChallanFlat;
class QLineEdit;
class QPushButton;

class frmLoomsRollsDespatchChallanEntry
    : public RecordEntryFormOf<frmLoomsRollsDespatchChallanEntry>
{
    Q_OBJECT
public:
    frmLoomsRollsDespatchChallanEntry();

    ChallanFlat& Flat() { return *flat_; }
    // Pick-list hand-backs.
    void PartyPicked(const QString& code, const QString& name);
    void YarnPicked(const QString& code, const QString& name);

    QLineEdit* txtItemCodeForYarn;
    QLineEdit* txtItemNameForYarn;
    QPushButton* cmdGetItemNameForYarn;
    QLineEdit* txtGWt;
    QLineEdit* txtTWt;
    QLineEdit* txtNetWt;
    QLineEdit* txtLotNo;
    QLineEdit* txtCages;
    QLineEdit* txtRolls;

protected:
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;

    ChallanFlat* flat_;
};
