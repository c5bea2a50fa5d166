// The report control each report form owns (named CrystalReport1): the form sets the report
// file, formulas, selection formula, sort fields and connect string, then Action = 1 runs the
// report into a preview window.
//
// Rules of a run: formulas are matched to the report file by name (the text before "="), whatever
// slot they were set in, and an empty slot is ignored; the last SelectionFormula set is the one
// used; a formula the file does not declare, a missing report file or a missing field is shown to
// the user with the file and the name, and the report does not run.
#pragma once
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;
class ReportPages;
class WorkTableSlices;

class ReportControl : public QObject
{
    Q_OBJECT
public:
    explicit ReportControl(QObject* parent = nullptr,
                           const QString& name = QStringLiteral("CrystalReport1"));
    ~ReportControl() override;

    QString ReportFileName;
    QString SelectionFormula;
    QString Connect;
    int WindowState = 0; // 2 = maximised

    // Slots by index, grown on first use.
    QString& Formulas(int index);
    QString& SortFields(int index);
    int FormulaSlots() const { return int(m_formulas.size()); }
    int SortFieldSlots() const { return int(m_sortFields.size()); }

    // Action = 1 runs the report into the preview window; other values do nothing.
    void SetAction(int action);
    // Runs the report into the control's preview window: a new one, or the one still open from the
    // last run, refilled. False (after the error is shown) when it could not run.
    bool Run();
    // Lays the report out without showing it; throws ReportError. For tests and exports.
    LaidOutReport LayOut() const;
    // The report ready to be drawn page by page (each page laid out when it is asked for); throws
    // ReportError.
    std::shared_ptr<const ReportPages> Pages() const;

    // For the next run only, when its work table is still being written (a fill in slices that
    // has its first lines in): `write` writes and commits the next part and returns false once
    // nothing is left (it throws DbError when it fails); `done` is called once, when the rows are
    // all written and read, when writing or reading them failed, or when the run ended before
    // (its preview closed, StopRows). Rows at or before rowid `skipUpTo` are an earlier run's,
    // which the writing removes last (-1: none). The preview then shows the first pages at once
    // and the rest is written between events, a part every few milliseconds; its page count
    // follows. The run reads the data file itself then (not through a reader a test installed).
    // Given `slices` of the report's work table, the run reads the rows still to come from them
    // in its place, `write` making each slice ready rather than writing it.
    void RowsStillToCome(std::function<bool()> write, std::function<void()> done,
                         qint64 skipUpTo = -1, std::shared_ptr<WorkTableSlices> slices = {});
    // Ends a run's rows still to come (the form that writes them goes): nothing more is written.
    void StopRows();

    // Empties every formula and sort-field slot and the selection formula, so that the next run
    // inherits nothing.
    void ClearSettings();

    // The last run's report, every page laid out at the first call (null before a run), and its
    // preview window (null once the window is closed).
    const LaidOutReport* LastReport() const;
    const ReportPages* LastPages() const { return m_last.get(); }
    ReportPreview* Preview() const { return m_preview; }

private:
    struct RowsToCome;
    std::shared_ptr<const ReportPages> MakePages(std::shared_ptr<RowsToCome> coming) const;
    // Brings in the rows still to come, a part at a time, while the preview is shown.
    void KeepRowsComing();

    QStringList m_formulas;
    QStringList m_sortFields;
    std::shared_ptr<const ReportPages> m_last;
    QPointer<ReportPreview> m_preview;
    std::function<bool()> m_write; // the next run's rows still to come
    std::function<void()> m_written;
    qint64 m_skipUpTo = -1;
    std::shared_ptr<WorkTableSlices> m_slices;
    QTimer* m_feeding = nullptr; // brings them in while the preview is shown
};
