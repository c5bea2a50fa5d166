#include "shell/mainwindow/ExternalLeaves.h"

#include "platform/report/ReportControl.h"
#include "platform/system/ExternalProgram.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/globals.h"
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
    ProgramCall call;
    call.program = SystemPath(ProgramFolder::Path() + program);
    call.windowStyle = vbNormalFocus;
    RunProgram(call);
}
