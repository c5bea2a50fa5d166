// The sale and purchase figures month by month: every sale and purchase bill of a period with
// its book, date, quantity and amount copied into tbl_TempSalePurchaseMonthlyReports, which the
// report groups into months and books.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;

class frmSalePurchaseMonthlyReports : public FormOf<frmSalePurchaseMonthlyReports>,
                                      private ReportFormRules
{
    Q_OBJECT
public:
    frmSalePurchaseMonthlyReports();

    ReportForm* Report;
    ReportControl& CrystalReport1() const { return Report->CrystalReport1(); }
    QLabel* lblTitle;
    DTPicker* FromDt;
    DTPicker* ToDt;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\263.rpt"); }
};
