// The rules every master of the mill and payroll keeps, as one table of cases over the forms: a
// new record takes the next code and a trimmed name, names are unique without regard to case or
// surrounding blanks, a delete is refused while a fixture row names the record, an update after
// another PC deleted the record touches no other row, a "Read" login saves nothing, and a name
// typed stops at the longest a master takes.
//
// A test program lists its masters as MasterUnderTest rows and runs the checks as TEST_Ps of a
// class derived from MasterRules.
#pragma once

#include "support/MastersFixture.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

class Form;

struct MasterUnderTest
{
    const char* Name; // the test's name
    QString Form;     // the registered form name
    QString Title;    // the title of the form's messages
    QString Table;
    QString KeyColumn = QStringLiteral("Code");
    QString NameColumn = QStringLiteral("Name");
    QString NameBox = QStringLiteral("txtName");
    bool UpperCase = false; // the name box upper-cases what is typed
    QString EmptyNameMessage;
    QString DuplicateMessage;
    // Other columns a stored row needs ("FirmCode" -> 1) and the rows they point to.
    QString OtherColumns;      // ", FirmCode" (with the comma), or ""
    QString OtherValues;       // ", 1", or ""
    QStringList ReferenceRows; // statements run before any row is added
    // Fills the boxes a new record needs besides its name (the picks), after ReferenceRows.
    std::function<void(::Form&)> FillRequired;
    // A table that names the record, made when this build lacks it, and the refusal it causes.
    QString UseTable;
    QString UseColumn;
    QString Denied;
    QString DeniedTitle; // the title of the Denied box; empty: Title
};

void PrintTo(const MasterUnderTest& master, std::ostream* out);
std::string MasterName(const ::testing::TestParamInfo<MasterUnderTest>& info);

class MasterRules : public MastersFixture, public ::testing::WithParamInterface<MasterUnderTest>
{
protected:
    void SetUp() override;

    ::Form& Open();
    // Adds stored rows (code, name) directly.
    void AddRows(std::initializer_list<std::pair<int, const char*>> rows);
    // Shows a stored record as the user finds it: Search, the name typed, the row picked.
    void ShowRecord(::Form& form, const QString& name);
    QString StoredName(int code);
    qlonglong Rows();
    QStringList PromptsSince(std::size_t mark) const;

    void NewRecordsTakeTheNextCodeAndATrimmedName();
    void EmptyAndDuplicateNamesAreRefused();
    void AnUpdateKeepsItsOwnNameButNotAnothers();
    void ADeleteIsRefusedWhileAnotherTableNamesTheRecord();
    void AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow();
    void AReadLoginSavesNothing();
    void ANameStopsAtTheLongestAMasterTakes();
};
