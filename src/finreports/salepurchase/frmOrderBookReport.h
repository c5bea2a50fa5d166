// The order book report: the orders of a period by order date, pending, completed or all, for one
// party and/or one item or for all, through qry_OrderBook into 252.rpt.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DataCombo;
class DTPicker;
class QPushButton;
class QRadioButton;
class ReportControl;

class frmOrderBookReport : public FormOf<frmOrderBookReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmOrderBookReport();

    bool ValidateReport() { return report_->ValidateReport(); }
    void cmdReport_Click() { report_->cmdReport_Click(); }

    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optPendingOrder;
    QRadioButton* optCompletOrder;
    QRadioButton* optAllOrder;
    DataCombo* dbcParty;
    DataCombo* dbcItem;
    QPushButton* cmdOnline;
    QPushButton* cmdReport;
    QPushButton* cmdExit;
    ReportControl* CrystalReport1;

protected:
    void Form_Load() override;

private:
    void LoadPartyList();
    void LoadItemList();
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    ReportForm* report_;
};
