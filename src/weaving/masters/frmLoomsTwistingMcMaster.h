// TFO machine master: the mill's twisting machines, each under a weaving firm, with the five
// constants the doff entry works a machine's standard production out of.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

#include <array>

class QLineEdit;
class QPushButton;

class frmLoomsTwistingMcMaster : public FormOf<frmLoomsTwistingMcMaster>,
                                 public RecordEntryMembers<frmLoomsTwistingMcMaster>,
                                 private RecordEntryFields
{
    Q_OBJECT
public:
    frmLoomsTwistingMcMaster();

    RecordEntryForm& Record() { return *record_; }
    // The pick-list hand-back of the machine list: shows the machine whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QLineEdit* txtRpm;
    QLineEdit* txtDenier;
    QLineEdit* txtNoofspindle;
    QLineEdit* txtTpm;
    QLineEdit* txtSpindlewaredia;

protected:
    void Form_Load() override { record_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

private:
    std::array<QLineEdit*, 5> Constants() const;

    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    RecordEntryForm* record_;
};
