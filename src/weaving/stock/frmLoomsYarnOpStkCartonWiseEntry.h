// Yarn opening stock by carton: the cartons in stock when the year began, one record per carton
// with its yarn, particulars, weights, rate and value. A carton that has left stock keeps its
// number and cannot be deleted.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmLoomsYarnOpStkCartonWiseEntry : public RecordEntryFormOf<frmLoomsYarnOpStkCartonWiseEntry>
{
    Q_OBJECT
public:
    frmLoomsYarnOpStkCartonWiseEntry();

    QLineEdit* txtSrNo;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdGetItemName;
    QLineEdit* txtCartonNo;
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
    QPlainTextEdit* txtRemarks;

    // Search: the carton number asked for, its record shown.
    void SearchCarton();

private:
    void WorkOutNetWt();
    void WorkOutAmount();

    void Form_Activate() override;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
