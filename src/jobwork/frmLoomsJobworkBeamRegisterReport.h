// The jobwork beam register: every own beam sent to a jobworker in a period, by status (not
// loaded, under production with its balance takas or metres in a range, completed), optionally of
// one jobworker, loom, beam or challan, in the chosen order (report file 136.rpt).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DataCombo;
class DTPicker;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class frmLoomsJobworkBeamRegisterReport : public FormOf<frmLoomsJobworkBeamRegisterReport>,
                                          private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsJobworkBeamRegisterReport();
    ReportForm& Report() { return *report_; }

    // The selection the report runs with (for the form's own run and for a check of it).
    QString SelectionFormula() const;
    // Fills dbcCombo1 for the chosen particular; its text emptied.
    void FillParticularList();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optBeamStatusAll;
    QRadioButton* optBeamStatusBeamCompleted;
    QRadioButton* optBeamStatusBeamUnderProduction;
    QRadioButton* optBeamStatusBeamNotLoaded;
    QGroupBox* FrameSelectTakaMtrs;
    QRadioButton* OptAll;
    QRadioButton* OptTakas;
    QRadioButton* OptMtrs;
    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QRadioButton* optAllParticularParty;
    QRadioButton* optAllParticularLoomNo;
    QRadioButton* optAllParticularBeamNo;
    QRadioButton* optAllParticularChallanNo;
    DataCombo* dbcCombo1;
    QRadioButton* optBeamNoWise;
    QRadioButton* optBeamDateWise;
    QRadioButton* optPartyWise;
    QRadioButton* optLoomNoWise;

protected:
    void Form_Load() override;

private:
    void SetRangeControls();
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    ReportForm* report_;
};
