// The benchmark program's start: a QApplication without a display (the widget and page
// benchmarks need one), the program folder the generated companies live in, then the benchmarks
// --benchmark_filter picks. Each file's company is generated on first use, before the timed loop
// of the benchmark that asks for it, so generation is never timed.
#include "support/BenchCompany.h"

#include "shell/globals/Connections.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!SetUpBenchProgramFolder())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The open companies are closed while the application still stands.
    CompanyConnection.reset();
    CompanyListConnection.reset();
    return 0;
}
