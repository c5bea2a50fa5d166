// What a user finds when a preview opened from a form closes: the form on top again with its
// title bar in sight, and the focus on the button that opened the preview.
#include "MainWindowFixture.h"

#include "platform/report/ReportPreview.h"
#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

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

} // namespace
