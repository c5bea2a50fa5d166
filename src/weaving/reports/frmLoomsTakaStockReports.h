// The taka stock: the takas that came in within a period and are still in stock at its end
// (detailed or summary), or every taka of the period with the challan it left on; for one taka,
// quality, loom or firm or for all, optionally only those whose weight per metre lies in a range,
// in one of five orders (report files 205, 207, 208 over tbl_TempLoomsTakaStock).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QLineEdit;
class QRadioButton;

class frmLoomsTakaStockReports : public FormOf<frmLoomsTakaStockReports>, private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTakaStockReports();

    QString SubHeaderText() const;
    QString SelectionText() const;
    QStringList SortFieldTexts() const;

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> ReportType; // optDetailed, optSummary, optDetailedWithDesp
    std::vector<QRadioButton*> Sorting;    // optTakaNoWise, optItemWise, optDateWise, optFirmWise,
                                           // optTakaMtrsWise
    QRadioButton* OptAll;
    QRadioButton* OptBetween;
    QLineEdit* txtFrom;
    QLineEdit* txtTo;

    enum Type
    {
        Detailed,
        Summary,
        DetailedWithDesp
    };
    enum Particular
    {
        TakaNo,
        Item,
        LoomNo,
        Firm
    };

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    std::unique_ptr<WorkTableFill> StartFill(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
