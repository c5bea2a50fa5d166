#include "shell/mainwindow/ExternalLeaves.h"

#include "platform/report/ReportControl.h"
#include "platform/system/DesktopPrograms.h"
#include "platform/system/ExternalProgram.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/ReportRunSequence.h"

void RunGraphReport(const QString& reportFile)
{
    // The run every report makes: title, connect string, file; the control cleared afterwards.
    mdimain& main = mdimain::Get();
    ReportRunRequest request;
    request.title = main.PanelText(4);
    request.connect = ReportConnect;
    request.reportFile = ProgramFolder::Path() + reportFile;
    ReportRunSequence::Run(main.CrystalReport1(), request);
}

void StartProgramOfProgramFolder(const QString& program)
{
    // A Windows program of the program folder runs as the desktop's own program that stands in
    // for it; without one, the missing program is named as before.
    const QString standIn = DesktopStandIn(program.section(QLatin1Char('\\'), -1));
    ProgramCall call;
    call.program = standIn.isEmpty() ? SystemPath(ProgramFolder::Path() + program) : standIn;
    call.windowStyle = vbNormalFocus;
    RunProgram(call);
}
