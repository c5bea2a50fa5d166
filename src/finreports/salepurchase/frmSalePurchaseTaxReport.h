// The sale or purchase tax report (ReportKey "SaleTaxReport" or "PurchaseTaxReport"): totals per
// tax form of the bills of a period, filled into tbl_TempSalePurchaseTaxSummary, or the bills with
// their tax form straight from the detailed tax query.
#pragma once

#include "finreports/salepurchase/PurchaseChoice.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmSalePurchaseTaxReport : public FormOf<frmSalePurchaseTaxReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmSalePurchaseTaxReport();

    // Totals per tax form of the period into the work table; false when there were none.
    bool Filltbl_TempSalePurchaseTaxSummary(Connection& connection);

    ReportForm* Report;
    ReportControl& CrystalReport1() const { return Report->CrystalReport1(); }
    QLabel* lblTitle;
    QGroupBox* FramePurGenPur;
    QRadioButton* optOnlyPurchase;
    QRadioButton* optOnlyGenPurchase;
    QRadioButton* optPurGenPurBoth;
    PurchaseChoice Purchases;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optSummary;
    QRadioButton* optDetailed;

protected:
    void Form_Load() override;

private:
    bool Sale() const;
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
