// Empty material sent to a jobworker: beam pipes, poothas, cages, rolls and cartons, one challan
// per row, the challan number optional and free.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class ChallanFlat;
class EmptyCountBoxes;

class frmLoomsJobworkEmptyMaterialIssueEntry
    : public RecordEntryFormOf<frmLoomsJobworkEmptyMaterialIssueEntry>
{
    Q_OBJECT
public:
    frmLoomsJobworkEmptyMaterialIssueEntry();

    ChallanFlat& Flat() { return *flat_; }
    EmptyCountBoxes& Counts() { return *counts_; }
    void PartyPicked(const QString& code, const QString& name);

protected:
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;

    ChallanFlat* flat_;
    EmptyCountBoxes* counts_;
};
