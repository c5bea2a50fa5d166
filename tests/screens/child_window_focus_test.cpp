// Where the focus goes when a child window of the main window closes: back to the control that
// opened it while that is still there, else to the child window below it with the control it last
// had focused; the shortcut pad gets it only when no other child window is open.
#include "MainWindowFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class ChildWindowFocus : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
    }

    static void Run()
    {
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
    }

    // The sale form opened by the shortcut pad's "Sales Entry", pressed by the space bar.
    static Form& SaleFromThePad()
    {
        Focus(FindForm(QStringLiteral("Form1"))->get(), QStringLiteral("Command3"));
        Press(Qt::Key_Space);
        Run();
        Form& sale = FindForm(QStringLiteral("frmSaleEntry"))->get();
        Settle(&sale);
        return sale;
    }

    static Form* OpenWithTheFocusOn(const QString& name, const QString& control)
    {
        Form* form = OpenAsAUserDoes(name);
        if (!form)
            return nullptr;
        Settle(form);
        Focus(*form, control);
        return form;
    }

    // Alt+X on a new bill, "Want To Continue Without Saving...?" answered Yes.
    void CloseANewBill(Form& form)
    {
        boxes->Answer(vbYes);
        Press(Qt::Key_X, Qt::AltModifier);
        Run();
        ASSERT_FALSE(form.isVisible());
    }

    static Form* Active()
    {
        QMdiSubWindow* sub = FormHost::MdiArea()->activeSubWindow();
        return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
    }
};

// The sale form, opened from the pad, opens the sale book's register and is brought to the front
// again by its menu: closing it makes the register the active window with the focus where it was,
// so Alt+R presses the register's "&Reports" (the focus went to the pad's "Sales Entry").
TEST_F(ChildWindowFocus, ClosingAnEntryFormGivesTheFocusToTheRegisterBelow)
{
    Form& sale = SaleFromThePad();
    Form* books =
        OpenWithTheFocusOn(QStringLiteral("frmSalePurchaseBookReport"), QStringLiteral("dtTo"));
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(OpenAsAUserDoes(QStringLiteral("frmSaleEntry")), &sale);
    Run();
    CloseANewBill(sale);
    EXPECT_EQ(Active(), books);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtTo"));
    bool pressed = false;
    QObject::connect(&Control<QPushButton>(*books, QStringLiteral("cmdReport")),
                     &QPushButton::clicked, [&pressed] { pressed = true; });
    Press(Qt::Key_R, Qt::AltModifier);
    Run();
    EXPECT_TRUE(pressed) << FocusedName().toStdString();
}

// The journal, opened from the sale book's register, opens the upar report and is brought to the
// front again: closing it gives the focus back to the register's box that opened it, not to the
// upar report below it.
TEST_F(ChildWindowFocus, TheOpenerStillThereComesBeforeTheWindowBelow)
{
    Form* books =
        OpenWithTheFocusOn(QStringLiteral("frmSalePurchaseBookReport"), QStringLiteral("dtTo"));
    ASSERT_NE(books, nullptr);
    Form* journal = OpenAsAUserDoes(QStringLiteral("frmJournalEntry"));
    ASSERT_NE(journal, nullptr);
    Settle(journal);
    Form* upar =
        OpenWithTheFocusOn(QStringLiteral("frmEmployeeUparReport"), QStringLiteral("dtFrom"));
    ASSERT_NE(upar, nullptr);
    ASSERT_EQ(OpenAsAUserDoes(QStringLiteral("frmJournalEntry")), journal);
    Run();
    CloseANewBill(*journal);
    EXPECT_EQ(Active(), books);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtTo"));
}

// With no other window open, the sale form closing gives the focus back to the pad's "Sales
// Entry", which opened it.
TEST_F(ChildWindowFocus, ThePadGetsTheFocusBackWhenNoOtherWindowIsOpen)
{
    Form& sale = SaleFromThePad();
    CloseANewBill(sale);
    EXPECT_EQ(FocusedName(), QStringLiteral("Command3"));
}

} // namespace
