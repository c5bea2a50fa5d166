/*
 * Runs the shared master checks against whichever form and table the current MasterUnderTest
 * names. SetUp stores the reference rows, then a check adds its own rows, opens the form, drives
 * it through its numbered buttons and compares the message boxes and the table with what it
 * expects. Answers are queued in boxes before the click that asks for them, and a mark taken from
 * boxes->Shown() separates later prompts from earlier ones.
 */
#include "support/MasterRules.h"
#include "support/PickList.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString RecordGone = QStringLiteral("This Record Has Been Deleted / Does Not Exists...");

// The save button, cmd(1), is enabled only while a new record is being entered, so its state
// stands for the form's mode.
bool IsNewRecord(::Form& form)
{
    return Control<QPushButton>(form, QStringLiteral("cmd(1)")).isEnabled();
}

} // namespace

// GoogleTest finds this overload by argument lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const MasterUnderTest& master, std::ostream* out)
{
    *out << master.Name;
}

// GoogleTest builds the test's name from this, so each Name has to be unique in its list and made
// of letters, digits and underscores.
std::string MasterName(const ::testing::TestParamInfo<MasterUnderTest>& info)
{
    return info.param.Name;
}

// The base class opens the company first, because Exec needs its connection.
void MasterRules::SetUp()
{
    MastersFixture::SetUp();
    for (const QString& sql : GetParam().ReferenceRows)
        Exec(sql);
}

::Form& MasterRules::Open()
{
    // This Open hides the fixture's template of the same name: the form is looked up by its
    // registered name at run time, and an unknown name throws, which fails the test.
    const FormHooks* hooks = FindForm(GetParam().Form);
    if (!hooks)
        throw std::runtime_error("form not in this build: " + GetParam().Form.toStdString());
    ::Form& form = hooks->get();
    form.Show();
    return form;
}

void MasterRules::AddRows(std::initializer_list<std::pair<int, const char*>> rows)
{
    // OtherColumns and OtherValues bring their own leading comma: ", FirmCode" with ", 1" gives
    // "(Code, Name, FirmCode) values (?, ?, 1)". They have to list the same number of columns and
    // values.
    const MasterUnderTest& m = GetParam();
    for (const auto& [code, name] : rows)
        Exec(QStringLiteral("insert into %1 (%2, %3%4) values (?, ?%5)")
                 .arg(m.Table, m.KeyColumn, m.NameColumn, m.OtherColumns, m.OtherValues),
             {code, QString::fromLatin1(name)});
}

// Leaves a new record first, if one is open, since the search starts from the browse state. The
// ASSERT at the end returns from this helper only; the calling check runs on after a failure.
void MasterRules::ShowRecord(::Form& form, const QString& name)
{
    if (IsNewRecord(form)) {
        boxes->Answer(vbYes); // Refresh leaves the new record for the first stored one
        Click(form, QStringLiteral("cmd(6)"));
    }
    Click(form, QStringLiteral("cmd(10)"));
    PickFromHelp(name);
    ASSERT_EQ(Control<QLineEdit>(form, GetParam().NameBox).text(), name);
}

QString MasterRules::StoredName(int code)
{
    const MasterUnderTest& m = GetParam();
    return Value(QStringLiteral("select %1 from %2 where %3 = ?")
                     .arg(m.NameColumn, m.Table, m.KeyColumn),
                 {code})
        .toString();
}

qlonglong MasterRules::Rows()
{
    return Count(QStringLiteral("select count(*) from ") + GetParam().Table);
}

// The mark is the number of boxes shown at an earlier moment, so the list starts with the first
// prompt after it and is empty when none followed.
QStringList MasterRules::PromptsSince(std::size_t mark) const
{
    return boxes->Prompts().mid(static_cast<qsizetype>(mark));
}

// Saves two records through the form and reads them back by the codes 1 and 2, which the form has
// to have chosen itself.
void MasterRules::NewRecordsTakeTheNextCodeAndATrimmedName()
{
    const MasterUnderTest& m = GetParam();
    ::Form& form = Open();
    ASSERT_TRUE(IsNewRecord(form)) << "an empty table opens on a new record";
    if (m.FillRequired)
        m.FillRequired(form);
    Type(form, m.NameBox, "  first one ");
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts(), QStringList{});
    EXPECT_EQ(StoredName(1), m.UpperCase ? "FIRST ONE" : "first one");
    EXPECT_FALSE(IsNewRecord(form)) << "a saved record is shown in the browse state";

    // After the highest code is deleted elsewhere, the next new record takes that code again.
    AddRows({{7, "seventh"}});
    // The table is left with code 1 alone, so the next record must get 2; a form that remembered
    // the highest code ever seen would give 8.
    Exec(QStringLiteral("delete from %1 where %2 = 7").arg(m.Table, m.KeyColumn));
    Click(form, QStringLiteral("cmd(0)"));
    if (m.FillRequired)
        m.FillRequired(form);
    Type(form, m.NameBox, "second");
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(StoredName(2), m.UpperCase ? "SECOND" : "second");
    EXPECT_EQ(Rows(), 2);
}

// The stored "Red One" and the typed " red one  " differ in case and in outer blanks, so the
// refusal shows that both are ignored in the comparison.
void MasterRules::EmptyAndDuplicateNamesAreRefused()
{
    const MasterUnderTest& m = GetParam();
    AddRows({{1, "Red One"}});
    ::Form& form = Open();
    if (!IsNewRecord(form))
        Click(form, QStringLiteral("cmd(0)"));
    if (m.FillRequired)
        m.FillRequired(form);

    // Three blanks have to count as an empty name.
    Type(form, m.NameBox, "   ");
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].prompt.startsWith(m.EmptyNameMessage))
        << boxes->Shown()[0].prompt.toStdString();
    EXPECT_EQ(boxes->Shown()[0].title, m.Title);

    // Type adds to what the box holds, so the blanks of the refused attempt are cleared first.
    Control<QLineEdit>(form, m.NameBox).clear();
    Type(form, m.NameBox, " red one  ");
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_TRUE(boxes->Shown()[1].prompt.contains(m.DuplicateMessage))
        << boxes->Shown()[1].prompt.toStdString();
    EXPECT_EQ(boxes->Shown()[1].icon, vbCritical);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(IsNewRecord(form)) << "what was typed stays for the user to mend";
}

// Updates BETA twice: once unchanged, which must not clash with its own row, and once as "alpha",
// which clashes with record 1.
void MasterRules::AnUpdateKeepsItsOwnNameButNotAnothers()
{
    const MasterUnderTest& m = GetParam();
    AddRows({{1, "ALPHA"}, {2, "BETA"}});
    ::Form& form = Open();
    ShowRecord(form, QStringLiteral("BETA"));
    const std::size_t mark = boxes->Shown().size();

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(PromptsSince(mark), QStringList{"Are you sure..?"});

    Control<QLineEdit>(form, m.NameBox).clear();
    Type(form, m.NameBox, "alpha");
    // No answer is queued here: the only new prompt is the duplicate message, so the name is
    // checked before the user is asked to confirm.
    Click(form, QStringLiteral("cmd(2)"));
    ASSERT_EQ(PromptsSince(mark).size(), 2);
    EXPECT_TRUE(PromptsSince(mark)[1].contains(m.DuplicateMessage));
    EXPECT_EQ(StoredName(2), "BETA");
}

// Tries the same delete twice, with and without a row in UseTable that holds the record's code, so
// the refusal can come only from that row.
void MasterRules::ADeleteIsRefusedWhileAnotherTableNamesTheRecord()
{
    const MasterUnderTest& m = GetParam();
    AddRows({{1, "ONE"}, {2, "TWO"}});
    if (!Db().TableExists(m.UseTable))
        Exec(QStringLiteral("create table %1 (%2 INTEGER)").arg(m.UseTable, m.UseColumn));
    // The 2 is the code of "TWO", the record to be deleted.
    Exec(QStringLiteral("insert into %1 (%2) values (2)").arg(m.UseTable, m.UseColumn));
    ::Form& form = Open();
    ShowRecord(form, QStringLiteral("TWO"));
    const std::size_t mark = boxes->Shown().size();

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    ASSERT_EQ(PromptsSince(mark), (QStringList{"Are you sure..?", m.Denied}));
    EXPECT_EQ(boxes->Shown().back().title, m.DeniedTitle.isEmpty() ? m.Title : m.DeniedTitle);
    EXPECT_EQ(StoredName(2), "TWO");

    // With the naming row gone, the same click and answer must remove the record and leave "ONE"
    // alone.
    Exec(QStringLiteral("delete from ") + m.UseTable);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(StoredName(1), "ONE");
}

void MasterRules::AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow()
{
    const MasterUnderTest& m = GetParam();
    AddRows({{1, "ONE"}, {2, "TWO"}});
    ::Form& form = Open();
    ShowRecord(form, QStringLiteral("TWO"));
    // The row goes through a second connection while the form still shows it, so the form learns
    // of it only when it tries to save.
    OtherPc()->Execute(QStringLiteral("delete from %1 where %2 = 2").arg(m.Table, m.KeyColumn));
    const std::size_t mark = boxes->Shown().size();

    Control<QLineEdit>(form, m.NameBox).clear();
    Type(form, m.NameBox, "CHANGED");
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    ASSERT_EQ(PromptsSince(mark), (QStringList{"Are you sure..?", RecordGone}));
    // One row left shows that the update neither put the lost record back nor wrote "CHANGED" over
    // "ONE".
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(StoredName(1), "ONE");
}

void MasterRules::AReadLoginSavesNothing()
{
    const MasterUnderTest& m = GetParam();
    // The login changes before the form opens; the reference rows are already stored, since SetUp
    // ran under the ordinary login.
    LoginReadOnly();
    ::Form& form = Open();
    if (m.FillRequired)
        m.FillRequired(form);
    Type(form, m.NameBox, "NOT SAVED");
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Prompts(),
              QStringList{QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved...")});
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(IsNewRecord(form));
}

// A name typed or pasted past the longest a master takes stops at that length and the box says
// so: the letter typed past it is refused, a paste keeps its first letters, as many as fit. A
// longer name stored before shows whole; a Backspace shortens it, a key typed then does not
// lengthen it again, and the update keeps the name as the box shows it, not cut to the longest.
void MasterRules::ANameStopsAtTheLongestAMasterTakes()
{
    const MasterUnderTest& m = GetParam();
    // Expects exactly one box since the mark, so each step takes a fresh mark before its typing or
    // paste.
    const auto saysSo = [this, &m](std::size_t mark) {
        ASSERT_EQ(PromptsSince(mark),
                  QStringList{QStringLiteral("Name Cannot Be Longer Than 50 Characters...")});
        EXPECT_EQ(boxes->Shown().back().icon, vbInformation);
        EXPECT_EQ(boxes->Shown().back().title, m.Title);
    };
    // 20 letters and 50 more make a stored name of 70, well past the limit. The Backspace below
    // leaves 69, the typed S is refused, and the update must store all 69.
    const QString stored = QStringLiteral("BHIWANDI SYNTHETICS ") + QString(kNameLength, u'W');
    AddRows({{901, stored.toLatin1().constData()}});
    ::Form& form = Open();
    ShowRecord(form, stored);
    auto& name = Control<QLineEdit>(form, m.NameBox);
    Focus(form, m.NameBox);
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    std::size_t mark = boxes->Shown().size();
    TypeKeys(QStringLiteral("S"));
    EXPECT_EQ(name.text(), stored.chopped(1));
    saysSo(mark);
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredName(901), stored.chopped(1));

    Click(form, QStringLiteral("cmd(0)"));
    // 25 letters and 25 more are exactly 50, the last length accepted without a message.
    const QString longest = QStringLiteral("BHIWANDI SYNTHETIC YARNS ") + QString(25, u'M');
    ASSERT_EQ(longest.size(), kNameLength);
    mark = boxes->Shown().size();
    Type(form, m.NameBox, longest);
    EXPECT_EQ(name.text(), longest);
    EXPECT_EQ(PromptsSince(mark), QStringList()) << "the 50th letter is taken without a word";
    TypeKeys(QStringLiteral("Z"));
    EXPECT_EQ(name.text(), longest);
    saysSo(mark);

    // Pasted over the whole name, and into the middle of a shorter one.
    const QString pasted =
        QStringLiteral("OMKAR POLYFAB INDUSTRIES LLP SACHIN PLOT 12A ") + QString(20, u'Q');
    QGuiApplication::clipboard()->setText(pasted);
    mark = boxes->Shown().size();
    // Selecting everything first means the paste replaces the old name, so all 50 places are free
    // and the first 50 of the 65 pasted letters stay.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), pasted.left(kNameLength));
    saysSo(mark);
    // The box holds 12 letters with the caret between the two blanks, which leaves room for 38: of
    // the 45 pasted, 38 go in, and " MILLS" after the caret is kept.
    name.setText(QStringLiteral("SHREE  MILLS"));
    name.setCursorPosition(6);
    QGuiApplication::clipboard()->setText(QString(45, u'K'));
    mark = boxes->Shown().size();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), QStringLiteral("SHREE ") + QString(38, u'K') + QStringLiteral(" MILLS"));
    saysSo(mark);
}
