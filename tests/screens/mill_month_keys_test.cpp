// The mill's month as a user walks it by keys in the 1024 x 768 main window: the payroll side
// (upar and its list for editing) and the windows it opens.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "weaving/reports/frmOnLine.h"

#include <QApplication>

#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

class MillMonthByKeys : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
    }
};

// "&Editing Entry" of the upar report lists the vouchers in a window as large as the main
// window's inner area less its margins, not in a corner too small to show a column whole.
TEST_F(MillMonthByKeys, TheUparListForEditingFillsTheMainWindow)
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'Weaver')"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, "
                       "OpUpar) values (1, 'RAMESH', 1, 1000)"));
    for (int srNo = 1; srNo <= 2; ++srNo)
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, "
                           "PaidAmt, RecdAmt, Remarks) values (?, ?, 1, 500, 0, '')"),
            {srNo, QDate::currentDate().toString(Qt::ISODate)});
    Form* report = OpenAsAUserDoes(QStringLiteral("frmEmployeeUparReport"));
    ASSERT_NE(report, nullptr);
    Settle(report);
    Focus(*report, QStringLiteral("cmdOnline"));
    Press(Qt::Key_Space);
    ASSERT_TRUE(frmOnLine::IsLoaded());
    frmOnLine& list = frmOnLine::Get();
    Settle(&list);
    ASSERT_EQ(list.MSHFlexGrid1->Rows(), 3);
    const QMdiSubWindow* window = list.SubWindow();
    ASSERT_NE(window, nullptr);
    const QSize area = window->mdiArea()->viewport()->size();
    EXPECT_TRUE(QRect(QPoint(), area).contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x"
        << window->height();
    EXPECT_GE(window->width(), area.width() - 40);
    EXPECT_GE(window->height(), area.height() - 60);
}

// Tab leaves a date box for the next control, as Shift+Tab does for the one before (the picker
// stepped through its day, month and year first, three presses a box); coming back, the day
// takes the digits typed.
TEST_F(MillMonthByKeys, TabMovesFromOneDateBoxToTheNext)
{
    Form* report = OpenAsAUserDoes(QStringLiteral("frmEmployeeUparReport"));
    ASSERT_NE(report, nullptr);
    Settle(report);
    Focus(*report, QStringLiteral("dtFrom"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtTo"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedName(), QStringLiteral("dtFrom"));
    TypeKeys(QStringLiteral("05"));
    EXPECT_EQ(Control<DTPicker>(*report, QStringLiteral("dtFrom")).date().day(), 5);
}

// "Summary Report?" answered, the window manager hands the main window its activation back only
// after the preview has opened, as it does on a screen: closing the preview still puts the focus
// on the report form's "&Reports", not on the shortcut pad.
TEST_F(MillMonthByKeys, ThePreviewAfterAQuestionGivesTheFocusBackToReports)
{
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'Weaver')"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, "
                       "SalaryPerDay, OpUpar) values (1, 'RAMESH', 1, 400, 0)"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, ?)"),
        {QDate::currentDate().toString(Qt::ISODate)});
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) "
                       "values (1, 1, 1, 400, 400)"));
    Form* report = OpenAsAUserDoes(QStringLiteral("frmAttendanceSalaryReport"));
    ASSERT_NE(report, nullptr);
    Settle(report);
    Focus(*report, QStringLiteral("cmdReport"));
    boxes->Answer(vbYes, [] { QApplication::setActiveWindow(nullptr); });
    Press(Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    ASSERT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Summary Report?")});
    ASSERT_NE(ShownPreview(), nullptr);
    QApplication::setActiveWindow(&mdimain::Get());
    ProcessEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Press(Qt::Key_Escape);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdReport"));
}

} // namespace

// An item saved by Alt+S without its name, then without its group: each refusal puts the focus
// where the user corrects it, the name box or the group's "..." (the group box itself is filled
// only from the list), not on Save.
TEST_F(MillMonthByKeys, AnItemsRefusedSaveGivesTheFocusToWhatIsMissing)
{
    Form* form = OpenAsAUserDoes(QStringLiteral("frmItemMaster"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    const struct
    {
        QString name;
        QString prompt;
        QString focus;
    } cases[] = {
        {QString(), QStringLiteral("Name Not Entered..."), QStringLiteral("txtName")},
        {QStringLiteral("GREY 60"), QStringLiteral("Group Not Entered..."),
         QStringLiteral("cmdGroup")},
    };
    for (const auto& c : cases) {
        Focus(*form, QStringLiteral("txtName"));
        TypeKeys(c.name);
        Press(Qt::Key_S, Qt::AltModifier);
        ProcessEvents();
        ASSERT_FALSE(boxes->Prompts().isEmpty());
        EXPECT_TRUE(boxes->Prompts().last().startsWith(c.prompt))
            << boxes->Prompts().last().toStdString();
        EXPECT_EQ(FocusedName(), c.focus) << c.prompt.toStdString();
    }
    boxes->Answer(vbYes);
    form->close();
    ProcessEvents();
}

// "Company Setting" with a company picked from its list: the window opens on its second page with
// the focus on that page's first box, where the keys start (no control had it, none showed green).
TEST_F(MillMonthByKeys, CompanySettingOpensWithTheFocusInItsPage)
{
    Form* opened = OpenCompanySetting();
    ASSERT_NE(opened, nullptr);
    Form& form = *opened;
    auto& tabs = Control<QTabWidget>(form, QStringLiteral("SSTab1"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(tabs.currentWidget()->isAncestorOf(focus)) << FocusedName().toStdString();
    EXPECT_EQ(FocusedName(), QStringLiteral("txtPurQtyUnit"));
}
