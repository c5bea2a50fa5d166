// Upar vouchers: one movement of an employee's advance, paid out to him or paid back by him, on a
// date of the open year, with his current upar balance beside it (opening upar plus everything
// paid less everything returned, whatever the date, to the paisa).
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QLineEdit;
class QPushButton;

class frmEmployeeUparEntry : public RecordEntryFormOf<frmEmployeeUparEntry>
{
    Q_OBJECT
public:
    frmEmployeeUparEntry();

    // The picked employee's balance into txtBalanceUpar (nothing while no employee is picked).
    void GetBalanceUpar();
    // The on-screen list's call: the voucher whose serial number its Tag holds.
    void FindRecordFromOnLine(const QString& tag) { FindRecord(tag); }

    QLineEdit* txtSrNo;
    DTPicker* dtUparDt;
    QLineEdit* txtEmployeeName;
    QPushButton* cmdGetEmployeeName;
    QLineEdit* txtEmployeeCode;
    QLineEdit* txtPaidAmt;
    QLineEdit* txtRecdAmt;
    QLineEdit* txtRemarks;
    QPushButton* cmdRemarks;
    QLineEdit* txtBalanceUpar;

protected:
    void Form_Load() override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    void AfterSave() override { GetBalanceUpar(); }
    void AfterUpdate() override { GetBalanceUpar(); }
    QWidget* FirstField() override;

    void BuildLayout();
    void WireKeys();
};
