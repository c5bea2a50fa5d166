// The date-wise item balance: the closing stock of every day on which an item moved.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

// Declares a form that is also its own set of report rules. The rule overrides are private, so
// Report reaches them through the ReportFormRules base.
class DTPicker;
class QLabel;
class QPushButton;
class QRadioButton;

class frmItemDateWiseBalanceReport : public FormOf<frmItemDateWiseBalanceReport>,
                                     private ReportFormRules
{
    Q_OBJECT
public:
    frmItemDateWiseBalanceReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    QRadioButton* optAllItem;
    QPushButton* cmdSelectiveItems;

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    // The layout is fixed: choosing all or picked items changes the rows filled, not the file.
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\7.rpt"); }
};
