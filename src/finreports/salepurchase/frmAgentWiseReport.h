// The sales made through an agent (broker) in a period, item by item or bill by bill, for one
// agent and one sale book or for all of them.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DataCombo;
class DTPicker;
class QLabel;
class QRadioButton;

class frmAgentWiseReport : public FormOf<frmAgentWiseReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmAgentWiseReport();

    ReportForm* Report;
    ReportControl& CrystalReport1() const { return Report->CrystalReport1(); }
    QLabel* lblTitle;
    QRadioButton* optWiseItemWise;
    QRadioButton* optWiseBillWise;
    DataCombo* dbcAgent;
    DataCombo* dbcBook;
    DTPicker* dtFrom;
    DTPicker* dtTo;

protected:
    void Form_Load() override;

private:
    void LoadList(DataCombo* combo, const QString& column);
    void CheckInList(DataCombo* combo, const QString& message);
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
