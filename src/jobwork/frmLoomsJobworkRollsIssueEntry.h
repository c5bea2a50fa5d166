// Rolls sent to a jobworker: one challan per row with the yarn, its lot, the cages and rolls
// and the weights; the tare is proposed from the yarn's empty-roll weight on Enter in the rolls
// box.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class ChallanFlat;
class YarnRollsBoxes;

class frmLoomsJobworkRollsIssueEntry : public RecordEntryFormOf<frmLoomsJobworkRollsIssueEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkRollsIssueEntry();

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
};
