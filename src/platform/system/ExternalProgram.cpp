/*
 * Checks that a program's file exists, then hands the call to the installed runner or, without
 * one, to QProcess. Paths are converted before the check, so a runner gets the converted ones and
 * is never called for a missing file. The runner is one static shared by the whole process.
 */
#include "platform/system/ExternalProgram.h"

#include "platform/system/SystemPath.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>
#include <QProcess>

namespace {

ProgramRunner& Runner()
{
    static ProgramRunner runner;
    return runner;
}

ProgramResult Start(const ProgramCall& call)
{
    ProgramResult result;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(WindowStyleVariable), QString::number(call.windowStyle));
    // Detached, the program outlives this QProcess, whose destructor would kill a child begun with
    // start(). finished stays false and exitCode -1.
    if (call.waitMilliseconds <= 0) {
        QProcess process;
        process.setProgram(call.program);
        process.setArguments(call.arguments);
        process.setWorkingDirectory(call.workingFolder);
        process.setProcessEnvironment(environment);
        result.started = process.startDetached();
        return result;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(call.workingFolder);
    process.start(call.program, call.arguments);
    // This wait is separate from waitMilliseconds, which bounds only the run after the start.
    result.started = process.waitForStarted();
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(call.waitMilliseconds);
    if (result.finished) {
        // A crash gives -1, as does running past the wait; finished tells them apart.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    } else {
        // Past the bound the caller gives up on it; a hung helper must not outlive the wait.
        process.kill();
        process.waitForFinished(1000);
    }
    return result;
}

} // namespace

ProgramRunner SetProgramRunner(ProgramRunner runner)
{
    // After the swap the parameter holds the previous runner, ready to be put back.
    std::swap(Runner(), runner);
    return runner;
}

ProgramResult RunProgram(const ProgramCall& asGiven, const QString& missingMessage)
{
    // The system names programs and folders the Windows way; they are matched on disk here.
    ProgramCall call = asGiven;
    call.program = SystemPath(asGiven.program);
    if (!call.workingFolder.isEmpty())
        call.workingFolder = SystemPath(asGiven.workingFolder);
    const QFileInfo file(call.program);
    if (!file.exists() || file.isDir()) {
        MsgBox(missingMessage.isEmpty()
                   ? QStringLiteral("(%1) which is required is not present.").arg(file.fileName())
                   : missingMessage,
               vbExclamation);
        return {};
    }
    if (Runner())
        return Runner()(call);
    return Start(call);
}
