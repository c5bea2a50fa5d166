#include "shell/mainwindow/ExternalLeaves.h"

#include "platform/report/ReportControl.h"
#include "platform/system/DesktopPrograms.h"
#include "platform/system/ExternalProgram.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/globals.h"
#include "shell/mainwindow/mdimain.h"

void RunGraphReport(const QString& reportFile)
{
    mdimain& main = mdimain::Get();
    ReportControl& report = main.CrystalReport1();
    report.Formulas(0) = QStringLiteral("Title='") + main.PanelText(4) + QLatin1Char('\'');
    report.SelectionFormula = QStringLiteral("{@Title}={@Title}");
    report.Connect = ReportConnect;
    report.ReportFileName = ProgramFolder::Path() + reportFile;
    report.WindowState = 2;
    report.SetAction(1);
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
