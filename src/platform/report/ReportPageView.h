// The page of the preview, drawn at the preview's zoom.
#pragma once
#include "platform/report/ReportLayout.h"

#include <QWidget>

class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    ReportPageView(const LaidOutReport& report, QWidget* parent);
    void SetPage(int page, int zoomPercent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double PixelsPerMm() const;

    const LaidOutReport& m_report;
    int m_page = 0;
    int m_zoom = 100;
};
