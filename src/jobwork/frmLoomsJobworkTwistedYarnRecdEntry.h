// Twisted yarn received from a jobworker: one receipt per row with the jobworker's challan
// (optional), the yarn, lot, denier and twist, cages, rolls and weights; the tare is proposed on
// leaving the rolls.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class ChallanFlat;
class YarnRollsBoxes;

class frmLoomsJobworkTwistedYarnRecdEntry
    : public RecordEntryFormOf<frmLoomsJobworkTwistedYarnRecdEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkTwistedYarnRecdEntry();

    ChallanFlat& Flat() { return *flat_; }
    YarnRollsBoxes& Yarn() { return *yarn_; }
    // Pick-list hand-backs.
    void PartyPicked(const QString& code, const QString& name);
    void YarnPicked(const QString& code, const QString& name, const QString& emptyRollWt);

protected:
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;

    ChallanFlat* flat_;
    YarnRollsBoxes* yarn_;
    QString rollsOnEntry_; // the rolls as the box showed them when it took the focus
};
