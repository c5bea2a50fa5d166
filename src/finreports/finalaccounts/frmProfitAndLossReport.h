// The trading and profit and loss account of the open company as on a date, with the gross profit
// and its percentage of sales, and the net profit or loss shared among the partners the user
// picks: the shares must come to 100 % before the report runs, and they are kept for that run only.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

#include <QVariant>
#include <vector>

class DTPicker;
class Money;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmProfitAndLossReport : public FormOf<frmProfitAndLossReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmProfitAndLossReport();

    ReportForm* Report;
    QLabel* lblTitle;
    QRadioButton* optDetailedYes;
    QRadioButton* optDetailedNo;
    DTPicker* dtTo;
    QLineEdit* txtCode;
    QLineEdit* txtName;
    QPushButton* cmdSelectParty;
    QLineEdit* txtSharePer;
    QLabel* lblProfitLossAmt;
    QLineEdit* txtNetProfitLoss;
    QLineEdit* txtLessShareAmt;
    QPushButton* cmdAcceptShare;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtTotPer;
    QLineEdit* txtTotAmt;

    QString GridValidationMessage;

    void GetNetProfitLoss();
    void cmdAcceptShare_Click();
    bool ValidateGrid();

protected:
    void Form_Load() override;

private:
    void ShowYearsNetProfitLoss();
    // Shows the net result `result` (above 0 a loss, 0 or below a profit); a null result leaves
    // the figure shown.
    void ShowNetProfitLoss(const QVariant& result);
    void GridDimAndTitle();
    void GridTotals();
    // The net profit or loss shown, as a positive amount.
    Money NetProfitLoss() const;
    // The percentages of the shares accepted, in the grid's order.
    std::vector<Money> AcceptedPercents() const;
    // The accepted shares and their total worked on `net` (a positive amount).
    void ShowShares(Money net);
    void dtTo_Change();
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    QString m_runId; // the run whose shares tbl_TempProfitLossShare holds
};
