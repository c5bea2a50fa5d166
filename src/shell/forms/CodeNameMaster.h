// The small masters that are only a code and a name (grades, shade groups, employee types,
// departments): the code is given at save time, the name is kept as typed, trimmed and unique
// without regard to case, and a delete is refused while another table names the record. A form of
// this family is its design and nothing else:
//
//     frmLoomsGradeMaster::frmLoomsGradeMaster() : master_(*this, GradeDesign()) {}
#pragma once

#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordUses.h"

#include <vector>

class Form;
class QLineEdit;

struct CodeNameDesign
{
    RecordEntryOptions Options; // Title is also the window's caption
    QString CodeLabel = QStringLiteral("Code :");
    QString NameLabel = QStringLiteral("Name :");
    QString DuplicateMessage = QStringLiteral("This Name Already Exists...");
    std::vector<RecordUse> Uses;
    // The record with code 1 is the default one: it may be renamed, never deleted.
    bool DefaultRecordOne = false;
    // The code box and the move buttons are out of the user's sight.
    bool HideCodeAndMoves = false;
};

// The design every master of the family starts from: walked by a key list reopened before every
// move, opened on a new record, "Are you sure..?" and "Nothing To Delete..", with `key` as both
// its pick-list and its master-list key.
CodeNameDesign KeyListCodeName(const QString& title, const QString& table, const QString& key);

class CodeNameMaster : public RecordEntryFields
{
public:
    CodeNameMaster(Form& form, CodeNameDesign design);

    RecordEntryForm& Record() { return *record_; }

    QLineEdit* txtCode;
    QLineEdit* txtName;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    QWidget* FirstField() override;

    CodeNameDesign design_;
    RecordEntryForm* record_;
};
