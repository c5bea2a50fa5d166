// The looms average report: the takas of one quality folded in a period, of one firm or loom or
// of all, against the quality's standard weight, which the quality's pick fills and the user may
// change.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class QLineEdit;

class frmLoomsAverageReport : public FormOf<frmLoomsAverageReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsAverageReport();

    QString SubHeaderText() const;
    QString SelectionText() const;

    MillReportFrame* Frame;
    PickList* FirmLoom; // dbcFirmLoomNo
    PickList* Grey;     // dbcGrey
    QLineEdit* txtStdWt;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\111.rpt"); }
    void QualityChanged();
    void StdWtChanged();
};
