// The monthly sale or purchase tax report (ReportKey "SaleTaxMonthlyReport" or
// "PurchaseTaxMonthlyReport"): one row per bill of a period with its amount, or quantity, also in
// the column of its tax form, at most eight tax forms side by side, filled into
// tbl_TempSalePurchaseTaxMonthly.
#pragma once

#include "finreports/salepurchase/PurchaseChoice.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

#include <array>

class DTPicker;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmSalePurchaseTaxMonthlyReport : public FormOf<frmSalePurchaseTaxMonthlyReport>,
                                        private ReportFormRules
{
    Q_OBJECT
public:
    frmSalePurchaseTaxMonthlyReport();

    // The tax forms of the period in name order into TaxNames(1), (2), ...
    void LoadTaxNames(Connection& connection);

    ReportForm* Report;
    ReportControl& CrystalReport1() const { return Report->CrystalReport1(); }
    QLabel* lblTitle;
    QGroupBox* FramePurGenPur;
    QRadioButton* optOnlyPurchase;
    QRadioButton* optOnlyGenPurchase;
    QRadioButton* optPurGenPurBoth;
    PurchaseChoice Purchases;
    QRadioButton* optAmount;
    QRadioButton* optQuantity;
    QRadioButton* optSummary;
    QRadioButton* optDetailed;
    DTPicker* dtFrom;
    DTPicker* dtTo;

    std::array<QString, 9> TaxNames; // 1..8 used
    int TaxNameCount = 0;

protected:
    void Form_Load() override;

private:
    bool Sale() const;
    QStringList TaxNamesOfPeriod(Connection& connection);
    QString Source() const; // the detailed tax query and its type test
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
