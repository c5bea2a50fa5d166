// The gaps in the numeric sale bill numbers, each missing number with the dates of the bills on
// either side of its gap.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLabel;

class frmMissingSalesBillNo : public FormOf<frmMissingSalesBillNo>, private ReportFormRules
{
    Q_OBJECT
public:
    frmMissingSalesBillNo();

    ReportForm* Report;
    QLabel* lblTitle;

    // Refills tbl_TempMissingBillNo; the number of missing bills.
    static int FillMissingBillNos(Connection& connection);

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override { Q_UNUSED(report); }
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\missingsalesbill.rpt"); }
};
