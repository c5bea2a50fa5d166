// A minimal key-list master for the protocol tests: the supplier types, code given at save time,
// walked through a key list that is reopened before every move.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"

#include <QLineEdit>

class frmKeyListTestMaster : public FormOf<frmKeyListTestMaster>, private RecordEntryFields
{
    Q_OBJECT
public:
    frmKeyListTestMaster();
    RecordEntryForm& Record() { return *record_; }

    QLineEdit* txtCode;
    QLineEdit* txtName;

protected:
    void Form_Load() override { record_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override
    {
        if (record_->Form_QueryUnload())
            Cancel = 1;
    }

private:
    void ClearFields() override { txtName->clear(); }
    void LoadFields(const QVariantMap& row) override
    {
        txtName->setText(row.value(QStringLiteral("Name")).toString());
    }
    void ValidateFields(const QVariant&, QString& message) override;
    ColumnValues SaveColumns() override
    {
        return {{QStringLiteral("Name"), txtName->text().trimmed()}};
    }
    QWidget* FirstField() override { return txtName; }

    RecordEntryForm* record_;
};
