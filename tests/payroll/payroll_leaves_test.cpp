// Every menu leaf, pad button, pick-list key and on-screen list key of attendance, upar and the
// worker rate change reaches its form.
#include "support/MastersFixture.h"

#include "payroll/frmEmployeeUparEntry.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"

#include <QLineEdit>

namespace {

// Opens the payroll forms the way a user reaches them, from a menu leaf, a pad button or a list's
// hand-back, and asks the form directory whether the right one is loaded. SetUp shows the main
// window, sets the global company type and rights, and only then works out the menus. TearDown
// destroys the forms before it unloads the main window and leaves the base fixture for last. A
// test that changes CompanyType has to gate the menus again.
class PayrollLeaves : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        mdimain& main = mdimain::Get();
        main.resize(1200, 800);
        main.show();
        ProcessEvents();
        CompanyType = QStringLiteral("ACCOUNT");
        UserRights = QStringLiteral("Write");
        DisableMainMenus();
        HideTypeMenus();
        GateMenusForOpenCompany();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        MastersFixture::TearDown();
    }
};

TEST_F(PayrollLeaves, EachLeafAndPadButtonOpensItsForm)
{
    // A null focus means that the case does not check where the cursor starts.
    const struct
    {
        const char* menu; // "" for the shortcut pad's button
        const char* form;
        const char* focus;
    } cases[] = {
        {"mnuAttendanceEntry", "frmAttenEntryNew", nullptr},
        {"mnuUparEntry", "frmEmployeeUparEntry", "dtUparDt"},
        {"mnuChangeWorkerRate", "frmLoomsChangeRate", nullptr},
        {"mnuUparReport", "frmEmployeeUparReport", nullptr},
        {"", "frmAttendanceEntry", "dtAttenDt"},
    };
    for (const auto& c : cases) {
        // An empty menu name sends the case through the shortcut pad, Form1, instead.
        if (*c.menu) {
            mdimain::Get().ChooseMenu(QString::fromLatin1(c.menu));
        } else {
            Form1::Get().Show();
            Click(Form1::Get(), "Command10");
        }
        const FormHooks* form = FindForm(QString::fromLatin1(c.form));
        ASSERT_TRUE(form) << c.form;
        ASSERT_TRUE(form->isLoaded()) << c.form;
        if (c.focus) {
            // Checked first because the next line dereferences the focus widget, which is null
            // when nothing in the form has the focus.
            ASSERT_NE(form->get().focusWidget(), nullptr) << c.form;
            EXPECT_EQ(form->get().focusWidget()->objectName(), c.focus);
        }
        // An entry form on an unsaved new record asks before closing.
        if (QString::fromLatin1(c.form) == "frmEmployeeUparEntry" ||
            QString::fromLatin1(c.form) == "frmAttendanceEntry")
            boxes->Answer(vbYes);
        // The Yes for the two entry forms must be queued before this call, as the question comes
        // up while the form unloads. With a No the form would stay loaded and the next check would
        // fail.
        form->get().Unload();
        EXPECT_FALSE(form->isLoaded()) << c.form;
    }
    // The empty test comes first because back() on an empty list is undefined.
    EXPECT_TRUE(boxes->Shown().empty() ||
                boxes->Shown().back().prompt == "Want To Continue Without Saving...?");
}

TEST_F(PayrollLeaves, EachWageReportOpensFromItsLeafAndButton)
{
    const struct
    {
        const char* menu;
        const char* form;
    } cases[] = {
        {"mnuAttendanceSalaryReport", "frmAttendanceSalaryReport"},
        {"mnuLoomsSalaryArrayReports(50)", "frmLoomsSalaryReport"},
        {"mnuLoomsSalaryArrayReports(100)", "frmLoomsWarperSalaryReports"},
        {"mnuLoomsSalaryArrayReports(150)", "frmLoomsDrawerSalaryReports"},
        {"mnuLoomsSalaryArrayReports(200)", "frmLoomsMasterSalaryReports"},
        {"mnuLoomsSalaryArrayReports(250)", "frmLoomsFolderSalaryReports"},
        {"mnuLoomsSalaryArrayReports(300)", "frmLoomsMendorSalaryReports"},
    };
    // The looms menus show for a weaving mill's company.
    CompanyType = QStringLiteral("LOOMSJOBWORK");
    // SetUp gated the menus for an ACCOUNT company, so they have to be worked out again after the
    // type changes.
    GateMenusForOpenCompany();
    for (const auto& c : cases) {
        mdimain::Get().ChooseMenu(QString::fromLatin1(c.menu));
        const FormHooks* form = FindForm(QString::fromLatin1(c.form));
        ASSERT_TRUE(form) << c.form;
        ASSERT_TRUE(form->isLoaded()) << c.form;
        // Each report form must fit a screen of 1024 x 768.
        EXPECT_LE(form->get().width(), 1024) << c.form;
        EXPECT_LE(form->get().height(), 768) << c.form;
        form->get().Unload();
    }

    // The looms report pad's "Worker Salary".
    Form2::Get().Show();
    // The loop unloaded this same form after opening it from its menu leaf, so finding it loaded
    // now is the button's doing. TearDown destroys it.
    Click(Form2::Get(), "Command6");
    EXPECT_TRUE(FindForm(QStringLiteral("frmLoomsSalaryReport"))->isLoaded());
}

TEST_F(PayrollLeaves, PickListsAndTheOnScreenListHandBackToTheirForms)
{
    // Only the registration of the keys is checked here. EXPECT lets the loop run on, so one run
    // names every key that is absent.
    for (const char* key : {"AttendanceEntryEmployeeName", "EmployeeUparEntryEmployeeName",
                            "NarrationAttendanceEntryRemarks", "NarrationEmployeeUparEntryRemarks"})
        EXPECT_TRUE(LookupCallback::Find(QString::fromLatin1(key))) << key;

    Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values "
         "(1, 'RAMU', 1)");
    Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt) values "
         "(4, '2026-05-01', 1, 250)");
    const OnLineEditHandBack* upar = OnLineEditCallback::Find(QStringLiteral("EmployeeUparReport"));
    ASSERT_TRUE(upar);
    // Open supplies the form, and Find then brings up the record on it. The number is passed as
    // text, as the list shows it.
    Form* form = upar->Open();
    ASSERT_TRUE(form);
    upar->Find(*form, QStringLiteral("4"));
    // Although the key is named after the report, the hand-back lands on the entry form, showing
    // entry 4.
    EXPECT_EQ(frmEmployeeUparEntry::Get().txtSrNo->text(), "4");
    // The 250 paid in entry 4 is the worker's only upar and he has no opening amount, so the
    // balance equals it.
    EXPECT_EQ(frmEmployeeUparEntry::Get().txtBalanceUpar->text(), "250.00");
}

} // namespace
