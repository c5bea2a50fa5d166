// A test program started again by one of its tests as a program of its own: another PC at work on
// the same files, or a run to be killed part-way. In place of its tests the child runs one routine
// that a test file registers under a name (ChildRoutine), and ends with the routine's result. The
// routine may stop at a point of its run and wait there (PauseAt) until the test lets it go on or
// kills it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The child's side: a routine of the test program, run with the arguments the test gave.
class ChildRoutine
{
public:
    using Main = std::function<int(const QStringList& args)>;
    ChildRoutine(const char* name, Main main);
};

// In main(): when this program was started as a child, runs its routine and gives its result.
std::optional<int> RunChildRoutine(const QStringList& programArguments);

// The child says it is at `point` and waits for the test to let it go on; when the test has gone
// (its input closes) the child ends at once.
void PauseAt(const QString& point);

// The test's side: the child program, killed with -9 when it is still running at the end.
class ChildProgram
{
public:
    ChildProgram(const QString& routine, const QStringList& args);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Waits until the child says it is at `point`; false when it ended first or took a minute.
    bool WaitUntilAt(const QString& point);
    // Lets it go on from where it waits.
    void Go();
    // Waits for its end; true when it ended by itself with result 0.
    bool Finished();
    // Ends it at once, as kill -9 does, and waits until it is gone.
    void Kill();
    // Everything it has said so far.
    QString Said() const { return said_; }

private:
    QProcess process_;
    QString said_;
};
