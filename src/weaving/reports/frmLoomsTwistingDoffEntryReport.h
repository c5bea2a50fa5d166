// The TFO doff production report: the doffs of a period, of one machine or all, laid out with a
// column per machine (15 on normal paper, 20 on big paper; a period with more machines is refused
// for that layout), and the on-screen list of the period's doffs, every machine's.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class frmLoomsTwistingDoffEntryReport : public FormOf<frmLoomsTwistingDoffEntryReport>,
                                        private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTwistingDoffEntryReport();

    QString SubHeaderText() const;
    QString SelectionText() const;

    MillReportFrame* Frame;
    PickList* Machines;                   // dbcCombo1: any text is taken
    std::vector<QRadioButton*> PaperSize; // optNormalPaper, optBigPaper
    // "YES" while the report button's checks run: they count the machines of the period.
    QString CheckMachineCount = QStringLiteral("NO");

protected:
    void Form_Load() override;

private:
    void BeforeValidate(bool forReport) override;
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
