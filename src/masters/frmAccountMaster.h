// Account master: the ledger accounts of the company. Codes are given from 101 on; codes below
// 101 are the fixed accounts (1 cash, 2 sale book, 3 purchase book) and cannot be deleted. Every
// account owns one placeholder ledger row ("ZZZ"), written and deleted with it, and may be linked
// to a party of the companion office program's database.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QLineEdit;

class frmAccountMaster : public RecordEntryFormOf<frmAccountMaster>
{
    Q_OBJECT
public:
    frmAccountMaster();

    // The pick-list hand-back of the account, group and tax-form lists, by HelpListKey.
    void FindRecord(const QString& tag);
    // The linked-party list's hand-back.
    void TakeLinkedParty(const QString& code, const QString& name);
    // Enter on the empty search box of the tax-form list.
    void JumpToNextField();
    // Deletes the placeholder ledger row of the account in the code box.
    void DeleteFromTrnMan();
    // The copy of the account just saved into the other companies of the year.
    void CopyAccountNameToAllCompany();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtGrpCode;
    QLineEdit* txtGrpName;
    QLineEdit* txtSalePurTaxCode;
    QLineEdit* txtSalePurTaxName;
    QLineEdit* txtInvSupplierTypeCode;
    QLineEdit* txtInvSupplierTypeName;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtPin;
    QLineEdit* txtPhone;
    QLineEdit* txtContactPerson;
    QLineEdit* txtMultiCompanyCode;
    QLineEdit* txtMultiCompanyName;
    QLineEdit* txtLSTNo;
    DTPicker* dtLSTDate;
    QLineEdit* txtCSTNo;
    DTPicker* dtCSTDate;
    QLineEdit* txtExciseNo;
    DTPicker* dtExciseDate;
    QLineEdit* txtRemarks;
    QPushButton* cmdGroup;
    QPushButton* cmdSalePurTax;
    QPushButton* cmdInvSupplierType;
    QPushButton* cmdMultiCompany;
    QPushButton* Command1; // "Opening Balance"

protected:
    void Form_Load() override;

private:
    void BuildControls();
    void WireKeys();
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;

    void ShowTaxAndSupplierNames();
    void MarkLinkedParty();
    void OpenHelp(const QString& listKey);
    void ShowOpeningBalances();
};
