// Start-up to the company list, without the splash's fixed wait: the program files checked, the
// company list opened, the main window and the company list form shown and painted. Beside it the
// bare Qt run of a like screen: a main window with a menu bar and a workspace, and one form of a
// dozen boxes in it.
#include "platform/ui/FormHost.h"
#include "shell/company/modStartUp.h"
#include "shell/data/ProgramFiles.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BenchCompany.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace startup_bench {

bool ProgramFolderReady()
{
    static const bool ready = SetUpBenchProgramFolder();
    return ready;
}

// The program files of a second start: all there and current.
void BM_CheckProgramFiles(benchmark::State& state)
{
    if (!ProgramFolderReady())
        return state.SkipWithError("no program folder");
    for (auto _ : state)
        EnsureProgramFiles();
}
BENCHMARK(BM_CheckProgramFiles)->Unit(benchmark::kMillisecond);

void BM_StartUpToCompanyList(benchmark::State& state)
{
    if (!ProgramFolderReady())
        return state.SkipWithError("no program folder");
    for (auto _ : state) {
        EnsureProgramFiles();
        StartUp();
        QApplication::processEvents();
        mdimain::Get().repaint();
        state.PauseTiming();
        FormHost::DestroyAll();
        mdimain::Unload();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToCompanyList)->Unit(benchmark::kMillisecond);

void BM_BareQtWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        for (const char* name : {"&Company", "&Masters", "&Transactions", "&Reports", "&Utilities",
                                 "&Window", "&Help"}) {
            QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(name));
            for (int i = 0; i < 12; ++i)
                menu->addAction(QStringLiteral("Item %1").arg(i));
        }
        auto* area = new QMdiArea(window.get());
        window->setCentralWidget(area);
        auto* form = new QWidget;
        for (int i = 0; i < 12; ++i)
            (new QLineEdit(form))->setGeometry(10, 10 + 25 * i, 200, 22);
        area->addSubWindow(form)->show();
        window->resize(1024, 700);
        window->show();
        QApplication::processEvents();
        window->repaint();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

} // namespace startup_bench
