// Narration master: the standard texts the bill and voucher forms pick into their narration,
// remark and number boxes. The plainest record-entry form: a code (last + 1) and the text, kept in
// the case typed.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;

class frmNarrationMaster : public RecordEntryFormOf<frmNarrationMaster>
{
    Q_OBJECT
public:
    frmNarrationMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;
};
