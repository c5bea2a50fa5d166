// The party list shared by every company of the installation, kept in the company list with each
// party's address and contact details. Codes are given from 101 on; codes below 101 stay.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <array>

class QLineEdit;

class frmMultiCompAccMaster : public RecordEntryFormOf<frmMultiCompAccMaster>
{
    Q_OBJECT
public:
    frmMultiCompAccMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtContactPerson;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtCity;
    QLineEdit* txtPin;
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QLineEdit* txtPager;
    QLineEdit* txtMobile;
    QLineEdit* txtEmail;
    QLineEdit* txtWebSite;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
    QWidget* FocusAfterSave() override;

    // The detail boxes after the name, with their columns.
    std::array<std::pair<QLineEdit*, const char*>, 12> Details() const;
};
