// The two invoice type lists (document types of purchase bills, supplier types of accounts) are
// twins: a code (last + 1) and a name, kept on the key-list variant of the record-entry protocol.
// Each form owns one InvoiceTypeMaster configured by its InvoiceTypeSpec.
#pragma once

#include "masters/MasterUses.h"
#include "shell/forms/RecordEntryFields.h"

#include <QString>
#include <vector>

class Form;
class QLineEdit;
class RecordEntryForm;

struct InvoiceTypeSpec
{
    QString Caption;   // "Invoice Document Type Master"
    QString Table;     // "tbl_InvoiceDocumentTypeMaster"
    QString NameLabel; // "Invoice Document Type Name :"
    QString ListKey;   // "InvDocTypeMaster"
    const std::vector<MasterUse>& (*Uses)();
};

class InvoiceTypeMaster : public RecordEntryFields
{
public:
    InvoiceTypeMaster(Form& form, const InvoiceTypeSpec& spec);

    QLineEdit* txtCode;
    QLineEdit* txtName;
    RecordEntryForm* Record() const { return record_; }

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    InvoiceTypeSpec spec_;
    RecordEntryForm* record_;
};
