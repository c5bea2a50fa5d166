// The loom workers' wages (metres woven at their rates) for a period, by firm, by quality or by
// worker, detailed, in summary or as the salary register with each worker's upar balance; the
// worker-wise detailed list also as a character-printer text.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

#include <vector>

class MillReportFrame;
class PickList;
class QGroupBox;
class QRadioButton;
class UparDateBlock;

class frmLoomsSalaryReport : public FormOf<frmLoomsSalaryReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsSalaryReport();

    // The texts a run hands over, for the current choices.
    QString SubHeaderText() const;
    QString SelectionFormula() const;
    QStringList SortFields() const;
    QString ReportFile() override;
    // True when the run fills the upar balances: the worker-wise summary and the salary register.
    bool WithUpar() const;
    double CalculateGrandTotUpar(Connection& connection) const;
    double GrandTotUpar = 0;

    void OptDosPrintEnableDisable();
    void EnableSubSort();

    MillReportFrame* Frame;
    PickList* FirmWorker;
    QRadioButton* optAllParticularFirm;
    QRadioButton* optAllParticularWorker;
    QRadioButton* optDetailed;
    QRadioButton* optSummary;
    QRadioButton* OptSalaryReg;
    QRadioButton* optFirmWise;
    QRadioButton* optGrayWise;
    QRadioButton* optWorkerWise;
    QRadioButton* optSubSortMachineWise;
    QRadioButton* optSubSortTakaWise;
    QRadioButton* optSubSortDateWise;
    QRadioButton* optWinPrint;
    QRadioButton* optDosPrint;
    UparDateBlock* Upar;

protected:
    void Form_Load() override;

private:
    QString Query() const;
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    bool TextPrintChosen() override;
    bool WriteTextPrint(DosTextPrint& print) override;

    QGroupBox* m_subSortFrame = nullptr;
};
