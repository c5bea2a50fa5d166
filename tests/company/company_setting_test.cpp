/*
 * Drives the company setting form against two listed companies, ABC and XYZ, and compares what it
 * shows with what the list then holds. Open shows a company, a test fills the boxes, and Apply
 * answers the confirmation and presses the button that writes. Results are read back through
 * CompanyList, so a value left only on the form does not count as saved. The password tests follow
 * each frame from checking the old password to taking a new one.
 */
#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/frmcompanysetting.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The blanks are part of the prompt, since the tests compare the whole text.
const QString kRestart = "      Close & Restart Company      ";

// The second company is there to show that a password or a change of one company has no effect on
// the other.
class CompanySettingTest : public CompanyFormFixture
{
protected:
    void SetUp() override
    {
        CompanyFormFixture::SetUp();
        BoxScript boxes;
        CreateCompany("ABC", "ABC", "adm");
        CreateCompany("XYZ", "XYZ", "xyz");
    }

    frmcompanysetting& Open(const QString& folder)
    {
        frmcompanysetting& form = frmcompanysetting::Get();
        form.FindRecord(folder);
        return form;
    }

    // The user turns to the tab of the passwords.
    static void PasswordsTab(frmcompanysetting& form)
    {
        // Tabs count from 0, so this is the third one; the form opens on the second, index 1.
        Control<QTabWidget>(form, "SSTab1").setCurrentIndex(2);
    }

    void Apply(BoxScript& boxes, int answer = vbYes)
    {
        // The answer is queued before the click, because the question comes up while the click is
        // still being handled.
        boxes.Answer(answer);
        Click(frmcompanysetting::Get(), "cmd(2)");
    }

    static bool Matches(const QString& folder, const char* column, const QString& password)
    {
        // The row is read anew from the list at each call. The folder has to be a listed one, as
        // the result is dereferenced at once.
        const CompanyRow row = *CompanyList::Read(folder);
        // Any column name other than PasswordRead and PasswordWrite selects the Administrator
        // hash.
        const QString hash = QString(column) == "PasswordRead"    ? row.PasswordRead
                             : QString(column) == "PasswordWrite" ? row.PasswordWrite
                                                                  : row.PasswordAdministrator;
        return CompanyPassword::Matches(password, hash);
    }
};

TEST_F(CompanySettingTest, ShowsThePickedCompanyAndAppliesOnlyForItsAdministrator)
{
    // Known values go straight into the row before the form opens, so what the form shows must
    // have come from the list.
    CompanyListConnection->Execute(
        "update CompanyMaster set SaleExcSTDisOnPer = 'NO', Add1 = 'OLD' where FolderName = 'ABC'");
    BoxScript boxes;
    frmcompanysetting& form = Open("ABC");
    EXPECT_EQ(Control<QTabWidget>(form, "SSTab1").currentIndex(), 1);
    EXPECT_EQ(Control<QLineEdit>(form, "txtAdd1").text(), "OLD");
    EXPECT_TRUE(Control<QRadioButton>(form, "optSaleExcSTDisOnPerNo").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optItemMaster").isChecked());
    EXPECT_TRUE(Control<QLineEdit>(form, "txtPasswordAdministrator").text().isEmpty());

    // Without the Administrator password nothing is written, and there is nothing to restart for.
    Control<QLineEdit>(form, "txtAdd1").setText("  NEW ROAD ");
    Click(form, "cmd(2)");
    PasswordsTab(form);
    // The single prompt shows that the password is checked before the question is asked; for this
    // reason no answer was queued.
    EXPECT_EQ(boxes.Prompts(), QStringList({"Password Does Not Tally..."}));
    EXPECT_EQ(CompanyList::Read("ABC")->Add1, "OLD");

    // Answering No writes nothing either.
    Type(form, "txtPasswordAdministrator", "adm");
    Apply(boxes, vbNo);
    EXPECT_EQ(boxes.Prompts().last(), "Are you sure..?");
    EXPECT_EQ(CompanyList::Read("ABC")->Add1, "OLD");

    // The password typed before the No is still in its box, so it is not typed again.
    Apply(boxes);
    const CompanyRow row = *CompanyList::Read("ABC");
    // Blanks around an entry are cut off before it is stored: "  NEW ROAD " becomes "NEW ROAD".
    EXPECT_EQ(row.Add1, "NEW ROAD");
    EXPECT_EQ(row.SaleExcSTDisOnPer, "NO");
    EXPECT_EQ(boxes.Prompts().last(), kRestart) << "a change written asks for a restart";
    EXPECT_EQ(boxes.Shown().back().title, "Change Setting Company");
    // Changing the address leaves every password as it was.
    EXPECT_TRUE(Matches("ABC", "PasswordAdministrator", "adm"));
    // Password boxes left empty mean no change. Levels that never had a password keep an empty
    // column, which matches nothing at login.
    EXPECT_TRUE(row.PasswordRead.isEmpty());
    EXPECT_TRUE(row.PasswordWrite.isEmpty());
}

TEST_F(CompanySettingTest, EmptyUnitCaptionsAreListedAndNothingIsWritten)
{
    BoxScript boxes;
    frmcompanysetting& form = Open("ABC");
    Control<QLineEdit>(form, "txtPurRateUnit").clear();
    Control<QLineEdit>(form, "txtSalesPiecesUnit").clear();
    Click(form, "cmd(2)");
    // Both faults come in one box. No Administrator password was typed either and nothing is said
    // of it, so the captions are checked first.
    EXPECT_EQ(boxes.Prompts(),
              QStringList({"Purchase Rate Unit (Default Settings) cannot be Blank...\r\n\n"
                           "Sales Pieces Unit (Default Settings) cannot be Blank...\r\n\n"}));
    EXPECT_EQ(CompanyList::Read("ABC")->PurRateUnit, "Rate");
}

TEST_F(CompanySettingTest, ReadPasswordChangesWithTheAdministratorPasswordAsTheOldOne)
{
    BoxScript boxes;
    frmcompanysetting& form = Open("ABC");
    PasswordsTab(form);
    Type(form, "txtPasswordRead", "wrong");
    Click(form, "cmdChangePasswordRead");
    EXPECT_EQ(boxes.Prompts().last(), "Password Does Not Tally...");
    // The retype box opens only once the old password has been accepted.
    EXPECT_FALSE(Control<QLineEdit>(form, "txtRetypePasswordRead").isEnabled());

    Control<QLineEdit>(form, "txtPasswordRead").clear();
    // ABC has no Read password yet, so the Administrator password has to serve as the old one.
    Type(form, "txtPasswordRead", "adm");
    Click(form, "cmdChangePasswordRead");
    EXPECT_EQ(Control<QLabel>(form, "lblPasswordRead").text(), "New Password :");
    EXPECT_TRUE(Control<QLineEdit>(form, "txtPasswordRead").text().isEmpty());
    EXPECT_EQ(FocusedName(), "txtPasswordRead");
    Type(form, "txtPasswordRead", "r");
    Type(form, "txtRetypePasswordRead", "x");
    Focus(form, "txtPasswordWrite"); // leaving a retype that differs only warns
    EXPECT_EQ(boxes.Prompts().last(), "Password (Read Only) Mismatched...");

    // Accepting the old password in the Read frame does not authorise the write; the Administrator
    // password is still asked for in its own box.
    Type(form, "txtPasswordAdministrator", "adm");
    Apply(boxes);
    EXPECT_TRUE(Matches("ABC", "PasswordRead", "r"));
    // After the write the frame is back to checking an old password: first caption, retype box
    // closed, typed text gone.
    EXPECT_EQ(Control<QLabel>(form, "lblPasswordRead").text(), "Password :");
    EXPECT_FALSE(Control<QLineEdit>(form, "txtRetypePasswordRead").isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(form, "txtPasswordRead").text().isEmpty());
}

TEST_F(CompanySettingTest, AdministratorPasswordChangesOnlyForItsOwnCompany)
{
    BoxScript boxes;
    frmcompanysetting& form = Open("ABC");
    PasswordsTab(form);
    Type(form, "txtPasswordAdministrator", "xyz"); // another company's password
    Click(form, "cmdChangePasswordAdministrator");
    EXPECT_EQ(boxes.Prompts().last(), "Password Does Not Tally...");

    Control<QLineEdit>(form, "txtPasswordAdministrator").clear();
    Type(form, "txtPasswordAdministrator", "adm");
    Click(form, "cmdChangePasswordAdministrator");
    EXPECT_TRUE(Control<QLineEdit>(form, "txtRetypePasswordAdministrator").isEnabled());
    Type(form, "txtPasswordAdministrator", "new");
    Type(form, "txtRetypePasswordAdministrator", "new");
    // The Administrator box now holds "new", which is not the stored password. The check passed at
    // the change button lets the write through.
    Apply(boxes);
    EXPECT_TRUE(Matches("ABC", "PasswordAdministrator", "new"));
    EXPECT_FALSE(Matches("ABC", "PasswordAdministrator", "adm"));
    EXPECT_TRUE(Matches("XYZ", "PasswordAdministrator", "xyz"));
    // The frame stays in its new state with what was typed; the other frames are back to checking.
    EXPECT_EQ(Control<QLabel>(form, "lblPasswordAdministrator").text(), "New Password :");

    // Picking another company asks for that company's password again.
    Open("XYZ");
    // The form is the same one, so the check passed for ABC has to be forgotten when XYZ is shown;
    // otherwise the next click would write without a password.
    EXPECT_FALSE(Control<QLineEdit>(form, "txtRetypePasswordAdministrator").isEnabled());
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes.Prompts().last(), "Password Does Not Tally...");
}

} // namespace
