/*
 * Runs a second copy of the test program and keeps it in step with the test over its standard
 * streams. The child prints a line on reaching a point and blocks until it reads "go"; the parent
 * collects that output in said_ and searches it. Routines register themselves by name from
 * constructors, and main() must call RunChildRoutine to find the one asked for.
 */
#include "support/ChildProgram.h"

#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

const QString kChildOption = QStringLiteral("--ruvo-child");

QMap<QString, ChildRoutine::Main>& Routines()
{
    // Made on first use, because ChildRoutine objects at file scope may be built before this
    // file's own statics.
    static QMap<QString, ChildRoutine::Main> routines;
    return routines;
}

QString AtLine(const QString& point)
{
    // The line end is part of the match, so waiting for "save1" is not satisfied by "save10".
    return QStringLiteral("CHILD at ") + point + QLatin1Char('\n');
}

} // namespace

ChildRoutine::ChildRoutine(const char* name, Main main)
{
    Routines().insert(QString::fromLatin1(name), std::move(main));
}

std::optional<int> RunChildRoutine(const QStringList& programArguments)
{
    // Arguments are the program, the option, the routine's name, then the routine's own from index
    // 3. Anything else is a normal test run and gives no value.
    if (programArguments.size() < 3 || programArguments[1] != kChildOption)
        return std::nullopt;
    const auto routine = Routines().constFind(programArguments[2]);
    if (routine == Routines().constEnd()) {
        std::cerr << "no child routine " << programArguments[2].toStdString() << std::endl;
        return 2;
    }
    return (*routine)(programArguments.mid(3));
}

void PauseAt(const QString& point)
{
    // Without the flush the line could sit in the child's buffer while both sides wait for each
    // other.
    std::cout << AtLine(point).toStdString() << std::flush;
    std::string line;
    // Ends without destructors or exit handlers, so an abandoned child does no further work on the
    // shared files.
    if (!std::getline(std::cin, line) || line != "go")
        _exit(3);
}

ChildProgram::ChildProgram(const QString& routine, const QStringList& args)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationFilePath(),
                   QStringList{kChildOption, routine} + args);
}

ChildProgram::~ChildProgram()
{
    if (process_.state() != QProcess::NotRunning)
        Kill();
}

bool ChildProgram::WaitUntilAt(const QString& point)
{
    const QString line = AtLine(point);
    for (;;) {
        // The whole output so far is searched, so a point already passed counts at once. Points to
        // be waited for separately need different names.
        said_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
        if (said_.contains(line))
            return true;
        if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(60000)) {
            // The child may have printed the line just before it ended, so what is left in the
            // pipe is read before giving up.
            said_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
            return said_.contains(line);
        }
    }
}

void ChildProgram::Go()
{
    process_.write("go\n");
    process_.waitForBytesWritten(10000);
}

bool ChildProgram::Finished()
{
    // A child still paused now reads end of input and exits with 3, so the result is false instead
    // of a long wait.
    process_.closeWriteChannel();
    process_.waitForFinished(60000);
    said_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
    return process_.state() == QProcess::NotRunning &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void ChildProgram::Kill()
{
    process_.kill(); // SIGKILL
    process_.waitForFinished(60000);
    said_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
}
