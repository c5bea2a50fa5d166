// Sale/purchase tax master: the tax forms a party is dealt with under, each with its sale and
// purchase percentages. Only codes above 0 are shown and numbered; rows at 0 or below stay
// untouched.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

class QLineEdit;

class frmSalePurchaseTaxMaster : public FormOf<frmSalePurchaseTaxMaster>,
                                 public RecordEntryMembers<frmSalePurchaseTaxMaster>,
                                 private RecordEntryFields
{
    Q_OBJECT
public:
    frmSalePurchaseTaxMaster();

    RecordEntryForm& Record() { return *record_; }

    // The pick-list hand-back: shows the tax form whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtSalPer;
    QLineEdit* txtPurPer;

protected:
    void Form_Load() override;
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
