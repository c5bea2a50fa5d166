// The page of the preview, drawn at the preview's zoom. The page is laid out when it is shown, as
// soon as the count of the report's pages has reached it.
#pragma once
#include "platform/report/ReportLayout.h"

#include <QWidget>

class ReportPages;

class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    ReportPageView(const ReportPages& report, QWidget* parent);
    void SetPage(int page, int zoomPercent);
    // Shows another report (the preview refilled by a new run), from its first page drawn.
    void SetReport(const ReportPages& report);
    // Lays the page shown out again: the count has ended, and "of M" is known.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double PixelsPerMm() const;

    const ReportPages* m_report;
    LaidOutPage m_laid; // the page shown
    int m_page = -1;
    int m_zoom = 100;
};
