// Every form of the form directory, opened as a user opens it, keeps every event handler it and
// its kits were given: a form hooking a control that the line grid, the record buttons or the
// focus highlight also hook adds its handler to theirs and replaces none.
#include "MainWindowFixture.h"
#include "platform/ui/Form.h"
#include "support/FormDriver.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using HandlerWalk = MainWindowFixture;

TEST_F(HandlerWalk, EveryFormKeepsEveryHandlerGiven)
{
    LogIn();
    QStringList walked;
    for (const QString& name : FormsToWalk()) {
        SCOPED_TRACE(name.toStdString());
        Form* form = OpenAsAUserDoes(name);
        ASSERT_NE(form, nullptr);
        ProcessEvents();
        const QStringList lost = form->Events().LostHandlers();
        EXPECT_TRUE(lost.isEmpty()) << lost.join(QLatin1Char('\n')).toStdString();
        if (std::getenv("RUVO_LIST_SHARED_EVENTS"))
            for (const QString& shared : form->Events().SharedEvents())
                printf("%s %s\n", qPrintable(name), qPrintable(shared));
        walked << name;
        if (name != QLatin1String("Form1")) // the shortcut pad stays while the company is open
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("frmLoomsTakaReturnEntry")));
}

} // namespace
