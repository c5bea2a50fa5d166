// Group master: the account groups of the company. The user types the group's code; the category
// decides where the group's accounts appear in the final accounts.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <array>

class QLineEdit;
class QRadioButton;

class frmGroupMaster : public RecordEntryFormOf<frmGroupMaster>
{
    Q_OBJECT
public:
    frmGroupMaster();
    // The on-screen group list's way in: shows the group `code` and takes the focus.
    void OnlineEdit(const QString& code);
    // The copy of the group just saved into the other companies of the year.
    void CopyGroupNameToAllCompany();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    std::array<QRadioButton*, 3> optCategory;

protected:
    void Form_Load() override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void AfterSave() override;
    QWidget* FirstField() override;

    QString SelectedCategory() const;
    void CheckCodeNotUsed();
    void CheckNameNotUsed();
};
