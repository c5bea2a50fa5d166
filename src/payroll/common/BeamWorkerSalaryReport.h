// The wage reports of the staff who prepare the warp beams, written once for the warper (paid per
// taka of the beam, by the warping date) and the drawer (paid per beam, by the drawing date): the
// beams of a date range, of every such worker or one, with their upar balances and the grand
// total of upar of the workers in the report.
#pragma once

#include "shell/reporting/MillReportFrame.h"

#include <QObject>
#include <vector>

class Form;
class PickList;
class QRadioButton;
class UparDateBlock;

// What tells the two forms apart.
struct BeamWorkerKind
{
    const char* Title;        // "Warper Salary Reports"
    const char* DateCaption;  // "Select Warper Date"
    const char* NameCaption;  // "Select Particular Warper"
    const char* TypeCaption;  // "Select Report Type"
    const char* UparCaption;  // "Select Upar Date"
    const char* DetailedFile; // "217.rpt"
    const char* SummaryFile;  // "218.rpt"
    const char* Worker;       // "Warper": the query's WarperCode, WarperName, WarperDate
};
extern const BeamWorkerKind kWarperKind;
extern const BeamWorkerKind kDrawerKind;

class BeamWorkerSalaryReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    BeamWorkerSalaryReport(Form& form, const BeamWorkerKind& kind);

    void Form_Load();

    // The texts a run hands over, for the form's current choices.
    QString SubHeaderText() const;
    QString SelectionFormula() const;
    QString ReportFile() override;
    // The grand total of upar from the balances filled last: the named worker's, or every
    // worker's of the date range, each once.
    double CalculateGrandTotUpar(Connection& connection) const;
    double GrandTotUpar = 0;

    MillReportFrame* Frame;
    PickList* Workers;
    UparDateBlock* Upar;
    QRadioButton* optSummary;
    QRadioButton* optDetailed;

private:
    QString Column(const char* suffix) const;
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;

    const BeamWorkerKind& m_kind;
};
