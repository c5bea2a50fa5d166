// Simple interest on the day-end balances of all or picked accounts over a period, at a yearly
// rate: each balance earns interest for the days until the account's next movement, or until the
// To date after its last one.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmInterestCalculationReports : public FormOf<frmInterestCalculationReports>,
                                      private ReportFormRules
{
    Q_OBJECT
public:
    frmInterestCalculationReports();

    ReportForm* Report;
    QLabel* lblTitle;
    QLineEdit* txtInterestPer;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllParty;
    QPushButton* cmdSelectiveParty;

    // Fills tbl_TempInterestCalculation for the form's dates, rate and parties.
    bool Filltbl_TempInterestCalculation(Connection& connection);

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override
    {
        return Filltbl_TempInterestCalculation(connection);
    }
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\21.rpt"); }
    double Rate() const;
};
