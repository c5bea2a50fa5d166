// Sale/purchase tax master: the tax forms a party is dealt with under, each with its sale and
// purchase percentages. Only codes above 0 are shown and numbered; rows at 0 or below stay
// untouched.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;

class frmSalePurchaseTaxMaster : public RecordEntryFormOf<frmSalePurchaseTaxMaster>
{
    Q_OBJECT
public:
    frmSalePurchaseTaxMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtSalPer;
    QLineEdit* txtPurPer;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
