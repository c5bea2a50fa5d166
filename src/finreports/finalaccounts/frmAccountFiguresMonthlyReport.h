// Every account of the chosen groups and accounts with its figures month by month over a date
// range, one column per month, from qry_AccountValuesMonthly through tbl_TempAccountValuesMonthly.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QPushButton;
class QRadioButton;

class frmAccountFiguresMonthlyReport : public FormOf<frmAccountFiguresMonthlyReport>,
                                       private ReportFormRules
{
    Q_OBJECT
public:
    frmAccountFiguresMonthlyReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllGroup;
    QPushButton* cmdSelectiveGroup;
    QRadioButton* optAllAccount;
    QPushButton* cmdSelectiveAccount;

    QString SelectivePending; // "YES" from a Select button until the next run

    bool Filltbl_TempAccountValuesMonthly(Connection& connection);
    // The record selection from the picked groups and accounts ("" for every row).
    QString SelectionFormula() const;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override
    {
        return Filltbl_TempAccountValuesMonthly(connection);
    }
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\262.rpt"); }
};
