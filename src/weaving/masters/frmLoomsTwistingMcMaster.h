// TFO machine master: the mill's twisting machines, each under a weaving firm, with the five
// constants the doff entry works a machine's standard production out of.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

#include <array>

class QLineEdit;
class QPushButton;

class frmLoomsTwistingMcMaster : public RecordEntryFormOf<frmLoomsTwistingMcMaster>
{
    Q_OBJECT
public:
    frmLoomsTwistingMcMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtFirmCode;
    QLineEdit* txtFirmName;
    QPushButton* cmdGetFirmName;
    QLineEdit* txtRpm;
    QLineEdit* txtDenier;
    QLineEdit* txtNoofspindle;
    QLineEdit* txtTpm;
    QLineEdit* txtSpindlewaredia;

private:
    std::array<QLineEdit*, 5> Constants() const;

    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
