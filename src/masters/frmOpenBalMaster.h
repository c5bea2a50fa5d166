// Opening balances: browses the accounts and sets each one's opening balance, an amount and its
// side (debit positive, credit negative). Adds and deletes nothing.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <array>

class QLineEdit;
class QRadioButton;

class frmOpenBalMaster : public RecordEntryFormOf<frmOpenBalMaster>
{
    Q_OBJECT
public:
    frmOpenBalMaster();

    QLineEdit* txtAccCode;
    QLineEdit* txtAccName;
    QLineEdit* txtGrpCode;
    QLineEdit* txtGrpName;
    QLineEdit* txtOpAmt;
    std::array<QRadioButton*, 2> optCategory; // 0 "&Credit", 1 "&Debit"

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel) override;

private:
    void ClearFields() override {}
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant&, QString&) override {}
    ColumnValues SaveColumns() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;

    void AmountChanged();
    void AmountGotFocus();
    void AmountLostFocus();

    bool noAccounts_ = false;
};
