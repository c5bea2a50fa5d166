/*
 * Runs the preview window: the bar of controls, the page view in its scroll area, and the way out
 * to PDF and printer. Navigation and zoom change m_page and m_zoom, and UpdateControls then brings
 * the boxes and the view in line with them. While the pages are still being counted, a timer calls
 * CountProgress, which shows the number reached and, at the end, fixes the total and draws the
 * page again. The jump to the last page and printing wait for the whole count and then call
 * CountProgress themselves, so the end is handled the same way whoever notices it first.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/ReportHost.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// The last page the page box takes while the pages are still counted; the box and the page count
// beside it are as wide as it needs, so the bar does not move when the count ends.
constexpr int kPagesNotCounted = 99999;
// A page past any report's last: waiting for it waits for the whole count.
constexpr int kPastTheLastPage = std::numeric_limits<int>::max();

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

// Of takes the report by value, so the pages are copied and the caller's report is not held on to.
ReportPreview::ReportPreview(std::shared_ptr<const LaidOutReport> report, QWidget* parent)
    : ReportPreview(ReportPages::Of(*report), parent)
{
}

ReportPreview::ReportPreview(std::shared_ptr<const ReportPages> report, QWidget* parent)
    : QWidget(parent), m_report(std::move(report))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QFileInfo(m_report->Frame().fileName).fileName());
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* first = Button(QStringLiteral("cmdFirstPage"), QStringLiteral("|<"), this);
    auto* previous = Button(QStringLiteral("cmdPreviousPage"), QStringLiteral("<"), this);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("txtPage"));
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("lblPageCount"));
    m_pageBox->setRange(1, kPagesNotCounted);
    // The width is taken while the range is at its widest; UpdateControls narrows the range later,
    // but the box keeps this width.
    m_pageBox->setFixedWidth(m_pageBox->sizeHint().width());
    m_pageCount->setMinimumWidth(m_pageCount->fontMetrics().horizontalAdvance(
        QStringLiteral("of %1...").arg(kPagesNotCounted)));
    auto* next = Button(QStringLiteral("cmdNextPage"), QStringLiteral(">"), this);
    auto* last = Button(QStringLiteral("cmdLastPage"), QStringLiteral(">|"), this);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    // The percentage is kept as the item's data, which SetZoom and the searches with findData
    // read; the text is for display.
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    // Index 2 is 100 %, the same as m_zoom starts with. It is set before the signal is connected,
    // so it does not count as a zoom the user chose.
    m_zoomBox->setCurrentIndex(2);
    auto* print = Button(QStringLiteral("cmdPrint"), QStringLiteral("&Print..."), this);
    auto* pdf = Button(QStringLiteral("cmdExportPdf"), QStringLiteral("&Export PDF..."), this);
    auto* close = Button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{first, previous, m_pageBox, m_pageCount, next,
                                                      last, m_zoomBox, print, pdf})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new ReportPageView(*m_report, m_scroll);
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    connect(first, &QPushButton::clicked, this, [this] { ShowPage(0); });
    // On the first page this asks for page -1, which ShowPage clamps to 0.
    connect(previous, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(next, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    connect(last, &QPushButton::clicked, this, &ReportPreview::ShowLastPage);
    // The box counts pages from 1, m_page from 0.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) { ShowPage(v - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetZoom(m_zoomBox->itemData(i).toInt()); });
    connect(print, &QPushButton::clicked, this, &ReportPreview::Print);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::ExportPdfAsked);
    // Close takes the preview's window in the main window with it, not only the preview inside.
    connect(close, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            QWidget::close();
    });
    // Escape closes the preview as "&Close" does, wherever in it the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, close, &QPushButton::click);
    WatchCount();
    UpdateControls();
}

void ReportPreview::WatchCount()
{
    // A finished count needs no timer, and a timer already running is kept rather than doubled.
    if (m_report->Counted() || m_countTimer)
        return;
    m_countTimer = new QTimer(this);
    m_countTimer->setInterval(200);
    connect(m_countTimer, &QTimer::timeout, this, &ReportPreview::CountProgress);
    m_countTimer->start();
}

void ReportPreview::SetReport(std::shared_ptr<const ReportPages> report)
{
    // The report shown until now stays alive until the view has let go of it.
    const std::shared_ptr<const ReportPages> before = std::exchange(m_report, std::move(report));
    before->StopCounting();
    // The old report's timer has to go before WatchCount below, which starts none while
    // m_countTimer is set.
    if (m_countTimer) {
        m_countTimer->stop();
        delete m_countTimer;
        m_countTimer = nullptr;
    }
    setWindowTitle(QFileInfo(m_report->Frame().fileName).fileName());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(windowTitle());
    // The view only drops its old page here; UpdateControls below calls its SetPage, which lays
    // out the new first page. m_zoom and m_zoomChosen are left alone, so the zoom carries over.
    m_view->SetReport(*m_report);
    m_page = 0;
    WatchCount();
    UpdateControls();
    m_scroll->ensureVisible(0, 0);
}

ReportPreview::~ReportPreview()
{
    m_report->StopCounting();
}

const LaidOutReport& ReportPreview::Report() const
{
    return m_report->All();
}

int ReportPreview::PageCount() const
{
    return m_report->PageCount();
}

// PageCount would wait for a running count, so it is asked only after the end. It throws when the
// count failed, and the pages reached before that are then the total.
int ReportPreview::PagesKnown() const
{
    if (!m_report->Counted())
        return -1;
    try {
        return m_report->PageCount();
    } catch (const std::exception&) {
        return m_report->PagesCounted(); // the count failed: the pages it reached
    }
}

void ReportPreview::ShowPage(int page)
{
    // Waits only for a page the count has not reached: with 5 pages counted, pages 0 to 4 are
    // shown at once and page 5 is waited for.
    if (page > 0 && !m_report->Counted() && page >= m_report->PagesCounted()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_report->WaitForPage(page);
        QApplication::restoreOverrideCursor();
    }
    const int known = PagesKnown();
    // The wait may have ended the count, so the total is asked for afterwards. With a total of 5,
    // page 9 becomes page 4; while the total is unknown, the page asked for is its own limit. A
    // report of no pages stays at page 0.
    const int last = known < 0 ? std::max(page, 0) : std::max(0, known - 1);
    const int clamped = std::clamp(page, 0, last);
    // The box is compared too, because it can be ahead of the page. If 9 is typed while counting
    // on the last of 5 pages, the page stays at index 4 but the box must go back from 9 to 5.
    if (clamped == m_page && m_pageBox->value() == clamped + 1)
        return;
    m_page = clamped;
    UpdateControls();
}

void ReportPreview::ShowLastPage()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_report->WaitForPage(kPastTheLastPage);
    QApplication::restoreOverrideCursor();
    // Handles the end of the count now instead of at the next tick, so that a failure is reported
    // and the total is filled in before the page changes.
    CountProgress();
    ShowPage(PagesKnown() - 1);
}

void ReportPreview::CountProgress()
{
    if (!m_report->Counted()) {
        m_pageCount->setText(QStringLiteral("of %1...").arg(m_report->PagesCounted()));
        return;
    }
    // The timer also marks that the end has not been dealt with yet. Without one there is nothing
    // left to do, so calls from ShowLastPage and Print are harmless after the end.
    if (!m_countTimer)
        return;
    m_countTimer->stop();
    // This may be running inside the timer's own timeout signal, so the timer is deleted later,
    // not here. The pointer is cleared before an error is shown, so a further call finds no timer
    // and does not report the failure twice.
    m_countTimer->deleteLater();
    m_countTimer = nullptr;
    try {
        // Called for its exception alone: a count that failed throws its reason here.
        m_report->PageCount();
    } catch (const std::exception& e) {
        ShowReportError(QStringLiteral("The pages of %1 cannot all be counted: %2")
                            .arg(QFileInfo(m_report->Frame().fileName).fileName(),
                                 QString::fromLocal8Bit(e.what())));
    }
    // A count that ended short can leave m_page past the last page; with 3 pages known, page 6
    // becomes page 2.
    m_page = std::clamp(m_page, 0, std::max(0, PagesKnown() - 1));
    UpdateControls();
    // UpdateControls lays nothing out when the page number is unchanged, so the page has to be
    // refreshed explicitly.
    m_view->Refresh(); // its "of M" is known now
}

void ReportPreview::SetZoom(int percent)
{
    // From here on resizeEvent no longer fits the page to the window. FitPageWidth sets m_zoom
    // itself instead of calling this, so that an automatic fit is not taken for a choice.
    m_zoomChosen = true;
    m_zoom = std::clamp(percent, 10, 400);
    UpdateControls();
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_zoomChosen)
        FitPageWidth();
}

void ReportPreview::FitPageWidth()
{
    // The page's width at 100 %, and the room beside the scroll bar of a page longer than the
    // window.
    const double full = m_report->Frame().pageWidth * logicalDpiX() / 25.4;
    // The scroll bar's width is always taken off, shown or not, so that the zoom does not depend
    // on whether the bar is there at the moment.
    const int room =
        m_scroll->maximumViewportSize().width() - m_scroll->verticalScrollBar()->sizeHint().width();
    int zoom = 100;
    // Rounded down so that the page does not come out wider than the room. A page 210 mm wide at
    // 96 dpi takes about 794 pixels; in a room of 640 that gives 80.6, so 80 %. Nothing goes below
    // 10 %.
    if (room > 0 && full > room)
        zoom = std::max(10, int(std::floor(room * 100.0 / full)));
    if (zoom == m_zoom)
        return;
    if (m_zoomBox->findData(zoom) < 0) {
        int at = 0;
        // Finds the place that keeps the list in rising order: 80 goes between 75 and 100. Entries
        // added for earlier window widths stay in the list.
        while (at < m_zoomBox->count() && m_zoomBox->itemData(at).toInt() < zoom)
            ++at;
        // An entry put in before the current one shifts the current index, and the signal would
        // reach SetZoom and mark the zoom as chosen.
        const QSignalBlocker block(m_zoomBox);
        m_zoomBox->insertItem(at, QStringLiteral("%1%").arg(zoom), zoom);
    }
    m_zoom = zoom;
    UpdateControls();
}

void ReportPreview::UpdateControls()
{
    // Both a narrower range and a new value can emit valueChanged, which would call ShowPage again
    // from inside this update.
    const QSignalBlocker block(m_pageBox);
    const int known = PagesKnown();
    // While counting, the range stays wide so that a page not reached yet can be typed. A report
    // without pages still gets the range 1 to 1, though the label says "of 0".
    m_pageBox->setRange(1, known < 0 ? std::max(kPagesNotCounted, m_report->PagesCounted())
                                     : std::max(1, known));
    m_pageBox->setValue(m_page + 1);
    m_pageCount->setText(known < 0 ? QStringLiteral("of %1...").arg(m_report->PagesCounted())
                                   : QStringLiteral("of %1").arg(known));
    const int zoomIndex = m_zoomBox->findData(m_zoom);
    // A zoom set from code may not be in the list; the box then keeps its entry and the view still
    // takes the zoom.
    if (zoomIndex >= 0) {
        const QSignalBlocker blockZoom(m_zoomBox);
        m_zoomBox->setCurrentIndex(zoomIndex);
    }
    m_view->SetPage(m_page, m_zoom);
}

bool ReportPreview::ExportPdf(const QString& path)
{
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    try {
        ok = ExportReportPdf(*m_report, path, &error);
    } catch (const std::exception& e) {
        error = QStringLiteral("The file %1 cannot be written: %2")
                    .arg(path, QString::fromLocal8Bit(e.what()));
    }
    // The cursor is restored before the error shows, and both a false result and an exception pass
    // through here with their text in `error`.
    QApplication::restoreOverrideCursor();
    if (!ok)
        ShowReportError(error);
    return ok;
}

void ReportPreview::ExportPdfAsked()
{
    // A guarded pointer, because the widget could be destroyed while the dialogs run; it then
    // reads as null and TakeKeysBack focuses the preview itself.
    const QPointer<QWidget> focus = window()->focusWidget();
    QString path =
        QFileInfo(m_report->Frame().fileName).completeBaseName() + QStringLiteral(".pdf");
    for (;;) {
        QFileDialog dialog(this, QStringLiteral("Export PDF"), QString(),
                           QStringLiteral("PDF files (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The replace question is a message box of the program's own, asked once the dialog is
        // closed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(path);
        if (ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            // An empty path is the sign for cancelled, so nothing is written below.
            path.clear();
            break;
        }
        // Kept across the loop: when the replacement is refused, the dialog opens again with this
        // file selected.
        path = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(path) ||
            MsgBox(QFileInfo(path).fileName() +
                       QStringLiteral(" already exists.\nDo you want to replace it?"),
                   vbYesNo + vbExclamation + vbDefaultButton2,
                   QStringLiteral("Export PDF")) == vbYes)
            break;
    }
    if (!path.isEmpty())
        ExportPdf(path);
    // Runs after a cancel as well, since the dialog took the activation either way.
    TakeKeysBack(focus);
}

void ReportPreview::TakeKeysBack(QWidget* focus)
{
    // The dialog and its question are windows of their own: as they close, a window manager may
    // give the activation to no window at all, and then no key reaches the program. The preview's
    // window takes it back, with the focus where it was before.
    QWidget* top = window();
    top->raise();
    top->activateWindow();
    // Focus goes back only to a widget still inside this window that is visible and enabled;
    // otherwise the preview takes it.
    if (focus && top->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
}

void ReportPreview::Print()
{
    // The print dialog offers the page range, so the pages are counted first.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_report->WaitForPage(kPastTheLastPage);
    QApplication::restoreOverrideCursor();
    // Reports a failed count and fills in the total before the dialog opens; the range below then
    // covers the pages that are known.
    CountProgress();
    // At least 1, so that the range 1 to `pages` is never upside down for a report without pages.
    const int pages = std::max(1, PagesKnown());
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, pages);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        PrintReport(*m_report, printer);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ShowReportError(QStringLiteral("The report cannot be printed: %1")
                            .arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    QApplication::restoreOverrideCursor();
}
