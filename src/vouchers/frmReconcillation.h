// Bank reconciliation: the ledger rows of one account in a period, ticked off against the bank's
// statement. Each row gets the date the bank cleared it (Confirm) or loses it again (Clear); the
// mark is stored on the ledger row at once. The form shows the account's book balances and prints
// the reconciliation statement (report 68) of what was not cleared by the end of the period.
//
// The account and period are chosen in the Editing Entry dialog, which opens the form through
// Reconcile(); the form keeps them while it is open, so a change in the dialog meanwhile cannot
// send a mark to another account.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"
#include "vouchers/Reconciliation.h"

#include <QDate>
#include <QList>

class DTPicker;
class FlexGrid;
class QLineEdit;
class QPushButton;

class frmReconcillation : public FormOf<frmReconcillation>, private ReportFormRules
{
    Q_OBJECT
public:
    frmReconcillation();

    // Shows the form for the account and period (closing one open for another).
    static void Reconcile(qlonglong code, const QString& name, const QDate& from, const QDate& to);

    void FillGrid();
    void cmdConfirm_Click();
    void cmdClear_Click();

    qlonglong AccountCode() const { return code_; }
    const ReportForm& Report() const { return *report_; }

    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtBalBroughtForward;
    QLineEdit* txtDebitTot;
    QLineEdit* txtCreditTot;
    QLineEdit* txtBalance;
    DTPicker* dtReconciled;
    QPushButton* cmdConfirm;
    QPushButton* cmdClear;
    QPushButton* cmdReport;
    QPushButton* cmdExit;
    ReportControl* CrystalReport1;

protected:
    void Form_Load() override;

private:
    // Report run.
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    void ShowRow(int gridRow);
    void Mark(const QDate& clearedOn);
    void ChangeRowColour(int gridRow);

    ReportForm* report_ = nullptr;
    QList<Reconciliation::LedgerRow> rows_; // grid row r shows rows_[r - 1]
    qlonglong code_ = 0;
    QString name_;
    QDate from_;
    QDate to_;
};
