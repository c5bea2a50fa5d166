// Loom master: the company's own looms, each under a weaving firm, with the prefix of the taka
// numbers woven on it and the worker's rate per metre on it. A loom number is unique among the own
// looms and may not be a jobworker's loom number.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPushButton;

class frmLoomsLoomsMaster : public RecordEntryFormOf<frmLoomsLoomsMaster>
{
    Q_OBJECT
public:
    frmLoomsLoomsMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QLineEdit* txtTakaNoPrefix;
    QLineEdit* txtWorkerRate;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;
};
