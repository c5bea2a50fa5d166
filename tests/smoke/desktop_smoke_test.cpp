// The program on a desktop as a user has it: a virtual X display with a window manager, the
// keyboard driven by X events, and screenshots of what the user sees saved into the build folder
// (screenshots/): the company list, the main window with a master open, and a pick list open.
#include "support/ProgramFolderFixture.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kScreenshots = RuvoBuildDir() + QStringLiteral("/screenshots");

// A virtual display with a window manager, gone with the object.
class Desktop
{
public:
    ~Desktop()
    {
        for (QProcess* p : {&program_, &windowManager_, &server_}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    // Starts the X server on a free display and the window manager on it; "" when both run, else
    // why not.
    QString Start()
    {
        // The server picks a free display and writes its number to standard output.
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1024x768x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000))
            return QStringLiteral("Xvfb did not start");
        for (int i = 0; i < 100 && !server_.canReadLine(); ++i)
            server_.waitForReadyRead(100);
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb found no free display");
        display_ = QLatin1Char(':') + number;
        windowManager_.setProcessEnvironment(Environment());
        windowManager_.start(QStringLiteral("openbox"), {});
        if (!windowManager_.waitForStarted(5000))
            return QStringLiteral("the window manager did not start");
        QTest::qWait(1000);
        return {};
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Runs an X tool on the display; its standard output.
    QString Run(const QString& tool, const QStringList& args, int timeoutMs = 10000) const
    {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(tool, args);
        if (!p.waitForFinished(timeoutMs))
            p.kill();
        p.waitForFinished();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // Keys as a user types them, with a pause for the program to answer.
    void Type(const QString& text) const
    {
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        QTest::qWait(300);
    }
    void Key(const QString& keys) const
    {
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), keys});
        QTest::qWait(700);
    }

    // The whole screen into a PNG file; true when the file was written.
    bool Screenshot(const QString& name) const
    {
        const QString path = kScreenshots + QLatin1Char('/') + name;
        QFile::remove(path);
        Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
        return QFileInfo(path).size() > 0;
    }

    QProcess& Program() { return program_; }

private:
    QProcess server_, windowManager_, program_;
    QString display_;
};

class DesktopSmoke : public ProgramFolderFixture
{
};

TEST_F(DesktopSmoke, AUserOpensACompanyAMasterAndAPickList)
{
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool
                         << " is not installed (scripts/setup installs the virtual display, "
                            "its window manager and the X tools): no desktop to try on";
    }
    QDir().mkpath(kScreenshots);
    Desktop desktop;
    const QString why = desktop.Start();
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    QProcess& program = desktop.Program();
    program.setProcessEnvironment(desktop.Environment());
    program.start(RuvoProgramDir() + QStringLiteral("/ruvo"), {QStringLiteral("--home"), Home()});
    ASSERT_TRUE(program.waitForStarted(5000));
    // The splash, then start-up shows the main window with the company list in it.
    desktop.Run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"),
                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QStringLiteral("^Ruvo$")},
                20000);
    QTest::qWait(3000);
    ASSERT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(desktop.Screenshot(QStringLiteral("company-list.png")));

    // A new company: name, folder, Save, the Administrator password twice; then the login.
    desktop.Type(QStringLiteral("SHREE WEAVERS"));
    desktop.Key(QStringLiteral("Tab"));
    desktop.Type(QStringLiteral("SHREE"));
    desktop.Key(QStringLiteral("alt+s"));
    desktop.Type(QStringLiteral("adm"));
    desktop.Key(QStringLiteral("Tab"));
    desktop.Type(QStringLiteral("adm"));
    desktop.Key(QStringLiteral("Return"));
    desktop.Type(QStringLiteral("adm"));
    desktop.Key(QStringLiteral("Return")); // to the "&Enter" button
    desktop.Key(QStringLiteral("Return")); // which Enter presses
    ASSERT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("/SHREE/DATA.Ruvo")));

    // Masters > Account Master, then New with Enter, a name, and Enter on to the group look-up.
    desktop.Key(QStringLiteral("alt+m"));
    desktop.Key(QStringLiteral("Return"));
    EXPECT_TRUE(desktop.Screenshot(QStringLiteral("main-window-master.png")));
    desktop.Key(QStringLiteral("Return"));
    desktop.Type(QStringLiteral("NEW PARTY"));
    desktop.Key(QStringLiteral("Return"));
    desktop.Key(QStringLiteral("Return"));
    ASSERT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(desktop.Screenshot(QStringLiteral("pick-list.png")));
    program.kill();
}

} // namespace
