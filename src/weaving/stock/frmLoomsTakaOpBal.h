// Taka opening balance: the takas in stock when the mill's records began, one row per taka with
// its grey, metres, weight, firm, grade, design and shade. A taka number names one taka over
// production, opening stock, received and jobwork takas.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPushButton;

class frmLoomsTakaOpBal : public RecordEntryFormOf<frmLoomsTakaOpBal>
{
    Q_OBJECT
public:
    frmLoomsTakaOpBal();

    QLineEdit* txtSrNo;
    QLineEdit* txtTakaNo;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdGetItemName;
    QLineEdit* txtGradeCode;
    QLineEdit* txtGradeName;
    QPushButton* cmdGetGradeName;
    QLineEdit* txtDesignNo;
    QLineEdit* txtShadeCode;
    QLineEdit* txtShadeName;
    QLineEdit* txtShadeGroupName;
    QPushButton* cmdGetShadeName;
    QPushButton* cmdClearShadeName;
    QLineEdit* txtMtrs;
    QLineEdit* txtWt;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;

    void SearchTaka();

private:
    void DeleteShowingNeighbour();
    bool TakaNumberFixed(const QString& takaNo, QString* reasons = nullptr) const;

    void Form_Activate() override;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
