/*
 * Shows one page of a report as a widget whose size follows from the paper size, the zoom and the
 * screen's resolution. SetPage lays the page out through Refresh when the page number changes and
 * keeps the result in m_laid, so paintEvent and a change of zoom alone only scale what is there.
 */
#include "platform/report/ReportPageView.h"

#include "platform/report/ReportPages.h"
#include "platform/report/ReportRenderer.h"

#include <QPainter>

ReportPageView::ReportPageView(const ReportPages& report, QWidget* parent)
    : QWidget(parent), m_report(&report)
{
    setObjectName(QStringLiteral("ReportPage"));
    SetPage(0, 100);
}

double ReportPageView::PixelsPerMm() const
{
    return logicalDpiX() / 25.4 * m_zoom / 100.0;
}

void ReportPageView::SetPage(int page, int zoomPercent)
{
    if (page != m_page) {
        m_page = page;
        Refresh();
    }
    m_zoom = zoomPercent;
    const double s = PixelsPerMm();
    setFixedSize(qRound(m_report->Frame().pageWidth * s), qRound(m_report->Frame().pageHeight * s));
    update();
}

void ReportPageView::SetReport(const ReportPages& report)
{
    m_report = &report;
    m_laid = {};
    // No page has this number, so even the same page is laid out from the new report.
    m_page = -1; // laid out again at the next SetPage
}

void ReportPageView::Refresh()
{
    try {
        m_laid = m_report->PageSoFar(m_page);
    } catch (const std::exception&) {
        m_laid = {}; // out of memory: a blank page rather than a lost program
    }
    update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintLaidOutPage(painter, m_report->Frame(), m_laid, PixelsPerMm());
}
