// Entry point of every test program: forms need a QApplication, and tests run without a display.
// A test may start its program again as a child that runs one routine (ChildProgram.h).
#include "support/BoxScript.h"
#include "support/ChildProgram.h"

#include "platform/db/DbCounters.h"
#include "platform/ui/Application.h"
#include "shell/globals/Results.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// With RUVO_DB_COUNTS naming a file, each test program adds to it one line of what the data layer
// did over its run (see DbCounters.h): compiled, reused, errors, record sets opened, and of the
// first three what the openings took. A whole suite run then sums the lines.
void AppendDbCounts()
{
    const QString file = qEnvironmentVariable("RUVO_DB_COUNTS");
    if (file.isEmpty())
        return;
    const DbCounts counts = DbCounters::Now();
    QFile out(file);
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    out.write(QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                  .arg(counts.Compiled)
                  .arg(counts.Reused)
                  .arg(counts.Errors)
                  .arg(counts.Opens)
                  .arg(counts.OpenCompiled)
                  .arg(counts.OpenReused)
                  .arg(counts.OpenErrors)
                  .toUtf8());
}

// Each test starts with the multiple-selection results as the program starts with them: a test
// that sets a few picks by hand (a shorter list of names) leaves no shorter list to the next test
// of the same program.
class FreshSelections : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (std::vector<QString>* names : {&SelectedNames, &SelectedNames2})
            names->assign(SelectedNamesSize, QString());
        SelectedCount = SelectedCount2 = 0;
        SelectionMode.clear();
        SelectionMode2.clear();
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv); // the program's own event delivery, with its error catch
    QStandardPaths::setTestModeEnabled(true); // settings files stay out of the user's folders
    // Started again by one of its tests as a program of its own.
    if (const std::optional<int> result = RunChildRoutine(QCoreApplication::arguments()))
        return *result;
    ::testing::InitGoogleTest(&argc, argv);
    InstallStrictScreens();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSelections);
    const int result = RUN_ALL_TESTS();
    AppendDbCounts();
    return result;
}
