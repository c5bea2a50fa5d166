// A small production report on the mill's report frame: two date bases, a firm or quality pick
// list, a report-type choice, over a test table of production lines and the report file 902.rpt.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class Connection;
class QRadioButton;

class frmMillFrameTestForm : public FormOf<frmMillFrameTestForm>, private ReportFormRules
{
    Q_OBJECT
public:
    frmMillFrameTestForm();

    // The production lines, the qualities' names and the report file over them.
    static void Prepare(Connection& connection, const QString& programFolder);

    MillReportFrame* Frame;
    PickList* Names;
    std::vector<QRadioButton*> ReportType;

protected:
    void Form_Load() override { Frame->Form_Load(); }

private:
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\902.rpt"); }
};
