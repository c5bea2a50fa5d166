#include "platform/report/ReportPageView.h"

#include "platform/report/ReportRenderer.h"

#include <QPainter>

ReportPageView::ReportPageView(const LaidOutReport& report, QWidget* parent)
    : QWidget(parent), m_report(report)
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
    m_page = page;
    m_zoom = zoomPercent;
    const double s = PixelsPerMm();
    setFixedSize(qRound(m_report.pageWidth * s), qRound(m_report.pageHeight * s));
    update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintReportPage(painter, m_report, m_page, PixelsPerMm());
}
