// The check of the trial balance: what keeps the books from balancing (opening balances that do
// not net to nothing, vouchers whose debits and credits differ), read from the company's data.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLabel;

class frmTrialBalanceCheck : public FormOf<frmTrialBalanceCheck>, private ReportFormRules
{
    Q_OBJECT
public:
    frmTrialBalanceCheck();

    QLabel* lblTitle;
    ReportForm* Report;

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override { Q_UNUSED(report); }
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\86.rpt"); }
};
