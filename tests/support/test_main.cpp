// Entry point of every test program: forms need a QApplication, and tests run without a display.
#include "support/BoxScript.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv); // the program's own event delivery, with its error catch
    QStandardPaths::setTestModeEnabled(true); // settings files stay out of the user's folders
    ::testing::InitGoogleTest(&argc, argv);
    InstallStrictScreens();
    return RUN_ALL_TESTS();
}
