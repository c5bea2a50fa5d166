// The upar report: each employee's upar ledger for a period, from his balance brought forward to
// the first day, with the running balance after every voucher; an employee without a voucher in the
// period prints his brought-forward balance alone. Its "&Editing Entry" opens the on-screen list of
// upar vouchers.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

#include <memory>

class DataCombo;
class DTPicker;
class QRadioButton;
class TempTableInUseGuard;

class frmEmployeeUparReport : public FormOf<frmEmployeeUparReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmEmployeeUparReport();
    ~frmEmployeeUparReport() override;

    // Writes the period's ledger into tbl_TempEmployeeUparDetailed from qry_EmployeeUparDetailed
    // (the balances brought forward filled just before). True: the report runs even over an
    // empty table.
    bool Filltbl_TempEmployeeUparDetailed(Connection& connection);

    ReportForm* Report;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    DataCombo* dbcCombo1;
    QRadioButton* optEmployeeWise;
    QRadioButton* optDateWise;
    QRadioButton* optDetailed;
    QRadioButton* optSummary;

protected:
    void Form_Load() override;

private:
    void BeforeValidate(bool forReport) override;
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    bool FillWorkTable(Connection& connection) override
    {
        return Filltbl_TempEmployeeUparDetailed(connection);
    }
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    std::unique_ptr<TempTableInUseGuard> balances_; // held from the balance fill to the run's end
    bool forReport_ = true;                         // the check is the report button's
};
