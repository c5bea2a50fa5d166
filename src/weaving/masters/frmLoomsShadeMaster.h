// Shade master: the fabric shades (colours) every taka carries, each in a shade group. Walked by a
// key list of shade codes; the user knows a shade by its name.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPushButton;

class frmLoomsShadeMaster : public RecordEntryFormOf<frmLoomsShadeMaster>
{
    Q_OBJECT
public:
    frmLoomsShadeMaster();

    QLineEdit* txtShadeCode;
    QLineEdit* txtShadeName;
    QLineEdit* txtShadeGroupCode;
    QLineEdit* txtShadeGroupName;
    QPushButton* cmdGetShadeGroupName;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
