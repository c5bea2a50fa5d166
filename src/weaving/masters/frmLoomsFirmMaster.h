// Firm master: the firms (units) a weaving company runs its looms and machines under, with their
// addresses and tax registrations. The sales-tax, memo and excise boxes are kept out of sight but
// load and save like the others, so an update writes back what was loaded.
#pragma once

#include "shell/forms/BoundColumns.h"
#include "shell/forms/RecordEntryFormOf.h"

class DTPicker;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class frmLoomsFirmMaster : public RecordEntryFormOf<frmLoomsFirmMaster>
{
    Q_OBJECT
public:
    frmLoomsFirmMaster();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtCity;
    QLineEdit* txtPhone;
    QTabWidget* SSTab1;

private:
    QLineEdit* Box(const char* name, const char* column);
    DTPicker* Picker(const char* name, const char* column);

    void ClearFields() override { columns_.Clear(); }
    void LoadFields(const QVariantMap& row) override { columns_.Load(row); }
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    BoundColumns columns_;
};
