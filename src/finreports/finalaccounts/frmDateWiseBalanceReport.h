// The balance at the close of every day on which an account moved within a period, for all or
// picked accounts: the ledger lines of the period in tbl_TempLedger, the last line of each account
// and day marked with the day's closing balance.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QPushButton;
class QRadioButton;

class frmDateWiseBalanceReport : public FormOf<frmDateWiseBalanceReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmDateWiseBalanceReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllParty;
    QPushButton* cmdSelectiveParty;

    bool Filltbl_TempLedger(Connection& connection);

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override { return Filltbl_TempLedger(connection); }
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\6.rpt"); }
};
