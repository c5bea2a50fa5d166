// The group master: typed codes, categories, the print sequence of new groups, the duplicate
// checks while typing and the delete guard.
#include "MastersFixture.h"
#include <QPushButton>

#include "masters/frmGroupMaster.h"
#include "shell/globals/Selectors.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

class GroupMaster : public MastersFixture
{
protected:
    frmGroupMaster& Open()
    {
        frmGroupMaster& form = frmGroupMaster::Get();
        form.Show();
        return form;
    }

    // New, then the code, the name and the category from the keyboard, then Save.
    void EnterGroup(frmGroupMaster& form, const QString& code, const QString& name, int category)
    {
        if (form.cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        else
            Focus(form, QStringLiteral("txtCode"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtCode"));
        TypeKeys(code);
        Press(Qt::Key_Return);
        TypeKeys(name);
        Press(Qt::Key_Return);
        // The category group takes the focus on the category the form proposes.
        int proposed = -1;
        for (int i = 0; i < 3; ++i)
            if (form.optCategory[i]->isChecked())
                proposed = i;
        EXPECT_EQ(FocusedName(), QStringLiteral("optCategory(%1)").arg(std::max(proposed, 0)));
        Click(form, QStringLiteral("optCategory(%1)").arg(category));
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
        Click(form, QStringLiteral("cmd(1)"));
    }
};

TEST_F(GroupMaster, OpensOnTheFirstGroupByCodeWithItsCategory)
{
    Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                        "('0100', 'CAPITAL ACCOUNT', '1003'), ('0050', 'EXPENSES', '1002')"));
    frmGroupMaster& form = Open();
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("0050"));
    EXPECT_EQ(form.txtName->text(), QStringLiteral("EXPENSES"));
    EXPECT_TRUE(form.optCategory[1]->isChecked());
    EXPECT_FALSE(form.txtCode->isEnabled());
}

// Group codes are text: the moves walk them in text order without regard to case, as the codes
// compare everywhere, whatever looks like a number.
TEST_F(GroupMaster, MovesWalkTheCodesInTextOrder)
{
    Exec(QStringLiteral("delete from tbl_GroupMaster"));
    Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values ('9', 'NINE', "
                        "'1001'), ('b', 'SMALL B', '1001'), ('0100', 'HUNDRED', '1001'), ('10', "
                        "'TEN', '1001'), ('A', 'CAPITAL A', '1001')"));
    frmGroupMaster& form = Open();
    QStringList walked{form.txtCode->text()};
    for (int i = 0; i < 4; ++i) {
        Click(form, QStringLiteral("cmd(4)"));
        walked << form.txtCode->text();
    }
    EXPECT_EQ(walked, (QStringList{QStringLiteral("0100"), QStringLiteral("10"),
                                   QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("b")}));
    Click(form, QStringLiteral("cmd(3)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("A"));
}

TEST_F(GroupMaster, SaveWithNothingTypedListsEveryMissingField)
{
    frmGroupMaster& form = Open();
    const qlonglong before = Count(QStringLiteral("select count(*) from tbl_GroupMaster"));
    Click(form, QStringLiteral("cmd(0)"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Code Not Entered...\r\n\nName Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Group Master"));
    EXPECT_EQ(boxes->Shown()[0].icon, vbCritical);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster")), before);
    EXPECT_TRUE(form.txtCode->isEnabled());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
}

TEST_F(GroupMaster, NewGroupsKeepTheLastCategoryAndPrintAfterTheOthers)
{
    Exec(QStringLiteral("delete from tbl_GroupMaster"));
    frmGroupMaster& form = Open();
    EnterGroup(form, QStringLiteral(" 7000 "), QStringLiteral("loans"), 2);
    EXPECT_FALSE(form.txtCode->isEnabled());
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(0)"));

    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_TRUE(form.optCategory[2]->isChecked()); // New keeps the last selection
    TypeKeys(QStringLiteral("7100"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("Deposits"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));

    const auto rows = ReadRows(Db(), QStringLiteral("select Code, Name, Category, Sequence from "
                                                    "tbl_GroupMaster order by Code"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("Code"), QStringLiteral("7000"));  // trimmed
    EXPECT_EQ(rows[0].value("Name"), QStringLiteral("LOANS")); // typed in upper case
    EXPECT_EQ(rows[0].value("Category"), QStringLiteral("1003"));
    EXPECT_TRUE(rows[0].value("Sequence").isNull()); // the first group ever gets none
    EXPECT_EQ(rows[1].value("Name"), QStringLiteral("DEPOSITS"));
    EXPECT_EQ(rows[1].value("Sequence").toInt(), 1);

    EnterGroup(form, QStringLiteral("7200"), QStringLiteral("RESERVES"), 1);
    EXPECT_EQ(Value(QStringLiteral("select Sequence from tbl_GroupMaster where Code = '7200'")), 2);
}

// The category by the keys alone: Enter from the name reaches the options on "Trading Account"
// while "Balance Sheet" (the last selection) is selected; Down moves to "Profit & Loss Account"
// and selects it, Up back to "Trading Account", and the group saved is of the option the keys
// reached.
TEST_F(GroupMaster, TheArrowsSelectTheCategoryTheyMoveTo)
{
    Exec(QStringLiteral("delete from tbl_GroupMaster"));
    frmGroupMaster& form = Open();
    EnterGroup(form, QStringLiteral("7000"), QStringLiteral("LOANS"), 2);
    const struct
    {
        const char* code;
        std::vector<Qt::Key> arrows;
        int selected;
        const char* category;
    } cases[] = {
        {"7100", {Qt::Key_Down}, 0, "1001"},
        {"7200", {Qt::Key_Down, Qt::Key_Up}, 2, "1003"},
        {"7300", {Qt::Key_Down, Qt::Key_Down}, 1, "1002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Click(form, QStringLiteral("cmd(0)"));
        form.optCategory[2]->setChecked(true);
        TypeKeys(QString::fromLatin1(c.code));
        Press(Qt::Key_Return);
        TypeKeys(QStringLiteral("GROUP ") + QString::fromLatin1(c.code));
        Press(Qt::Key_Return);
        // Enter reaches the group at its selected category; the arrows go round from there.
        ASSERT_EQ(FocusedName(), QStringLiteral("optCategory(2)"));
        for (const Qt::Key arrow : c.arrows)
            Press(arrow);
        EXPECT_EQ(FocusedName(), QStringLiteral("optCategory(%1)").arg(c.selected));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.optCategory[i]->isChecked(), i == c.selected) << i;
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Value(QStringLiteral("select Category from tbl_GroupMaster where Code = ?"),
                        {QString::fromLatin1(c.code)})
                      .toString(),
                  QString::fromLatin1(c.category));
    }
}

TEST_F(GroupMaster, UsedCodesAndNamesSendTheUserBack)
{
    frmGroupMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("SALE"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().value(0), QStringLiteral("Code Already Exists..."));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtCode"));

    form.txtCode->setText(QStringLiteral("8000"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("  sundry debtors "));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().value(1), QStringLiteral("Group Name Already Exists..."));
    EXPECT_EQ(boxes->Shown().at(1).title, QStringLiteral("Group Master"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
}

// Save pressed by its access key while the used code is still in its box: the check on leaving
// the box comes too late to send the user back, so Save refuses the code itself and opens the box.
TEST_F(GroupMaster, ACodeInUseThatReachesSaveIsRefusedWithTheCodeBoxOpen)
{
    frmGroupMaster& form = Open();
    const qlonglong before = Count(QStringLiteral("select count(*) from tbl_GroupMaster"));
    Click(form, QStringLiteral("cmd(0)"));
    form.txtName->setText(QStringLiteral("ANOTHER SALE"));
    TypeKeys(QStringLiteral("SALE"));
    form.cmd(1)->click();
    ASSERT_FALSE(boxes->Shown().empty());
    const auto& refusal = boxes->Shown().back();
    EXPECT_EQ(refusal.prompt, QStringLiteral("Code Already Exists...\r\n\n"));
    EXPECT_EQ(refusal.title, QStringLiteral("Group Master"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster")), before);
    EXPECT_TRUE(form.txtCode->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.txtCode);
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));

    // Corrected, it saves.
    form.txtCode->setText(QStringLiteral("8100"));
    form.cmd(1)->click();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster")), before + 1);
}

// Another PC saves the same code between the check and the insert: the engine's refusal reaches
// the user as the form's own message, with the code box open, and nothing is saved.
TEST_F(GroupMaster, AKeyRefusedByTheDataFileIsTheFormsOwnMessage)
{
    Exec(QStringLiteral("create trigger OtherPc before insert on tbl_GroupMaster when new.Code = "
                        "'8200' and new.Name <> 'OTHER PC' begin insert into tbl_GroupMaster "
                        "(Code, Name, Category) values (new.Code, 'OTHER PC', '1003'); end"));
    frmGroupMaster& form = Open();
    const qlonglong before = Count(QStringLiteral("select count(*) from tbl_GroupMaster"));
    EnterGroup(form, QStringLiteral("8200"), QStringLiteral("LOANS"), 2);
    ASSERT_EQ(boxes->Shown().size(), 1u) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Code Already Exists..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Group Master"));
    EXPECT_EQ(boxes->Shown()[0].icon, vbCritical);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster")), before);
    EXPECT_TRUE(form.txtCode->isEnabled());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
}

TEST_F(GroupMaster, OnceACodeIsTypedClosingDoesNotAsk)
{
    frmGroupMaster& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("9000"));
    form.close();
    ProcessEvents();
    EXPECT_FALSE(frmGroupMaster::IsLoaded());
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(GroupMaster, AGroupWithAccountsCannotBeDeleted)
{
    frmGroupMaster& form = Open(); // shows 6000, which no account uses
    Exec(QStringLiteral("update tbl_AccountMaster set GrpCode = '6000' where Code = 1"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("Deletion Denied..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Group Master"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster where Code = '6000'")), 1);

    Click(form, QStringLiteral("cmd(4)")); // 6500, unused
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster where Code = '6500'")), 0);
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("6000")); // the one before it
}

TEST_F(GroupMaster, SavedFromTheAccountFormsGroupListItCloses)
{
    frmGroupMaster& form = Open();
    HelpListKey = QStringLiteral("AccountMasterGroup");
    EnterGroup(form, QStringLiteral("7500"), QStringLiteral("BANKS"), 2);
    ProcessEvents();
    EXPECT_FALSE(frmGroupMaster::IsLoaded());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_GroupMaster where Code = '7500'")), 1);
}

} // namespace
