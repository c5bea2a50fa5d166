// Narration master: the standard texts the bill and voucher forms pick into their narration,
// remark and number boxes. The plainest record-entry form: a code (last + 1) and the text, kept in
// the case typed.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

class QLineEdit;

class frmNarrationMaster : public FormOf<frmNarrationMaster>,
                           public RecordEntryMembers<frmNarrationMaster>,
                           private RecordEntryFields
{
    Q_OBJECT
public:
    frmNarrationMaster();

    RecordEntryForm& Record() { return *record_; }

    // The pick-list hand-back: shows the narration whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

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
    QWidget* FirstField() override;

    RecordEntryForm* record_;
};
