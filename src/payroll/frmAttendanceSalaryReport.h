// The salaries of the employees paid by the day, from their attendance of a period: a detailed
// list, a summary, a salary register or a salary voucher, for all employees, one employee type or
// one employee, each employee's upar balance on his first line.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class MillReportFrame;
class PickList;
class QRadioButton;
class UparDateBlock;

class frmAttendanceSalaryReport : public FormOf<frmAttendanceSalaryReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmAttendanceSalaryReport();

    // Writes the period's attendance lines into tbl_TempAttendanceSalary in type, name, date and
    // shift order, each employee's balance from the last upar fill on his first row, 0 on the rest.
    // Returns the number of rows.
    int Filltbl_TempAttendanceSalary(Connection& connection);

    QString SubHeaderText() const;
    QString SelectionFormula() const;
    QString ReportFile() override;

    MillReportFrame* Frame;
    PickList* EmployeeTypes;
    PickList* Employees;
    QRadioButton* optDetailed;
    QRadioButton* optSummary;
    UparDateBlock* Upar;

protected:
    void Form_Load() override;

private:
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;

    enum class Print
    {
        Detailed,
        Summary,
        Register,
        Voucher
    } m_print = Print::Summary;
};
