// Item group master: the groups into which items are filed. Codes are given last + 1; a new group
// is copied into the other companies of the year.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

class QLineEdit;

class frmItemGroupMaster : public FormOf<frmItemGroupMaster>,
                           public RecordEntryMembers<frmItemGroupMaster>,
                           private RecordEntryFields
{
    Q_OBJECT
public:
    frmItemGroupMaster();

    RecordEntryForm& Record() { return *record_; }

    // The pick-list hand-back: shows the group whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }
    // The copy of the group just saved into the other companies of the year.
    void CopyItemGroupToAllCompany();

    QLineEdit* txtCode;
    QLineEdit* txtName;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void AfterSave() override;
    QWidget* FirstField() override;

    RecordEntryForm* record_;
};
