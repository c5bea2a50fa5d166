// Narration master: the standard texts the bill and voucher forms pick into their narration,
// remark and number boxes. The plainest record-entry form: a code (last + 1) and the text, kept in
// the case typed.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"

class QLineEdit;

class frmNarrationMaster : public FormOf<frmNarrationMaster>, private RecordEntryFields
{
    Q_OBJECT
public:
    frmNarrationMaster();

    RecordEntryForm& Record() { return *record_; }
    QPushButton* cmd(int index) const { return record_->cmd(index); }

    void AddRecord() { record_->AddRecord(); }
    bool SaveRecord() { return record_->SaveRecord(); }
    void UpdateRecord() { record_->UpdateRecord(); }
    void DeleteRecord() { record_->DeleteRecord(); }
    void LoadRecord() { record_->LoadRecord(); }
    bool ValidateRecord() { return record_->ValidateRecord(); }
    QString ConfirmNotSaved() { return record_->ConfirmNotSaved(); }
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
