// "&Change Companys" chosen by its keys: while the company list waits, the status bar names no
// company and no year, as none is open; the company entered again names them.
#include "MainWindowFixture.h"

#include "shell/company/frmCompanyMaster.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanySession.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ChangeCompanyByKeys = MainWindowFixture;

TEST_F(ChangeCompanyByKeys, TheStatusBarNamesNoCompanyWhileTheListWaits)
{
    LogIn(QDate(2024, 4, 1));
    mdimain& main = mdimain::Get();
    ASSERT_EQ(main.PanelText(4), QStringLiteral("SHREE WEAVERS"));
    const QString year = main.PanelText(5);
    ASSERT_FALSE(year.isEmpty());

    // The shortcut pad's first button has the focus, as after every login.
    Focus(Form1::Get(), QStringLiteral("Command2"));
    Press(Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->title(), QStringLiteral("&Companys"));
    boxes->Answer(vbYes); // "Current Company Will Close..."
    QTest::keyClick(menu, Qt::Key_C);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    ASSERT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Current Company Will Close...")});
    ASSERT_TRUE(frmCompanyMaster::IsLoaded());
    EXPECT_EQ(main.PanelText(4), QString());
    EXPECT_EQ(main.PanelText(5), QString());

    ASSERT_TRUE(LoginByForm(QStringLiteral("adm")));
    EXPECT_EQ(main.PanelText(4), QStringLiteral("SHREE WEAVERS"));
    EXPECT_EQ(main.PanelText(5), year);
}

} // namespace
