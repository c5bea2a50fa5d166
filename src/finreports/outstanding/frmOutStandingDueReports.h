// The bill-wise outstanding report of the sale or the purchase side: the open bills, the bills due
// by a date, or every bill with its receipts or payments, for this company or every company of
// the year, for all or picked parties, optionally limited to bills of an age in days.
#pragma once

#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmOutStandingDueReports : public FormOf<frmOutStandingDueReports>, private ReportFormRules
{
    Q_OBJECT
public:
    frmOutStandingDueReports();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtTo;
    DTPicker* dtAsOn;
    QLabel* lblAsOn;
    QRadioButton* optOutStanding;
    QRadioButton* optDue;
    QRadioButton* optAll;
    DTPicker* dtDueAsOn;
    QRadioButton* OptSelectDays;
    QRadioButton* OptAllBill;
    QLineEdit* txtFromDays;
    QLineEdit* txtToDays;
    QRadioButton* optNameWise;
    QPushButton* cmdSelectiveParty;
    QRadioButton* optLedgerBalYes;
    QRadioButton* optLedgerBalNo;
    QRadioButton* optMultiYes;
    QRadioButton* optMultiNo;
    QRadioButton* optPartyWise;

    QString SelectivePartiesFlag;
    QString SelectiveCondition;

    // The arguments of the fill by the form's choices.
    OutStandingArgs Arguments() const;
    // The companies whose bills are listed: this one, or every company of the year.
    std::vector<OutStandingCompany> Companies() const;
    void GetSelectiveData();

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    std::unique_ptr<WorkTableFill> StartFill(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\59.rpt"); }
    bool Purchase() const;
    void ChooseCriterion(QRadioButton* choice);
    void DaysChanged(QLineEdit* box);
};
