// Employee master: the mill's staff with their type, address, day rate, opening upar (advance)
// and the dates they joined and left. An employee's joining and leaving dates may not leave any of
// the employee's attendance outside them.
#pragma once

#include "shell/forms/BoundColumns.h"
#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QLineEdit;
class QPushButton;

class frmEmployeeMaster : public RecordEntryFormOf<frmEmployeeMaster>
{
    Q_OBJECT
public:
    frmEmployeeMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtEmployeeTypeCode;
    QLineEdit* txtEmployeeTypeName;
    QPushButton* cmdGetEmployeeTypeName;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtCity;
    QLineEdit* txtPhone;
    QLineEdit* txtSalaryPerDay;
    QLineEdit* txtOpUpar;
    DTPicker* dtJoiningDt;
    DTPicker* dtLeavingDt;
    QLineEdit* txtMemo;

private:
    void BuildControls();
    void WireKeys();
    void CheckAttendance(const QVariant& key, QString& message);

    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    BoundColumns texts_;
};
