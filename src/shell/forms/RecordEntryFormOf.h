// The base of a record-entry form: a form class that derives from RecordEntryFormOf<itself> gets
// the protocol (its buttons, states, questions, moves and writes), the protocol's public members
// and its load and close handling, and supplies only its options, fields, validation and columns:
//
//   class frmNarrationMaster : public RecordEntryFormOf<frmNarrationMaster> {
//       frmNarrationMaster() { ...fields...; MakeRecord(NarrationOptions(), txtCode); }
//       void ClearFields() override;  void LoadFields(const QVariantMap&) override;
//       void ValidateFields(const QVariant&, QString&) override;
//       ColumnValues SaveColumns() override;  QWidget* FirstField() override;
//   };
#pragma once

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryMembers.h"

template <class Derived>
class RecordEntryFormOf : public FormOf<Derived>,
                          public RecordEntryMembers<Derived>,
                          protected RecordEntryFields
{
public:
    RecordEntryForm& Record() { return *record_; }

    // The pick-list hand-back of the form's own list: shows the record whose key is `tag`.
    void FindRecord(const QString& tag) { record_->FindRecord(tag); }

protected:
    // Makes the protocol over the form's key box; call once, from the constructor, after the key
    // box exists. The button panel is the protocol's ButtonPanel() for the form's layout.
    RecordEntryForm& MakeRecord(RecordEntryOptions options, QLineEdit* keyBox)
    {
        record_ = new RecordEntryForm(this, std::move(options), *this, keyBox);
        return *record_;
    }

    // The load event opens on the first record or a new one; a form with more to do overrides
    // it and calls the protocol's Form_Load itself.
    void Form_Load() override { record_->Form_Load(); }
    // Closing in the new-record state asks first; No keeps the form open.
    void Form_QueryUnload(int& Cancel) override
    {
        if (record_->Form_QueryUnload())
            Cancel = 1;
    }

private:
    RecordEntryForm* record_ = nullptr;
};
