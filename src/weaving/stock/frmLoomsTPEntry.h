// T.P. entry: new metres and a new weight for a taka measured again, one row per taka, beside the
// original figures that stay in the taka's own record.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"

class QLineEdit;
class QPushButton;

class frmLoomsTPEntry : public RecordEntryFormOf<frmLoomsTPEntry>
{
    Q_OBJECT
public:
    frmLoomsTPEntry();

    QLineEdit* txtTakaNo;
    QPushButton* cmdGetTakaNo;
    QLineEdit* txtItemName;
    QLineEdit* txtOriginalMtrs;
    QLineEdit* txtOriginalWt;
    QLineEdit* txtNewMtrs;
    QLineEdit* txtNewWt;

    void SearchTaka();

private:
    // The taka number of the row shown (empty on a new record): Update and Delete act on it,
    // whatever taka has been picked since.
    QLineEdit* txtShownTakaNo;

    bool AuthoriseWrite(bool adding, const QVariant& key) override;
    void AfterUpdate() override;
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    QWidget* FirstField() override;
};
