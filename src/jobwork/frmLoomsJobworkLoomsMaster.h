// Jobworkers' looms: each loom a jobworker weaves our beams on, with its loom number (one name
// space with the own looms), its jobworker and the prefix of the takas woven on it.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPushButton;

class frmLoomsJobworkLoomsMaster : public RecordEntryFormOf<frmLoomsJobworkLoomsMaster>
{
    Q_OBJECT
public:
    frmLoomsJobworkLoomsMaster();

    // The party list's hand-back.
    void PartyPicked(const QString& code, const QString& name);

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QPushButton* cmdGetPartyName;
    QLineEdit* txtTakaNoPrefix;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;
};
