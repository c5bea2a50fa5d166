// The masters that name themselves inside the window: opened as a user opens them at 1024 x 768,
// the title stands above the boxes, whole, and the form still shows every control whole.
#include "MainWindowFixture.h"
#include "ScreenCheck.h"

#include "platform/ui/Form.h"
#include "support/FormDriver.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using MasterTitles = MainWindowFixture;

TEST_F(MasterTitles, TheTitleStandsAboveTheBoxesAndShowsWhole)
{
    LogIn();
    struct Case
    {
        const char* form;
        const char* title;
    };
    for (const Case& c :
         {Case{"frmLoomsLoomsMaster", "Looms Master"}, Case{"frmLoomsShadeMaster", "Shade Master"},
          Case{"frmItemGroupMaster", "Item Group Master"}}) {
        SCOPED_TRACE(c.form);
        Form* form = OpenAndSettle(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        auto* title = form->findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromLatin1(c.title));
        EXPECT_TRUE(title->isVisible());
        const int top = title->mapTo(form, QPoint(0, 0)).y();
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (control == title || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            EXPECT_GT(control->mapTo(form, QPoint(0, 0)).y(), top)
                << control->objectName().toStdString() << " stands above the title";
        }
        const QStringList faults = FaultsOnScreen(*form);
        EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
