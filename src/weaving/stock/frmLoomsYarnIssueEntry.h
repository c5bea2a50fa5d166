// Yarn issue entry: one carton in stock issued to one of the mill's departments on one date. The
// carton's yarn, weights and value are read from the carton-wise balance, never stored with the
// issue; deleting the issue puts the carton back in stock.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmLoomsYarnIssueEntry : public RecordEntryFormOf<frmLoomsYarnIssueEntry>
{
    Q_OBJECT
public:
    frmLoomsYarnIssueEntry();

    QLineEdit* txtSrNo;
    DTPicker* dtIssueDt;
    QLineEdit* txtCartonNo;
    QPushButton* cmdGetCartonNo;
    QLineEdit* txtItemName;
    QLineEdit* txtYarnBase;
    QLineEdit* txtDenier;
    QLineEdit* txtLotNo;
    QLineEdit* txtGrade;
    QLineEdit* txtSorZ;
    QLineEdit* txtCheese;
    QLineEdit* txtGrossWt;
    QLineEdit* txtTareWt;
    QLineEdit* txtNetWt;
    QLineEdit* txtRate;
    QLineEdit* txtAmount;
    QLineEdit* txtDeptCode;
    QLineEdit* txtDeptName;
    QPushButton* cmdGetDeptName;
    QPlainTextEdit* txtRemarks;

    // Shows the particulars of the carton in txtCartonNo from the carton-wise balance.
    void FillRequiredTextBoxes();
    void SearchCarton();

private:
    void ShowDepartment();
    // Empties the carton's particulars.
    void ClearCartonBoxes();

    void Form_Load() override;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;
};
