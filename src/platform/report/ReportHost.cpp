#include "platform/report/ReportHost.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportPreview.h"

#include <QMessageBox>

namespace {

ReportErrorSink& ErrorSink()
{
    static ReportErrorSink sink = [](const QString& text) {
        QMessageBox::critical(nullptr, QStringLiteral("Report"), text);
    };
    return sink;
}

ReportPreviewHost& PreviewHost()
{
    static ReportPreviewHost host = [](ReportPreview* preview, int windowState) {
        preview->setAttribute(Qt::WA_DeleteOnClose);
        if (windowState == 2)
            preview->showMaximized();
        else
            preview->show();
    };
    return host;
}

ReportSourceReader& SourceReader()
{
    static ReportSourceReader reader;
    return reader;
}

} // namespace

void ShowReportError(const QString& text)
{
    ErrorSink()(text);
}

ReportErrorSink SetReportErrorSink(ReportErrorSink sink)
{
    return std::exchange(ErrorSink(), std::move(sink));
}

void HostReportPreview(ReportPreview* preview, int windowState)
{
    PreviewHost()(preview, windowState);
}

ReportPreviewHost SetReportPreviewHost(ReportPreviewHost host)
{
    return std::exchange(PreviewHost(), std::move(host));
}

RecordTable ReadReportSource(const QString& connect, const ReportDefinition& definition,
                             const ReportFormulaValues& formulas)
{
    if (!SourceReader()) {
        throw ReportError(QStringLiteral("Report file %1: no data access is set up to read %2.")
                              .arg(definition.fileName, definition.source));
    }
    return SourceReader()(connect, definition, formulas);
}

ReportSourceReader SetReportSourceReader(ReportSourceReader reader)
{
    return std::exchange(SourceReader(), std::move(reader));
}
