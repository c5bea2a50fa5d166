// The balance sheet of the open company as on a date: simple, detailed with or without group
// headers, or in two columns (T-format), the debit-balance accounts paired row by row with the
// credit-balance accounts in rows kept for the run.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmBalanceSheetReport : public FormOf<frmBalanceSheetReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmBalanceSheetReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom; // hidden: always the year's first day
    DTPicker* dtTo;
    QRadioButton* optSimple;
    QRadioButton* optDetailed;
    QRadioButton* optGrpHeaderYes;
    QRadioButton* optGrpHeaderNo;
    QGroupBox* FrameTFormat;
    QRadioButton* optTFormatYes;
    QRadioButton* optTFormatNo;

    // Pairs the run's debit and credit balances row by row into tbl_TempTFormatBalanceSheet.
    void Filltbl_TempTFormatBalanceSheeet(Connection& connection);
    const QString& RunId() const { return m_runId; }

protected:
    void Form_Load() override;

private:
    void optDetailed_Click();
    void optSimple_GotFocus();
    bool FillWorkTable(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    QString m_runId; // the run whose T-format rows the work table holds
};
