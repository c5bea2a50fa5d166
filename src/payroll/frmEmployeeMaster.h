// Employee master: the mill's staff with their type, address, day rate, opening upar (advance)
// and the dates they joined and left. An employee's joining and leaving dates may not leave any of
// the employee's attendance outside them.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/BoundColumns.h"
#include "shell/forms/RecordEntryMembers.h"

class DTPicker;
class QLineEdit;
class QPushButton;

class frmEmployeeMaster : public FormOf<frmEmployeeMaster>,
                          public RecordEntryMembers<frmEmployeeMaster>,
                          private RecordEntryFields
{
    Q_OBJECT
public:
    frmEmployeeMaster();

    RecordEntryForm& Record() { return *record_; }
    // The pick-list hand-back of the employee list: shows the employee whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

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

protected:
    void Form_Load() override { record_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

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
    RecordEntryForm* record_;
};
