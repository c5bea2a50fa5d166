#include "platform/report/ReportControl.h"

#include "platform/db/DbError.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportHost.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

// The pause between two parts of rows still to come, in which the window answers the user and
// another PC takes the data file.
constexpr int kFeedGapMs = 10;

} // namespace

// A run's rows still to come: how they are written and read; `done` is told when they go.
struct ReportControl::RowsToCome
{
    std::function<bool()> write;
    std::function<void()> done;
    qint64 skipUpTo = -1;
    std::shared_ptr<WorkTableSlices> slices;
    std::unique_ptr<PackedReportSource> rows;

    ~RowsToCome()
    {
        if (done)
            done();
    }
    // Writes the next part; false once nothing is left. A failure is told in the data layer's
    // words alone. A part asked for sooner than kFeedGapMs after the last (by a wait for pages not
    // written yet) waits out the gap first, the window's events but the user's handled meanwhile
    // (a repaint, the work-table flag's renewal), so that another PC saving finds the data file
    // free.
    bool Write()
    {
        if (last.isValid() && last.elapsed() < kFeedGapMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const qint64 left = kFeedGapMs - last.elapsed();
            if (left > 0)
                QThread::msleep(static_cast<unsigned long>(left));
        }
        try {
            const bool more = write();
            last.start();
            return more;
        } catch (const DbError& e) {
            throw ReportError(e.Text());
        }
    }
    QElapsedTimer last; // since the last part was written
};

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

ReportControl::~ReportControl()
{
    StopRows();
}

void ReportControl::RowsStillToCome(std::function<bool()> write, std::function<void()> done,
                                    qint64 skipUpTo, std::shared_ptr<WorkTableSlices> slices)
{
    m_write = std::move(write);
    m_written = std::move(done);
    m_skipUpTo = skipUpTo;
    m_slices = std::move(slices);
}

void ReportControl::StopRows()
{
    if (m_feeding && m_feeding->isActive()) {
        m_feeding->stop();
        if (m_last)
            m_last->StopCounting();
    }
    m_slices.reset();
    if (std::exchange(m_write, {}) && m_written)
        std::exchange(m_written, {})();
}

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
    return MakePages(nullptr);
}

std::shared_ptr<const ReportPages>
ReportControl::MakePages(std::shared_ptr<RowsToCome> coming) const
{
    if (ReportFileName.trimmed().isEmpty())
        throw ReportError(QStringLiteral("No report file is named for this report."));
    const ReportDefinition definition =
        LoadReportDefinition(ProgramFolder::OrInstalled(SystemPath(ReportFileName)));
    ReportFormulaValues formulas(definition);
    for (const QString& setting : m_formulas)
        formulas.Apply(setting);
    if (coming) {
        coming->rows = std::make_unique<PackedReportSource>(Connect, definition, formulas,
                                                            SelectionFormula, &m_sortFields);
        if (!coming->rows->Follows()) {
            // A source read whole: everything is written first.
            while (coming->Write())
                ;
            coming->rows->ReadOn();
            return PageReport(definition, formulas, coming->rows->Table(), SelectionFormula,
                              m_sortFields);
        }
        if (coming->skipUpTo >= 0)
            coming->rows->SkipRowsUpTo(coming->skipUpTo);
        if (coming->slices)
            coming->rows->ReadSlicesOf(std::move(coming->slices));
        coming->rows->ReadOn();
        ReportRowFeed feed;
        feed.write = [coming] { return coming->Write(); };
        feed.read = [coming] { coming->rows->ReadOn(); };
        return PageReportAsWritten(definition, formulas, coming->rows->Table(), std::move(feed),
                                   SelectionFormula, m_sortFields);
    }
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
        std::shared_ptr<RowsToCome> coming;
        if (m_write) {
            // Told when the rows go, however the run ends.
            coming = std::make_shared<RowsToCome>();
            coming->write = std::exchange(m_write, {});
            coming->done = std::exchange(m_written, {});
            coming->skipUpTo = std::exchange(m_skipUpTo, -1);
            coming->slices = std::exchange(m_slices, {});
        }
        const bool feeding = bool(coming);
        std::shared_ptr<const ReportPages> report = MakePages(std::move(coming));
        QApplication::restoreOverrideCursor();
        if (feeding)
            KeepRowsComing();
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

void ReportControl::KeepRowsComing()
{
    if (!m_feeding) {
        m_feeding = new QTimer(this);
        m_feeding->setInterval(kFeedGapMs);
        connect(m_feeding, &QTimer::timeout, this, [this] {
            if (!m_last || !m_last->Feed())
                m_feeding->stop();
        });
    }
    m_feeding->start();
}

void ReportControl::ClearSettings()
{
    for (QString& f : m_formulas)
        f.clear();
    for (QString& s : m_sortFields)
        s.clear();
    SelectionFormula.clear();
}
