// The record-entry protocol as the user meets it, on one master of each navigation kind: the
// narrations (whole table) and the supplier types (key list).
#include "KeyListMaster.h"
#include "MastersFixture.h"

#include "masters/frmNarrationMaster.h"
#include "platform/db/Connection.h"

#include <QLineEdit>
#include <functional>

namespace {

// Runs one set of tests against two forms that differ in how they move between records. Each
// parameter supplies the table, the kind of navigation and two functions that reach the form, so
// the tests work on a plain Form and find its boxes and buttons by name. The fixture empties the
// table, each test adds its own rows, and a second connection plays another PC changing them
// meanwhile. Where the two kinds behave differently, the test branches on KeyList. Answers to
// message boxes must be queued before the click that raises the box.
struct MasterUnderTest
{
    const char* Name;
    QString Table;
    bool KeyList;
    std::function<Form&()> Get;
    std::function<bool()> IsLoaded;
};

// The first lambda of each row spells out its return type, since a deduced one would drop the
// reference and try to return the form by value.
const MasterUnderTest kProtocolMasters[] = {
    {"WholeTableNarrations", QStringLiteral("tbl_NarrationMaster"), false,
     []() -> Form& { return frmNarrationMaster::Get(); },
     [] { return frmNarrationMaster::IsLoaded(); }},
    {"KeyListSupplierTypes", QStringLiteral("tbl_InvoiceSupplierTypeMaster"), true,
     []() -> Form& { return frmKeyListTestMaster::Get(); },
     [] { return frmKeyListTestMaster::IsLoaded(); }},
};

// The numbers are the cmd indexes. As the tests use them: 0 new, 1 save, 2 update, 3 previous, 4
// next, 5 delete, 6 refresh, 7 first, 8 last. A new record can only be saved or abandoned.
const QList<int> NewRecordButtons = {1, 6};
// Save and Refresh are the two missing here, so the lists share no button and comparing with
// either one settles which state the form is in.
const QList<int> BrowseButtons = {0, 2, 3, 4, 5, 7, 8, 9, 10};

class RecordEntryProtocol : public MastersFixture,
                            public ::testing::WithParamInterface<MasterUnderTest>
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        // Comes after the base set-up so that rows it may have put in the table go too; the tests
        // count on the exact rows they add.
        Exec(QStringLiteral("delete from ") + GetParam().Table);
    }

    void AddRows(std::initializer_list<std::pair<int, const char*>> rows)
    {
        // A table name cannot be a bound parameter, so it is pasted into the text, while code and
        // name are bound.
        for (const auto& [code, name] : rows)
            Exec(QStringLiteral("insert into %1 (Code, Name) values (?, ?)").arg(GetParam().Table),
                 {code, QString::fromLatin1(name)});
    }

    Form& Open()
    {
        Form& form = GetParam().Get();
        form.Show();
        return form;
    }

    // Opens the form on its first record (a key-list form opens on a new record: Refresh, after
    // its question, brings the first). Prompts() then lists the boxes shown from here on.
    Form& OpenOnFirst()
    {
        Form& form = Open();
        if (GetParam().KeyList) {
            boxes->Answer(vbYes);
            Click(form, QStringLiteral("cmd(6)"));
        }
        // Set after the refresh, so the question a key-list form asks on the way is not counted in
        // Prompts() and Box(0) means the same for both kinds.
        mark_ = boxes->Prompts().size();
        return form;
    }
    QStringList Prompts() const { return boxes->Prompts().mid(mark_); }
    // Counts from the mark, as Prompts() does; the boxes and the prompts must therefore run in
    // step.
    const ShownBox& Box(int i) const { return boxes->Shown().at(mark_ + i); }

    QString Shown(Form& form) { return Control<QLineEdit>(form, QStringLiteral("txtName")).text(); }
    QString ShownCode(Form& form)
    {
        return Control<QLineEdit>(form, QStringLiteral("txtCode")).text();
    }
    qlonglong Rows() { return Count(QStringLiteral("select count(*) from ") + GetParam().Table); }

    // Stays 0 when a test calls Open() directly, and Prompts() then covers every box shown.
    qsizetype mark_ = 0;
};

TEST_P(RecordEntryProtocol, EmptyTableOpensOnNewRecordAndRefreshAsksFirst)
{
    Form& form = Open();
    EXPECT_EQ(EnabledButtons(form), NewRecordButtons);

    boxes->Answer(vbYes);
    // The form is on an unsaved new record, so Refresh has to ask. With no rows to go to, a yes
    // leads back to the same state.
    Click(form, QStringLiteral("cmd(6)"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Want To Continue Without Saving...?")});
    EXPECT_EQ(boxes->Shown().at(0).title, QStringLiteral("Save Current Record"));
    EXPECT_EQ(boxes->Shown().at(0).defaultButton, 2);
    EXPECT_EQ(EnabledButtons(form), NewRecordButtons);
}

TEST_P(RecordEntryProtocol, MovesStopAtBothEndsWithAMessage)
{
    AddRows({{1, "ALPHA"}, {2, "BETA"}, {3, "GAMMA"}});
    Form& form = OpenOnFirst();
    EXPECT_EQ(EnabledButtons(form), BrowseButtons);
    // Already on the first record: the press gives a message and the record stays.
    Click(form, QStringLiteral("cmd(3)"));
    EXPECT_EQ(Shown(form), QStringLiteral("ALPHA"));
    Click(form, QStringLiteral("cmd(8)"));
    Click(form, QStringLiteral("cmd(4)"));
    EXPECT_EQ(Shown(form), QStringLiteral("GAMMA"));
    Click(form, QStringLiteral("cmd(3)"));
    EXPECT_EQ(Shown(form), QStringLiteral("BETA"));
    // Five presses should give only two boxes: the moves to the last record and back to BETA are
    // silent.
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("This is first record..."),
                                      QStringLiteral("This is Last record...")}));
    EXPECT_EQ(Box(0).icon, vbInformation);
}

// The moves follow the keys' numeric order, not the order of entry nor the keys' text, see the
// rows another PC saves or deletes meanwhile, and find the shown record again by its key before
// each move: a whole-table form moves on from the first record when the shown one was deleted, a
// key-list form from the far end.
TEST_P(RecordEntryProtocol, MovesFollowTheKeysAndFindTheShownRecordAgain)
{
    // Entry order and text order are both 10, 2, 33, 4, while numeric order is 2, 4, 10, 33.
    // Opening on TWO and moving to FOUR and TEN can therefore only come from numeric order.
    AddRows({{10, "TEN"}, {2, "TWO"}, {33, "THIRTY THREE"}, {4, "FOUR"}});
    const bool keyList = GetParam().KeyList;
    Form& form = OpenOnFirst();
    const QString table = GetParam().Table;
    auto press = [&](int button) {
        Click(form, QStringLiteral("cmd(%1)").arg(button));
        return Shown(form);
    };
    EXPECT_EQ(Shown(form), QStringLiteral("TWO"));
    EXPECT_EQ(press(4), QStringLiteral("FOUR"));
    EXPECT_EQ(press(4), QStringLiteral("TEN"));
    // Code 20 falls between the shown 10 and 33. A form moving through a list read at opening
    // would skip it and show THIRTY THREE.
    OtherPc()->Execute(
        QStringLiteral("insert into %1 (Code, Name) values (20, 'TWENTY')").arg(table));
    EXPECT_EQ(press(4), QStringLiteral("TWENTY"));
    EXPECT_EQ(press(3), QStringLiteral("TEN"));
    EXPECT_EQ(press(4), QStringLiteral("TWENTY"));

    // The shown record itself goes. The whole-table form falls back to the first record, TWO, and
    // moves on from there to FOUR; the key-list form comes round to TWO.
    OtherPc()->Execute(QStringLiteral("delete from %1 where Code = 20").arg(table));
    EXPECT_EQ(press(4), keyList ? QStringLiteral("TWO") : QStringLiteral("FOUR"));
    EXPECT_EQ(press(8), QStringLiteral("THIRTY THREE"));
    EXPECT_EQ(press(3), QStringLiteral("TEN"));
    const qsizetype before = Prompts().size();
    // Again the shown record, now moving backwards. The whole-table form falls back to TWO and
    // cannot go lower, so it shows its message; the key-list form takes the far end, 33.
    OtherPc()->Execute(QStringLiteral("delete from %1 where Code = 10").arg(table));
    EXPECT_EQ(press(3), keyList ? QStringLiteral("THIRTY THREE") : QStringLiteral("TWO"));
    // Only the whole-table form stood on the first record and was told so.
    EXPECT_EQ(Prompts().size() - before, keyList ? 0 : 1);
    EXPECT_EQ(press(7), QStringLiteral("TWO"));
    EXPECT_EQ(press(3), QStringLiteral("TWO"));
}

TEST_P(RecordEntryProtocol, RecordDeletedByAnotherPcIsNeitherUpdatedNorDeleted)
{
    AddRows({{1, "ALPHA"}, {2, "BETA"}, {3, "GAMMA"}});
    Form& form = OpenOnFirst();
    Click(form, QStringLiteral("cmd(4)"));
    ASSERT_EQ(Shown(form), QStringLiteral("BETA"));
    OtherPc()->Execute(QStringLiteral("delete from %1 where Code = 2").arg(GetParam().Table));

    // The typed text makes a wrongly aimed update visible: if it landed on another row, that row's
    // name would change.
    Type(form, QStringLiteral("txtName"), QStringLiteral(" CHANGED"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Prompts().last(),
              QStringLiteral("This Record Has Been Deleted / Does Not Exists..."));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    // Code 1 is checked because it is the row a whole-table form falls back to when it cannot find
    // its own.
    EXPECT_EQ(Value(QStringLiteral("select Name from %1 where Code = 1").arg(GetParam().Table)),
              QStringLiteral("ALPHA"));

    // Shown again: the first record (whole table) or a new record (key list); Delete on a record
    // that vanished meanwhile deletes nothing else either.
    if (GetParam().KeyList) {
        // A key-list form is on a new record now, so Refresh asks before it brings ALPHA; the
        // other kind is browsing and simply goes to the first record.
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(6)"));
    } else {
        Click(form, QStringLiteral("cmd(7)"));
    }
    ASSERT_EQ(Shown(form), QStringLiteral("ALPHA"));
    OtherPc()->Execute(QStringLiteral("delete from %1 where Code = 1").arg(GetParam().Table));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Prompts().last(),
              QStringLiteral("This Record Has Been Deleted / Does Not Exists..."));
    // Of three rows the other PC deleted two, so GAMMA alone must be left; a 0 would mean the form
    // had deleted a neighbour.
    EXPECT_EQ(Rows(), 1);
}

TEST_P(RecordEntryProtocol, DeleteShowsANeighbourOrANewRecord)
{
    struct Case
    {
        int deleteCode;     // pressed Next (code - 1) times from the first record
        int rows;           // rows before the delete
        QString wholeTable; // shown afterwards; "" for the new-record state
        QString keyList;
    };
    // Apart from the lowest key, both kinds show the record before the deleted one: deleting 2
    // shows ALPHA, deleting 3 shows BETA. With one row there is no neighbour, so both end on a new
    // record.
    const Case cases[] = {
        {1, 1, {}, {}},
        {1, 3, QStringLiteral("BETA"), {}}, // the lowest key: a key-list form shows a new record
        {2, 3, QStringLiteral("ALPHA"), QStringLiteral("ALPHA")},
        {3, 3, QStringLiteral("BETA"), QStringLiteral("BETA")},
    };
    for (const Case& c : cases) {
        // Puts both numbers into one label: deleting code 2 of 3 rows is traced as 23.
        SCOPED_TRACE(c.deleteCode * 10 + c.rows);
        Exec(QStringLiteral("delete from ") + GetParam().Table);
        AddRows({{1, "ALPHA"}, {2, "BETA"}, {3, "GAMMA"}});
        // All three rows are added first and those above the wanted count removed, so with rows =
        // 1 only ALPHA remains.
        Exec(QStringLiteral("delete from %1 where Code > ?").arg(GetParam().Table), {c.rows});
        Form& form = OpenOnFirst();
        for (int i = 1; i < c.deleteCode; ++i)
            Click(form, QStringLiteral("cmd(4)"));

        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(5)"));
        EXPECT_EQ(Rows(), c.rows - 1);
        const QString expected = GetParam().KeyList ? c.keyList : c.wholeTable;
        EXPECT_EQ(Shown(form), expected);
        EXPECT_EQ(EnabledButtons(form), expected.isEmpty() ? NewRecordButtons : BrowseButtons);
        // The next case needs a freshly opened form: OpenOnFirst() queues a yes for the question a
        // key-list form asks only on a new record, and an unused yes could answer the delete
        // instead.
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_P(RecordEntryProtocol, DeclinedDeleteSaysNothingToDelete)
{
    AddRows({{1, "ALPHA"}});
    Form& form = OpenOnFirst();
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    // Answering no gives a second box after the question, and the row stays.
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("Are you sure..?"),
                                      QStringLiteral("Nothing To Delete..")}));
    EXPECT_EQ(Box(0).title, QStringLiteral("Delete Current Record"));
    EXPECT_EQ(Rows(), 1);
}

TEST_P(RecordEntryProtocol, ClosingANewRecordAsksAndNoKeepsTheTypedText)
{
    AddRows({{1, "ALPHA"}});
    Form& form = OpenOnFirst();
    Click(form, QStringLiteral("cmd(0)"));
    // New puts the focus in the name box, which the next line relies on, as TypeKeys names no
    // target.
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
    TypeKeys(QStringLiteral("Carried forward"));

    boxes->Answer(vbNo);
    form.close();
    ProcessEvents();
    // Asserted, not just expected, because the lines below use the form and would reach a
    // destroyed object had it closed.
    ASSERT_TRUE(GetParam().IsLoaded());
    EXPECT_EQ(Shown(form), QStringLiteral("Carried forward"));

    boxes->Answer(vbYes);
    form.close();
    ProcessEvents();
    EXPECT_FALSE(GetParam().IsLoaded());
    // One question for each attempt to close; a yes must not lead to a second one.
    EXPECT_EQ(Prompts().size(), 2);
}

TEST_P(RecordEntryProtocol, SaveTakesTheNextKeyAtTheMomentOfWriting)
{
    AddRows({{1, "ALPHA"}, {2, "BETA"}});
    Form& form = OpenOnFirst();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("From this PC"));
    // Key 3 was the next free one when New was pressed and is taken before the save. The record
    // must get 4, which shows that the key is worked out when writing and not when the new record
    // is opened.
    OtherPc()->Execute(QStringLiteral("insert into %1 (Code, Name) values (3, 'FROM THE OTHER PC')")
                           .arg(GetParam().Table));

    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(Prompts().isEmpty()) << Prompts().join(u'|').toStdString();
    EXPECT_EQ(ShownCode(form), QStringLiteral("4"));
    EXPECT_EQ(Value(QStringLiteral("select Name from %1 where Code = 4").arg(GetParam().Table)),
              QStringLiteral("From this PC"));
    EXPECT_EQ(EnabledButtons(form), BrowseButtons);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(0)"));
}

TEST_P(RecordEntryProtocol, ReadLoginCannotSave)
{
    AddRows({{1, "ALPHA"}});
    // Precedes the opening of the form, so the form has the restricted login from the start.
    LoginReadOnly();
    Form& form = OpenOnFirst();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("Not allowed"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Prompts().at(0),
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(Rows(), 1);
    // A refused save leaves the form on the new record, with Save and Refresh still the only
    // buttons.
    EXPECT_EQ(EnabledButtons(form), NewRecordButtons);
}

// Nine tests over two rows give eighteen cases. GoogleTest accepts only letters, digits and
// underscores in a parameter name and wants each one unique, so a new row's Name must keep to
// that.
INSTANTIATE_TEST_SUITE_P(kProtocolMasters, RecordEntryProtocol,
                         ::testing::ValuesIn(kProtocolMasters),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
