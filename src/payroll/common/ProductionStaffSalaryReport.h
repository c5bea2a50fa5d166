// The wage reports of the staff paid on the mill's production, written once for the master, the
// mendor and the folder: the metres of the takas of a date range (by folding or production date,
// for the folder also by despatch date), of every weaving firm or one, at the quality's labour
// cost of the chosen trade, printed under the name of the employee chosen with his upar balance.
#pragma once

#include "shell/reporting/MillReportFrame.h"

#include <QObject>

class Form;
class PickList;
class QRadioButton;
class UparDateBlock;

// What tells the three forms apart; report files as Detailed and Summary of each date basis.
struct ProductionStaffKind
{
    const char* Title;       // "Master Salary Reports"
    const char* ComboName;   // "dbcMaster"
    const char* NameCaption; // "Select Master"
    const char* NotEntered;  // "Master Not Entered..."
    const char* TypeCaption; // "Select Report Type"
    const char* FoldingFiles[2];
    const char* ProductionFiles[2];
    const char* DespatchFiles[2]; // nullptr: no despatch date
};
extern const ProductionStaffKind kMasterKind;
extern const ProductionStaffKind kMendorKind;
extern const ProductionStaffKind kFolderKind;

class ProductionStaffSalaryReport : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    ProductionStaffSalaryReport(Form& form, const ProductionStaffKind& kind);

    void Form_Load();

    QString SubHeaderText() const;
    QString SelectionFormula() const;
    QString ReportFile() override;
    // The chosen employee's balance from the balances filled last (0 without a row).
    double CalculateGrandTotUpar(Connection& connection) const;
    double GrandTotUpar = 0;

    MillReportFrame* Frame;
    QRadioButton* optFoldingDate;
    QRadioButton* optProductionDate;
    QRadioButton* optDespatchDate = nullptr; // the folder's only
    PickList* Firms;
    PickList* Employees;
    QRadioButton* optDetailed;
    QRadioButton* optSummary;
    UparDateBlock* Upar;

private:
    void ValidateReport(QString& message) override;
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    void DespatchChosen(bool chosen);

    const ProductionStaffKind& m_kind;
};
