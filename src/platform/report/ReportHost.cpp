#include "platform/report/ReportHost.h"

#include "platform/report/DbReportSource.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/ChildWindowKeys.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

ReportPreviewHost& PreviewHost()
{
    static ReportPreviewHost host = [](ReportPreview* preview, int windowState) {
        preview->setAttribute(Qt::WA_DeleteOnClose);
        QWidget* window = preview;
        if (QMdiArea* area = FormHost::MdiArea()) {
            QMdiSubWindow* sub = area->addSubWindow(preview);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowTitle(preview->windowTitle());
            window = sub;
        }
        // Closing the preview gives the focus back to the button that ran the report.
        ReturnFocusOnClose(window);
        // Opened over a maximised window, it opens maximised in its place.
        auto* opening = qobject_cast<QMdiSubWindow*>(window);
        if ((opening && TakeOverMaximised(*opening)) || windowState == 2)
            window->showMaximized();
        else
            window->show();
        // A page wider or longer than the main window scrolls inside the preview; the preview's
        // window itself stays within the main window, its buttons and title in sight.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window); sub && !sub->isMaximized()) {
            const QSize area = sub->mdiArea()->viewport()->size();
            sub->resize(sub->size().boundedTo(area));
            sub->move(std::max(0, std::min(sub->x(), area.width() - sub->width())),
                      std::max(0, std::min(sub->y(), area.height() - sub->height())));
        }
        // The preview takes the keys (its pages are turned from the keyboard).
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
            sub->mdiArea()->setActiveSubWindow(sub);
    };
    return host;
}

ReportSourceReader& SourceReader()
{
    static ReportSourceReader reader = [](const QString& connect, const ReportDefinition& d,
                                          const ReportFormulaValues& f, const QString& selection,
                                          const QStringList& sortFields) {
        return ReadDbReportSourcePacked(connect, d, f, selection, &sortFields);
    };
    return reader;
}

} // namespace

void ShowReportError(const QString& text)
{
    MsgBox(text, vbCritical, QStringLiteral("Report"));
}

void HostReportPreview(ReportPreview* preview, int windowState)
{
    PreviewHost()(preview, windowState);
}

ReportPreviewHost SetReportPreviewHost(ReportPreviewHost host)
{
    return std::exchange(PreviewHost(), std::move(host));
}

void RaiseReportPreview(ReportPreview* preview, int windowState)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
    QWidget* window = sub ? static_cast<QWidget*>(sub) : preview;
    if (!window->isVisible())
        return;
    // A run started from inside the preview keeps the opener noted when it was first shown.
    NoteFocusOpener(window);
    if (window->isMinimized())
        windowState == 2 ? window->showMaximized() : window->showNormal();
    if (sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        window->raise();
        window->activateWindow();
    }
}

RecordTable ReadReportSource(const QString& connect, const ReportDefinition& definition,
                             const ReportFormulaValues& formulas, const QString& selection,
                             const QStringList& sortFields)
{
    return SourceReader()(connect, definition, formulas, selection, sortFields);
}

ReportSourceReader SetReportSourceReader(ReportSourceReader reader)
{
    return std::exchange(SourceReader(), std::move(reader));
}

ReportSourceReader SetReportSourceReader(PlainReportSourceReader reader)
{
    return SetReportSourceReader(
        [reader = std::move(reader)](const QString& connect, const ReportDefinition& d,
                                     const ReportFormulaValues& f, const QString&,
                                     const QStringList&) { return reader(connect, d, f); });
}
