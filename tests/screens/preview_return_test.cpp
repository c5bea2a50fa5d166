// What a user finds when a preview opened from a form closes: the form on top again with its
// title bar in sight, and the focus on the button that opened the preview; and where the focus goes
// when an entry form closes over a register.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "support/BuildPaths.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>

namespace {

class PreviewReturn : public MainWindowFixture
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
};

// The sale form, opened from the shortcut pad's "Sales Entry", runs over the pad's lower row:
// printing its bill by Alt+P and closing the preview by Escape leaves the pad under the form and
// the focus on "&Print".
TEST_F(PreviewReturn, TheSaleFormIsOnTopAfterItsPreviewCloses)
{
    Form* form = OpenSaleOverASavedBill();
    ASSERT_NE(form, nullptr);
    form->Unload();
    Run();
    Focus(FindForm(QStringLiteral("Form1"))->get(), QStringLiteral("Command3"));
    Press(Qt::Key_Space);
    Run();
    form = &FindForm(QStringLiteral("frmSaleEntry"))->get();
    Settle(form);
    EXPECT_EQ(WindowsOver(form), QStringList());

    Press(Qt::Key_P, Qt::AltModifier);
    Run();
    ASSERT_NE(ShownPreview(), nullptr);
    Press(Qt::Key_Escape);
    Run();
    ASSERT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdInvoice"));
    EXPECT_EQ(WindowsOver(form), QStringList());
}

// The account forms' prints, each pressed by its letter from a control that shows the focus
// colour (the sale bill's "&Print", the cash receipt's "&Print Slip", which its record frame's
// "&Previous" does not take, the profit and loss's "&Reports"): the preview closes on Escape, the
// focus is back on the button that printed, and the colour is on no control but the focused one.
TEST_F(PreviewReturn, TheFocusColourFollowsTheFocusBackFromAPreview)
{
    SaveASaleBill();
    SaveACashReceipt();
    struct Case
    {
        const char* form;
        const char* green; // a control that turns green with the focus
        Qt::Key letter;
        const char* button;
    };
    for (const Case& c : {Case{"frmSaleEntry", "cmdGetPartyName", Qt::Key_P, "cmdInvoice"},
                          Case{"frmCashBankEntry", "cmdNarration", Qt::Key_P, "cmd(9)"},
                          Case{"frmProfitAndLossReport", "txtSharePer", Qt::Key_R, "cmdReport"}}) {
        SCOPED_TRACE(c.form);
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        Settle(form);
        Focus(*form, QString::fromLatin1(c.green));
        if (c.form == std::string("frmProfitAndLossReport"))
            ShareTheProfitWithTheParty(*form);
        else
            Press(Qt::Key_L, Qt::AltModifier); // the saved entry
        Run();
        Focus(*form, QString::fromLatin1(c.green));
        ASSERT_EQ(GreenControls(*form), QStringList(QString::fromLatin1(c.green)));
        Press(c.letter, Qt::AltModifier);
        Run();
        ASSERT_NE(ShownPreview(), nullptr) << boxes->Prompts().join('|').toStdString();
        Press(Qt::Key_Escape);
        Run();
        ASSERT_EQ(ShownPreview(), nullptr);
        EXPECT_EQ(FocusedName(), QString::fromLatin1(c.button));
        const QStringList green = GreenControls(*form);
        EXPECT_TRUE(green.isEmpty() || green == QStringList(FocusedName()))
            << green.join(' ').toStdString();
        form->UnloadWithoutAsking();
        Run();
    }
}

// Every report form of the directory, its "&Reports" pressed by the space bar over a company with
// a bill: when its preview closes on Escape, the focus is back on "&Reports" of that form.
TEST_F(PreviewReturn, EveryReportFormsPreviewGivesTheFocusBackToReports)
{
    SaveASaleBill();
    QStringList faults;
    const QStringList previewed = RunEveryReport([&](const QString& name, ReportPreview&) {
        Press(Qt::Key_Escape);
        Run();
        const QWidget* focus = QApplication::focusWidget();
        if (ShownPreview())
            faults << name + QStringLiteral(": the preview stays open");
        else if (!focus || focus->objectName() != QLatin1String("cmdReport") ||
                 !FindForm(name)->get().isAncestorOf(focus))
            faults << name + QStringLiteral(": the focus is on ") +
                          (focus ? focus->objectName() : QStringLiteral("nothing"));
    });
    EXPECT_GT(previewed.size(), 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << Lines(faults);
}

// "&Export PDF..." over a file that exists: the file dialog takes the name typed, the question
// "... already exists." is answered, and then the preview's window is the active one again with
// the focus on the button pressed, so that the next key reaches it. Answered No, the dialog comes
// again and the file stays as it was.
TEST_F(PreviewReturn, AfterExportingAPdfThePreviewHasTheKeysAgain)
{
    RunLeaf(FindMenuEntry(QStringLiteral("mnuAccountMasterReport"))->leaf);
    Form* report = &FindForm(QStringLiteral("frmMasterReports"))->get();
    Settle(report);
    Focus(*report, QStringLiteral("cmdReport"));
    Press(Qt::Key_R, Qt::AltModifier);
    Run();
    ReportPreview* preview = ShownPreview();
    ASSERT_NE(preview, nullptr) << boxes->Prompts().join('|').toStdString();
    const QString path = Home() + QStringLiteral("/accounts.pdf");
    const QString question =
        QStringLiteral("accounts.pdf already exists.\nDo you want to replace it?");
    const auto fileText = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().left(5) : QByteArray();
    };
    // The user goes to the folder and types the name.
    const auto typeName = [folder = Home()](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).setDirectory(folder);
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("accounts.pdf"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(QDialogButtonBox::Save), nullptr);
        buttons->button(QDialogButtonBox::Save)->click();
    };
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    struct Case
    {
        int answer;
        QByteArray written;
    };
    for (const Case& c : {Case{vbNo, "old"}, Case{vbYes, "%PDF-"}}) {
        SCOPED_TRACE(c.answer);
        Focus(*preview, QStringLiteral("cmdPrint"));
        DialogScript dialogs;
        dialogs.Act(typeName);
        if (c.answer == vbNo)
            dialogs.Act([](QDialog& dialog) {
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            });
        const size_t asked = boxes->Shown().size();
        // The question is a window of its own; as it goes, no window is given the activation.
        boxes->Answer(c.answer, [] {
            QWidget question;
            question.show();
            question.activateWindow();
            ProcessEvents();
        });
        Press(Qt::Key_E, Qt::AltModifier);
        Run();
        ASSERT_EQ(boxes->Shown().size(), asked + 1);
        EXPECT_EQ(boxes->Shown().back().prompt, question);
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Export PDF"));
        EXPECT_EQ(fileText(), c.written);
        EXPECT_EQ(QApplication::activeWindow(), preview->window());
        // The focus is on the button the letter pressed.
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdExportPdf"));
        EXPECT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));
    }
}

// The jobwork taka entry, placed up and over the shortcut pad's rows, prints its register: its
// "&Reports" opens the register, whose own "&Reports" runs; Escape closes the preview. The
// register is on top with the focus on its "&Reports", and the entry form still covers the pad
// (the pad came up over the entry form's title bar).
TEST_F(PreviewReturn, TheShortcutPadStaysUnderAnEntryFormWhoseRegisterPrinted)
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate) "
                       "values (1, 'JT1', ?)"),
        {QDate::currentDate().toString(Qt::ISODate)});
    Form* entry = OpenAsAUserDoes(QStringLiteral("frmLoomsJobworkTakaRecdEntry"));
    ASSERT_NE(entry, nullptr);
    Settle(entry);
    ASSERT_EQ(WindowsOver(entry), QStringList());
    Focus(*entry, QStringLiteral("cmd(6)"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Space);
    Run();
    Focus(*entry, QStringLiteral("cmd(9)"));
    Press(Qt::Key_Space);
    Run();
    Form* reports = &FindForm(QStringLiteral("frmLoomsJobworkTakaRecdEntryReport"))->get();
    Settle(reports);
    Focus(*reports, QStringLiteral("cmdReport"));
    Press(Qt::Key_Space);
    Run();
    ASSERT_NE(ShownPreview(), nullptr);
    Press(Qt::Key_Escape);
    Run();
    ASSERT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdReport"));
    EXPECT_EQ(WindowsOver(reports), QStringList());
    EXPECT_FALSE(WindowsOver(entry).contains(QStringLiteral("Form1")))
        << WindowsOver(entry).join(QLatin1Char(' ')).toStdString();
}

// A child window closing: the focus goes back to the control that opened it while that is still
// there, else to the child window below it with the control it last had focused; the shortcut pad
// gets it only when no other child window is open.
class ChildWindowFocus : public PreviewReturn
{
protected:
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
        const QPointer<Form> closing = &form;
        boxes->Answer(vbYes);
        Press(Qt::Key_X, Qt::AltModifier);
        Run();
        ASSERT_TRUE(Closed(closing));
    }

    // The form is gone or hidden (an unloaded form may be deleted once the events have run).
    static bool Closed(const QPointer<Form>& form) { return !form || !form->isVisible(); }

    static Form* Active()
    {
        QMdiSubWindow* sub = FormHost::MdiArea()->activeSubWindow();
        return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
    }
};

// The sale form, opened from the pad, opens the sale book's register, and the register the upar
// report; the sale form is brought to the front again by its menu, over the other windows. Closing
// it makes the window right below it, the upar report, the active one with the focus where it was
// (the focus went to the pad's "Sales Entry"); closing that by Alt+X gives the focus back to the
// register's box that opened it, so Alt+R presses the register's "&Reports".
TEST_F(ChildWindowFocus, ClosingAnEntryFormGivesTheFocusToTheWindowRightBelow)
{
    Form& sale = SaleFromThePad();
    Form* books =
        OpenWithTheFocusOn(QStringLiteral("frmSalePurchaseBookReport"), QStringLiteral("dtTo"));
    ASSERT_NE(books, nullptr);
    Form* upar =
        OpenWithTheFocusOn(QStringLiteral("frmEmployeeUparReport"), QStringLiteral("dtFrom"));
    ASSERT_NE(upar, nullptr);
    ASSERT_EQ(OpenAsAUserDoes(QStringLiteral("frmSaleEntry")), &sale);
    Run();
    CloseANewBill(sale);
    EXPECT_EQ(Active(), upar);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtFrom"));

    const QPointer<Form> closing = upar;
    Press(Qt::Key_X, Qt::AltModifier);
    Run();
    ASSERT_TRUE(Closed(closing));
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

// A program folder of data only, as `--home DIR` names one: no RPTFILES of its own, so the bill's
// print takes the report file installed beside the program, and the folder is left as it was.
class HomeWithoutReports : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        previous_ = ProgramFolder::InstalledPath();
        ProgramFolder::SetInstalledPath(RuvoProgramDir());
        LogIn();
    }
    void TearDown() override
    {
        ProgramFolder::SetInstalledPath(previous_);
        MainWindowFixture::TearDown();
    }

private:
    QString previous_;
};

TEST_F(HomeWithoutReports, ABillPrintsWithTheReportFilesBesideTheProgram)
{
    ASSERT_FALSE(QFileInfo::exists(HomeFile(QStringLiteral("RPTFILES"))));
    Form* form = OpenSaleOverASavedBill();
    ASSERT_NE(form, nullptr);
    Settle(form);
    Focus(*form, QStringLiteral("cmdGetPartyName"));
    Press(Qt::Key_P, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    ASSERT_NE(ShownPreview(), nullptr);
    Press(Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(QFileInfo::exists(HomeFile(QStringLiteral("RPTFILES"))));
}

} // namespace
