// Loom master: the company's own looms, each under a weaving firm, with the prefix of the taka
// numbers woven on it and the worker's rate per metre on it. A loom number is unique among the own
// looms and may not be a jobworker's loom number.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

class QLineEdit;
class QPushButton;

class frmLoomsLoomsMaster : public FormOf<frmLoomsLoomsMaster>,
                            public RecordEntryMembers<frmLoomsLoomsMaster>,
                            private RecordEntryFields
{
    Q_OBJECT
public:
    frmLoomsLoomsMaster();

    RecordEntryForm& Record() { return *record_; }
    // The pick-list hand-back of the loom list: shows the loom whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QLineEdit* txtTakaNoPrefix;
    QLineEdit* txtWorkerRate;

protected:
    void Form_Load() override { record_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    RecordEntryForm* record_;
};
