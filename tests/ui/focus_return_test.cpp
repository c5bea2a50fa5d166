// The focus goes back to the control that opened a window when the window closes: a pick list, a
// master opened from a pick list's New, a report preview; and a form opens with a control focused,
// never leaving the keys to the main window's menus or the shortcut pad.
#include "platform/report/ReportHost.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small form of named boxes and buttons, laid out top to bottom.
template <class T> class frmSmall : public FormOf<T>
{
public:
    explicit frmSmall(const char* name, std::initializer_list<const char*> controls)
    {
        this->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Caption"), this));
        for (const char* control : controls) {
            const QString n = QString::fromLatin1(control);
            QWidget* w = n.startsWith(QLatin1String("cmd"))
                             ? static_cast<QWidget*>(new QPushButton(n, this))
                             : new QLineEdit(this);
            w->setObjectName(n);
            layout->addWidget(w);
        }
    }
    QWidget* Control(const char* name)
    {
        return this->template findChild<QWidget*>(QString::fromLatin1(name));
    }
};

// The shortcut pad: a child window of buttons that takes the keys when nothing else does.
class frmPad : public frmSmall<frmPad>
{
public:
    frmPad() : frmSmall("frmPad", {"cmdSale", "cmdLedger"}) {}
};

class frmEntry : public frmSmall<frmEntry>
{
public:
    frmEntry() : frmSmall("frmEntry", {"txtParty", "txtAmount", "cmdPreview"}) {}
};

class frmPick : public frmSmall<frmPick>
{
public:
    frmPick() : frmSmall("frmPick", {"txtSearch", "cmdNew"}) {}
};

class frmMaster : public frmSmall<frmMaster>
{
public:
    frmMaster() : frmSmall("frmMaster", {"txtName", "cmdSave"}) {}
};

class FocusReturnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = new QMdiArea(&mainWindow);
        mainWindow.setCentralWidget(area);
        mainWindow.resize(1024, 768);
        mainWindow.show();
        FormHost::SetMdiArea(area);
        Activate(mainWindow);
        frmPad::Get().Show();
        frmEntry::Get().Show();
        ProcessEvents();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        FormHost::SetMdiArea(nullptr);
        ProcessEvents();
    }
    static void FocusOn(Form& form, const char* name)
    {
        QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
        control->setFocus(Qt::OtherFocusReason);
        ProcessEvents();
    }
    static std::string ActiveForm(QMdiArea* area)
    {
        QMdiSubWindow* sub = area->activeSubWindow();
        return sub && sub->widget() ? sub->widget()->objectName().toStdString() : std::string();
    }

    QMainWindow mainWindow;
    QMdiArea* area = nullptr;
};

TEST_F(FocusReturnTest, AFormOpensWithItsFirstControlFocused)
{
    EXPECT_EQ(FocusedName(), "txtParty");
    frmMaster::Get().Show();
    ProcessEvents();
    EXPECT_EQ(FocusedName(), "txtName");
}

TEST_F(FocusReturnTest, ClosingAPickListGivesTheFocusBackToItsOpener)
{
    FocusOn(frmEntry::Get(), "txtAmount");
    frmPick::Get().Show();
    ProcessEvents();
    EXPECT_EQ(FocusedName(), "txtSearch");
    // Escape, or a pick whose hand-back moves nothing, closes the list.
    frmPick::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_EQ(FocusedName(), "txtAmount");

    // The taka view hides rather than closes: the same.
    frmPick::Get().Show();
    ProcessEvents();
    frmPick::Get().Hide();
    ProcessEvents();
    EXPECT_EQ(FocusedName(), "txtAmount");
}

TEST_F(FocusReturnTest, AHandBackThatMovedTheFocusKeepsIt)
{
    FocusOn(frmEntry::Get(), "txtParty");
    frmPick::Get().Show();
    ProcessEvents();
    frmEntry::Get().Control("cmdPreview")->setFocus(Qt::OtherFocusReason);
    frmPick::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(FocusedName(), "cmdPreview");
}

TEST_F(FocusReturnTest, AMasterOpenedFromAPickListsNewGivesTheFocusToTheListsOpener)
{
    FocusOn(frmEntry::Get(), "txtParty");
    frmPick::Get().Show();
    ProcessEvents();
    FocusOn(frmPick::Get(), "cmdNew");
    frmMaster::Get().Show();
    frmPick::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(FocusedName(), "txtName");

    frmMaster::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_EQ(FocusedName(), "txtParty");
}

TEST_F(FocusReturnTest, AnOpenerDisabledMeanwhileLeavesTheFocusInItsForm)
{
    FocusOn(frmEntry::Get(), "cmdPreview");
    frmMaster::Get().Show();
    ProcessEvents();
    frmEntry::Get().Control("cmdPreview")->setEnabled(false);
    frmMaster::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_EQ(FocusedName(), "txtParty");
}

// A preview shown maximized is hidden and shown again while it is maximized: it stays the active
// window with the keys, its opener is not brought back over it; its Close gives the focus back.
TEST_F(FocusReturnTest, AMaximizedPreviewKeepsTheKeysUntilItsCloseGivesThemBack)
{
    FocusOn(frmEntry::Get(), "cmdPreview");
    auto report = std::make_shared<LaidOutReport>();
    report->pages.emplace_back();
    auto* preview = new ReportPreview(report);
    HostReportPreview(preview, 2);
    ProcessEvents();
    ProcessEvents();
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), preview);
    EXPECT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));

    preview->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_EQ(FocusedName(), "cmdPreview");
}

TEST_F(FocusReturnTest, APreviewClosingGivesBackTheFormAtItsSizeWithTheFocusOnItsButton)
{
    FocusOn(frmEntry::Get(), "cmdPreview");
    QMdiSubWindow* entryWindow = frmEntry::Get().SubWindow();
    const QSize entrySize = entryWindow->size();
    auto report = std::make_shared<LaidOutReport>();
    report->pages.emplace_back();
    auto* preview = new ReportPreview(report);
    HostReportPreview(preview, 2);
    ProcessEvents();
    // The user works in the preview (turns its pages), then closes it.
    QMdiSubWindow* previewWindow = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() == preview)
            previewWindow = sub;
    ASSERT_NE(previewWindow, nullptr);
    area->setActiveSubWindow(previewWindow);
    previewWindow->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    ASSERT_NE(FocusedName(), "cmdPreview");

    previewWindow->close();
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_FALSE(entryWindow->isMaximized());
    EXPECT_EQ(entryWindow->size(), entrySize);
    EXPECT_EQ(FocusedName(), "cmdPreview");
}

// Over a maximised form, a preview run at its size opens maximised in the form's place, and a form
// opened over the maximised preview (a voucher from the ledger) does the same; each closed hands
// the maximised state back to the window it opened over, the focus back to its opener.
TEST_F(FocusReturnTest, WindowsOpenedOverAMaximisedOneOpenMaximisedAndHandItBack)
{
    FocusOn(frmEntry::Get(), "cmdPreview");
    QMdiSubWindow* entryWindow = frmEntry::Get().SubWindow();
    const QRect entryNormal = entryWindow->geometry();
    Press(Qt::Key_F10, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_TRUE(entryWindow->isMaximized());

    auto report = std::make_shared<LaidOutReport>();
    report->pages.emplace_back();
    auto* preview = new ReportPreview(report);
    HostReportPreview(preview, 0);
    ProcessEvents();
    auto* previewWindow = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
    ASSERT_NE(previewWindow, nullptr);
    EXPECT_EQ(area->activeSubWindow(), previewWindow);
    EXPECT_TRUE(previewWindow->isMaximized());
    EXPECT_FALSE(entryWindow->isMaximized());
    EXPECT_EQ(entryWindow->geometry(), entryNormal);

    previewWindow->setFocus(Qt::OtherFocusReason);
    frmMaster::Get().Show();
    ProcessEvents();
    QMdiSubWindow* masterWindow = frmMaster::Get().SubWindow();
    EXPECT_EQ(ActiveForm(area), "frmMaster");
    EXPECT_EQ(FocusedName(), "txtName");
    EXPECT_TRUE(masterWindow->isMaximized());
    EXPECT_FALSE(previewWindow->isMaximized());

    frmMaster::Get().Unload();
    ProcessEvents();
    EXPECT_EQ(area->activeSubWindow(), previewWindow);
    EXPECT_TRUE(previewWindow->isMaximized());

    previewWindow->close();
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(ActiveForm(area), "frmEntry");
    EXPECT_TRUE(entryWindow->isMaximized());
    EXPECT_EQ(FocusedName(), "cmdPreview");
}

} // namespace
