// The pick-list dialog driven as a user does: typing narrows the list, a pick lands in the caller,
// Enter on the empty box skips the field, Escape and Exit close without a pick.
#include "LookupFixture.h"

#include "platform/ui/FlexGrid.h"
#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"

namespace {

// Looks the grid up by object name at each call, so no reference is kept from one dialog to the
// next.
FlexGrid& Grid(frmHelp& help)
{
    return Control<FlexGrid>(help, "MSHFlexGrid1");
}

// Row 0 holds the titles, so reading starts at 1 and a list without matches gives an empty result.
// Callers use column 0 for names and column 1 for codes.
QStringList Column(frmHelp& help, int col)
{
    QStringList texts;
    for (int r = 1; r < Grid(help).Rows(); ++r)
        texts << Grid(help).TextMatrix(r, col);
    return texts;
}

// A few hundred accounts: three of every two-letter start, plus the awkward ones.
QList<std::tuple<int, QString, QString>> SomeAccounts()
{
    QList<std::tuple<int, QString, QString>> accounts;
    // Codes count up from 1 with 12 names to each first letter, AA to AL, then BA to BL and so on.
    // BC is therefore 12 + 3 = 15 and the last pair, ZL, is 312. Tests below rely on these
    // numbers, so new accounts belong after the loops.
    int code = 1;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'L'; ++b)
            accounts.append({code++, QString("%1%2 TRADERS").arg(a).arg(b), "6500"});
    accounts.append({code++, "O'NEIL & SONS", "6000"});
    accounts.append({code++, "50% CLOTH", "6000"});
    accounts.append({code++, "500 MILLS", "6000"});
    accounts.append({0, "BB PROFIT SUSPENSE", ""}); // code 0: left out until the user types
    return accounts;
}

// Starts each test with the accounts stored, the caller form showing and a hand-back under
// SaleEntryAgentName. Tests see the outcome through the caller: a pick adds to TagsReceived, a
// skipped field raises Skips.
class frmHelpTest : public LookupFixture
{
protected:
    void SetUp() override
    {
        // Has to come first, since adding accounts needs the open company connection.
        LookupFixture::SetUp();
        AddAccounts(SomeAccounts());
        caller_ = &frmLookupCaller::Get();
        caller_->Show();
        RegisterHandBack(
            "SaleEntryAgentName",
            TagThen(&frmLookupCaller::FindRecord, SkipCall(&frmLookupCaller::JumpToNextField)));
    }

    frmLookupCaller* caller_ = nullptr;
};

TEST_F(frmHelpTest, TypingNarrowsTheListToNamesBeginningWithTheUpperCasedText)
{
    frmHelp& help = OpenList("SaleEntryAgentName");
    EXPECT_EQ(help.Caption(), "Select Account Name.....");
    // One title row, 312 generated names and the three awkward ones with a code make 316.
    EXPECT_EQ(Grid(help).Rows(), 1 + 26 * 12 + 3); // code 0 left out at load
    EXPECT_EQ(Grid(help).TextMatrix(0, 0), "Name");

    Type(help, "txt1", "b");
    EXPECT_EQ(Control<QLineEdit>(help, "txt1").text(), "B");
    // BA to BL give 12, and BB PROFIT SUSPENSE is the thirteenth.
    EXPECT_EQ(Column(help, 0).size(), 12 + 1);
    EXPECT_TRUE(Column(help, 0).contains("BB PROFIT SUSPENSE")) << "typing lists code 0 too";
    for (const QString& name : Column(help, 0))
        EXPECT_TRUE(name.startsWith("B")) << qPrintable(name);

    // Adds to the text already in the box, so the filter is now BC.
    TypeKeys("c");
    EXPECT_EQ(Column(help, 0), QStringList{"BC TRADERS"});
    EXPECT_EQ(Column(help, 1), QStringList{"15"});
}

// Read as SQL patterns these inputs would find too much: 50% would also match 500 MILLS, and a
// lone underscore would match every name. An unescaped quote would end the string literal early.
TEST_F(frmHelpTest, TypedQuotesAndWildcardsAreTakenLiterally)
{
    const struct
    {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"O'N", {"O'NEIL & SONS"}},
        {"50%", {"50% CLOTH"}},
        {"5", {"50% CLOTH", "500 MILLS"}},
        {"_", {}},
    };
    for (const auto& c : cases) {
        frmHelp& help = OpenList("SaleEntryAgentName");
        Type(help, "txt1", c.typed);
        EXPECT_EQ(Column(help, 0), c.names) << c.typed;
        // The dialog is closed and its events run so that the next case starts with an empty box.
        help.Unload();
        ProcessEvents();
    }
}

// Second letters stop at L, so QZ matches nothing and the title row alone remains. Backspace
// leaves Q, which would match 12 names, yet the dialog closes instead of filling again.
TEST_F(frmHelpTest, AFilterFindingNothingShowsTitlesAndTheNextChangeCloses)
{
    frmHelp& help = OpenList("SaleEntryAgentName");
    Type(help, "txt1", "QZ");
    ASSERT_TRUE(frmHelp::IsLoaded());
    EXPECT_EQ(Grid(help).Rows(), 1);
    Press(Qt::Key_Backspace);
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_TRUE(caller_->TagsReceived.isEmpty());
}

TEST_F(frmHelpTest, APickHandsBackThePickedRowsCodeEvenWhenTwoRowsShareTheName)
{
    AddAccounts({{900, "RAM TRADERS", ""}, {901, "RAM TRADERS", ""}});
    frmHelp& help = OpenList("SaleEntryAgentName");
    Type(help, "txt1", "RAM");
    ASSERT_EQ(Column(help, 0), (QStringList{"RAM TRADERS", "RAM TRADERS"}));
    const QStringList codes = Column(help, 1);
    // Compared as sets because the order of two equal names is not fixed; the picks below are
    // checked against the order actually shown.
    ASSERT_EQ(QSet<QString>(codes.begin(), codes.end()), (QSet<QString>{"900", "901"}));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // into the grid, then to its second row
    ASSERT_EQ(Grid(help).Row(), 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(caller_->TagsReceived, QStringList{codes[1]});
    EXPECT_FALSE(frmHelp::IsLoaded());
    ProcessEvents();

    frmHelp& again = OpenList("SaleEntryAgentName");
    Type(again, "txt1", "RAM");
    // Codes are read again, since this opening may order the two equal names differently.
    const QStringList codesAgain = Column(again, 1);
    DoubleClickCell(Grid(again), 1, 0);
    EXPECT_EQ(caller_->TagsReceived, (QStringList{codes[1], codesAgain[0]}));
}

TEST_F(frmHelpTest, APickCanFillTheCallersBoxesAndMoveItsFocus)
{
    // Pairs a list column with a box name: column 1, the code, goes to txtCode and column 0, the
    // name, to txtName. Focus then goes to txtNext.
    RegisterHandBack("OrderBookPartyName",
                     FillBoxes<frmLookupCaller>({{1, "txtCode"}, {0, "txtName"}}, "txtNext"));
    frmHelp& help = OpenList("OrderBookPartyName");
    Type(help, "txt1", "CD");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    // Two full letters of 12 come before C, and D is fourth within it, giving 28.
    EXPECT_EQ(caller_->txtCode->text(), QString::number(2 * 12 + 4));
    EXPECT_EQ(caller_->txtName->text(), "CD TRADERS");
    EXPECT_EQ(caller_->focusWidget(), caller_->txtNext);
}

TEST_F(frmHelpTest, EnterOnTheEmptyBoxSkipsTheFieldAndEnterWithTextDoesNothing)
{
    frmHelp& help = OpenList("SaleEntryAgentName");
    Type(help, "txt1", "A");
    Press(Qt::Key_Return);
    EXPECT_TRUE(frmHelp::IsLoaded());
    EXPECT_EQ(caller_->Skips, 0);

    // Removes the single letter, so the next Enter meets an empty box.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Return);
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(caller_->Skips, 1);
    EXPECT_TRUE(caller_->TagsReceived.isEmpty());
}

TEST_F(frmHelpTest, EscapeAndExitCloseWithoutAPick)
{
    for (const char* where : {"box", "grid", "exit"}) {
        frmHelp& help = OpenList("SaleEntryAgentName");
        Type(help, "txt1", "A");
        // Down moves the focus into the grid, so this round's Escape reaches the grid and not the
        // box.
        if (QString(where) == "grid")
            Press(Qt::Key_Down);
        if (QString(where) == "exit")
            Click(help, "cmdExit");
        else
            Press(Qt::Key_Escape);
        EXPECT_FALSE(frmHelp::IsLoaded()) << where;
        ProcessEvents();
    }
    EXPECT_TRUE(caller_->TagsReceived.isEmpty());
    EXPECT_EQ(caller_->Skips, 0);
}

TEST_F(frmHelpTest, ACallerClosedMeanwhileReceivesNothing)
{
    frmHelp& help = OpenList("SaleEntryAgentName");
    Type(help, "txt1", "A");
    // From here on caller_ must not be used, as the form it points to has been unloaded. The check
    // at the end asks IsLoaded, which does not go through that pointer.
    ASSERT_TRUE(caller_->Unload());
    Focus(help, "MSHFlexGrid1");
    Press(Qt::Key_Return); // would call the closed caller's FindRecord
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_FALSE(frmLookupCaller::IsLoaded()) << "the pick must not load the caller anew";
}

TEST_F(frmHelpTest, TheNewButtonFollowsTheAccessLevelAndTheList)
{
    const struct
    {
        const char* rights;
        const char* key;
        bool enabled;
    } cases[] = {
        {"Administrator", "SaleEntryAgentName", true},
        {"Write", "SaleEntryAgentName", true},
        {"Read", "SaleEntryAgentName", false},
        {"Read", "AccountMaster", false},
        {"Administrator", "LoomsYarnIssueCartonNo", false}, // never creates
    };
    CreateListedTables();
    for (const auto& c : cases) {
        // Set before the list is opened, because the button's state is checked on a freshly opened
        // dialog.
        UserRights = c.rights;
        frmHelp& help = OpenList(c.key);
        EXPECT_EQ(Control<QPushButton>(help, "cmdNew").isEnabled(), c.enabled)
            << c.rights << " " << c.key;
        help.Unload();
        ProcessEvents();
    }
}

// A master form as the New button finds it: its New button is cmd(0).
class frmTestMaster : public FormOf<frmTestMaster>
{
public:
    frmTestMaster()
    {
        auto* newButton = new QPushButton("&New", this);
        // The dialog finds the button by this exact name, so changing it would leave NewPressed at
        // 0.
        newButton->setObjectName("cmd(0)");
        connect(newButton, &QPushButton::clicked, this, [this] { ++NewPressed; });
    }
    int NewPressed = 0;
};

TEST_F(frmHelpTest, NewOpensTheMasterAtTheTopLeftWithANewRecordStarted)
{
    // Stands in for the real account master so that the press can be counted; TearDown puts the
    // real one back.
    ReplaceMaster("frmAccountMaster", HooksOf<frmTestMaster>());
    frmHelp& help = OpenList("SaleEntryAgentName");
    Click(help, "cmdNew");

    ASSERT_TRUE(frmTestMaster::IsLoaded());
    EXPECT_EQ(frmTestMaster::Get().NewPressed, 1);
    EXPECT_EQ(frmTestMaster::Get().Left(), 0);
    EXPECT_EQ(frmTestMaster::Get().Top(), 0);
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_TRUE(caller_->TagsReceived.isEmpty());
}

TEST_F(frmHelpTest, NewForAMasterNotInThisBuildSaysSoAndKeepsTheList)
{
    ReplaceMaster("frmAccountMaster", std::nullopt);
    // Created before the click so that the message box the click raises is recorded.
    BoxScript boxes;
    frmHelp& help = OpenList("SaleEntryDeliveryParty");
    Click(help, "cmdNew");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Not available in this build.");
    EXPECT_TRUE(frmHelp::IsLoaded());
}

// An unknown key still gives a usable dialog: typing does no harm and Enter in the grid closes it,
// although there is no row to pick.
TEST_F(frmHelpTest, AKeyWithoutAListShowsAnEmptyDialogThatStillCloses)
{
    frmHelp& help = OpenList("NoSuchListKey");
    EXPECT_EQ(help.Caption(), "Select For.......");
    Type(help, "txt1", "A");
    Focus(help, "MSHFlexGrid1");
    Press(Qt::Key_Return);
    EXPECT_FALSE(frmHelp::IsLoaded());
}

} // namespace
