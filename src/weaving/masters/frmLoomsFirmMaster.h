// Firm master: the firms (units) a weaving company runs its looms and machines under, with their
// addresses and tax registrations. The sales-tax, memo and excise boxes are kept out of sight but
// load and save like the others, so an update writes back what was loaded.
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/BoundColumns.h"
#include "shell/forms/RecordEntryMembers.h"

class DTPicker;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class frmLoomsFirmMaster : public FormOf<frmLoomsFirmMaster>,
                           public RecordEntryMembers<frmLoomsFirmMaster>,
                           private RecordEntryFields
{
    Q_OBJECT
public:
    frmLoomsFirmMaster();

    RecordEntryForm& Record() { return *record_; }
    // The pick-list hand-back: shows the firm whose code is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtAdd1;
    QLineEdit* txtAdd2;
    QLineEdit* txtAdd3;
    QLineEdit* txtCity;
    QLineEdit* txtPhone;
    QTabWidget* SSTab1;

protected:
    void Form_Load() override { record_->Form_Load(); }
    void Form_QueryUnload(int& Cancel) override;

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
    RecordEntryForm* record_;
};
