// The preview window of a report run: page navigation, zoom, print through the print dialog and
// export to PDF. It is a plain widget; ReportHost decides where it is shown (an MDI child of the
// main window, maximised for WindowState 2).
#pragma once
#include "platform/report/ReportLayout.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTimer;
class ReportPageView;
class ReportPages;

class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    // Each page is laid out as it is shown, printed or written.
    explicit ReportPreview(std::shared_ptr<const ReportPages> report, QWidget* parent = nullptr);
    explicit ReportPreview(std::shared_ptr<const LaidOutReport> report, QWidget* parent = nullptr);
    // A count still running stops with the window.
    ~ReportPreview() override;

    // Refills the preview with a new run's report, from its first page at the zoom chosen; the
    // count of the report shown before stops.
    void SetReport(std::shared_ptr<const ReportPages> report);

    // Every page as data (laid out at the first call).
    const LaidOutReport& Report() const;
    // The number of pages (waits for the count).
    int PageCount() const;
    int CurrentPage() const { return m_page; } // 0-based
    // Shows the page; a page not counted yet is waited for.
    void ShowPage(int page);
    int Zoom() const { return m_zoom; } // percent
    // The zoom chosen: the preview keeps it from then on.
    void SetZoom(int percent);

    // Writes the PDF; on failure shows the reason through ShowReportError and returns false.
    bool ExportPdf(const QString& path);
    // The system print dialog, then the chosen pages.
    void Print();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Until a zoom is chosen, a page wider at 100 % than the window shows at the zoom that fits
    // its width (offered in the zoom box beside the others), and at 100 % where that fits.
    void FitPageWidth();
    // The file dialog, the question whether to replace a file that exists, then the PDF.
    void ExportPdfAsked();
    // After the dialogs: the preview's window active again, the focus on `focus` when it can
    // still take it.
    void TakeKeysBack(QWidget* focus);
    void ShowLastPage();
    // Polls the count while it runs in the background.
    void WatchCount();
    void UpdateControls();
    // Polled while the pages are counted: fills in the page count once it is known.
    void CountProgress();
    // The number of pages once the count has ended, else -1.
    int PagesKnown() const;

    std::shared_ptr<const ReportPages> m_report;
    int m_page = 0;
    int m_zoom = 100;
    bool m_zoomChosen = false;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageCount = nullptr;
    QTimer* m_countTimer = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
};
