// The editing-entry dialog as a user reaches it from the menus and walks it by Enter: from the
// From date to the To date, and from there to what comes next in each of its three uses.
#include "MainWindowFixture.h"

#include "platform/ui/Form.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"

#include <gtest/gtest.h>

namespace {

using OnLineDialogKeys = MainWindowFixture;

TEST_F(OnLineDialogKeys, EnterMovesFromTheFromDateToTheToDateAndOn)
{
    LogIn();
    struct Case
    {
        const char* menu;
        const char* first; // the date Enter starts on
        QStringList then;  // the controls each further Enter reaches
    };
    const Case cases[] = {
        {"mnuOnLineLedger", "dtFrom", {"dtTo", "cmdSelectParty"}},
        {"mnuAnalysisArray(1100)", "dtFrom", {"dtTo", "cmdSelectParty"}},
        // The trial balance is as on one date, with no party to pick.
        {"mnuOnLineTrialBalance", "dtTo", {"cmdOnline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        mdimain::Get().ChooseMenu(QString::fromLatin1(c.menu));
        ProcessEvents();
        const FormHooks* hooks = FindForm(QStringLiteral("frmOnLineEdit"));
        ASSERT_TRUE(hooks && hooks->isLoaded());
        Form& dialog = hooks->get();
        Settle(&dialog);
        Focus(dialog, QString::fromLatin1(c.first));
        for (const QString& next : c.then) {
            Press(Qt::Key_Return);
            EXPECT_EQ(FocusedName(), next);
        }
        EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join(u'|').toStdString();
        Click(dialog, QStringLiteral("cmdExit"));
        ProcessEvents();
    }
}

} // namespace
