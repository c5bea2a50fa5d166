// The two report forms of the jobwork beam card (the card alone, and the beam details with their
// takas): both fill the beam card's work table for a period of issue challans and print it,
// optionally for one jobworker, beam, loom or quality. They differ in caption, date frame and
// report file only; each form owns one JobworkBeamCardReport, which builds its controls.
#pragma once

#include "shell/reporting/ReportForm.h"

#include <QObject>
#include <QString>

class DataCombo;
class DTPicker;
class Form;
class QRadioButton;

struct JobworkBeamCardLayout
{
    QString Caption;
    QString DateCaption;
    QString ReportFile; // "\RPTFILES\132.rpt"
};

class JobworkBeamCardReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    JobworkBeamCardReport(Form& form, JobworkBeamCardLayout layout);
    ReportForm& Report() const { return *report_; }
    void Form_Load();

    // The selection the report runs with.
    QString SelectionFormula() const;
    // Fills dbcCombo1 for the chosen particular; its text emptied.
    void FillParticularList();

    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllParticularParty;
    QRadioButton* optAllParticularBeamNo;
    QRadioButton* optAllParticularLoomNo;
    QRadioButton* optAllParticularGrey;
    DataCombo* dbcCombo1;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    Form& form_;
    JobworkBeamCardLayout layout_;
    ReportForm* report_;
};
