// Item group master: the groups into which items are filed. Codes are given last + 1; a new group
// is copied into the other companies of the year.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;

class frmItemGroupMaster : public RecordEntryFormOf<frmItemGroupMaster>
{
    Q_OBJECT
public:
    frmItemGroupMaster();

    // The copy of the group just saved into the other companies of the year.
    void CopyItemGroupToAllCompany();

    QLineEdit* txtCode;
    QLineEdit* txtName;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void AfterSave() override;
    QWidget* FirstField() override;
};
