// Under-process opening stock: the one opening figure of the mill's work in process, in kilograms,
// with an opening amount beside it (kept in OpMtrs). The table holds at most one row.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;

class frmLoomsUnderProcessOpStk : public RecordEntryFormOf<frmLoomsUnderProcessOpStk>
{
    Q_OBJECT
public:
    frmLoomsUnderProcessOpStk();

    QLineEdit* txtSrNo;
    QLineEdit* txtOpKgs;
    QLineEdit* txtOpAmt;

private:
    bool HasRow() const;
    void NewUnlessFull();

    void Form_Load() override;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;
};
