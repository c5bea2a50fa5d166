// The opening holding of a jobworker at the start of the year: empty beam pipes, poothas, cages,
// rolls and cartons as counts and yarn in kilograms, one row per jobworker.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class ChallanFlat;
class EmptyCountBoxes;

class frmLoomsJobworkPartyOpStkInKgs : public RecordEntryFormOf<frmLoomsJobworkPartyOpStkInKgs>
{
    Q_OBJECT
public:
    frmLoomsJobworkPartyOpStkInKgs();

    ChallanFlat& Flat() { return *flat_; }
    EmptyCountBoxes& Counts() { return *counts_; }
    void PartyPicked(const QString& code, const QString& name);

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;

    ChallanFlat* flat_;
    EmptyCountBoxes* counts_;
};
