#include "platform/report/ReportControl.h"

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportHost.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/SystemPath.h"

#include <QApplication>

namespace {
QString& Slot(QStringList& list, int index)
{
    if (index < 0)
        index = 0;
    while (list.size() <= index)
        list.append(QString());
    return list[index];
}
} // namespace

ReportControl::ReportControl(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

ReportControl::~ReportControl() = default;

QString& ReportControl::Formulas(int index)
{
    return Slot(m_formulas, index);
}
QString& ReportControl::SortFields(int index)
{
    return Slot(m_sortFields, index);
}

void ReportControl::SetAction(int action)
{
    if (action == 1)
        Run();
}

std::shared_ptr<const ReportPages> ReportControl::Pages() const
{
    if (ReportFileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("No report file is named for this report."));
    const ReportDefinition definition = LoadReportDefinition(SystemPath(ReportFileName));
    ReportFormulaValues formulas(definition);
    for (const QString& setting : m_formulas)
        formulas.Apply(setting);
    RecordTable records =
        ReadReportSource(Connect, definition, formulas, SelectionFormula, m_sortFields);
    return PageReport(definition, formulas, std::move(records), SelectionFormula, m_sortFields);
}

LaidOutReport ReportControl::LayOut() const
{
    return Pages()->All();
}

const LaidOutReport* ReportControl::LastReport() const
{
    return m_last ? &m_last->All() : nullptr;
}

bool ReportControl::Run()
{
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::shared_ptr<const ReportPages> report = Pages();
        QApplication::restoreOverrideCursor();
        // The control's one preview: built at the first run, refilled by the next while it is
        // open (closing it frees it and its report).
        if (m_preview) {
            m_preview->SetReport(report);
            m_last = std::move(report);
            RaiseReportPreview(m_preview, WindowState);
            return true;
        }
        auto* preview = new ReportPreview(report);
        m_last = std::move(report);
        m_preview = preview;
        HostReportPreview(preview, WindowState);
        return true;
    } catch (const ReportError& e) {
        QApplication::restoreOverrideCursor();
        ShowReportError(e.Message());
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ShowReportError(QStringLiteral("Report file %1 cannot be run: %2")
                            .arg(ReportFileName, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

void ReportControl::ClearSettings()
{
    for (QString& f : m_formulas)
        f.clear();
    for (QString& s : m_sortFields)
        s.clear();
    SelectionFormula.clear();
}
