// The ledger entries of a period whose debit, credit or either amount lies within a range, for
// all or picked accounts: selected by the report engine from qry_AmountSelectionRange.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmAmountSelectionRangeReport : public FormOf<frmAmountSelectionRangeReport>,
                                      private ReportFormRules
{
    Q_OBJECT
public:
    frmAmountSelectionRangeReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QLineEdit* txtAmountSelectionFrom;
    QLineEdit* txtAmountSelectionTo;
    QRadioButton* optAllParty;
    QPushButton* cmdSelectiveParty;
    QRadioButton* optDebitColumn;
    QRadioButton* optCreditColumn;
    QRadioButton* optBothColumn;
    QRadioButton* optRefYes;
    QRadioButton* optRefNo;
    QRadioButton* optDetailsYes;
    QRadioButton* optDetailsNo;

    QString ColumnMode; // "Debit", "Credit" or "Both"

    // The record selection of the run.
    QString SelectionFormula() const;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
