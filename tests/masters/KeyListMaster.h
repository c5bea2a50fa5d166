// A minimal key-list master for the protocol tests: the supplier types, code given at save time,
// walked through a key list that is reopened before every move.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <QLineEdit>

class frmKeyListTestMaster : public RecordEntryFormOf<frmKeyListTestMaster>
{
    Q_OBJECT
public:
    frmKeyListTestMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;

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
};
