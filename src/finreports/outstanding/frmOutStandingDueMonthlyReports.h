// The party-by-month outstanding matrix: each party's open (or due) bills summed by month of bill
// over the twelve months ending with the "UpTo" date, older bills in one column.
#pragma once

#include "platform/ui/Form.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/reporting/ReportForm.h"

#include <QDate>
#include <array>
#include <optional>

class DTPicker;
class QLabel;
class QPushButton;
class QRadioButton;

class frmOutStandingDueMonthlyReports : public FormOf<frmOutStandingDueMonthlyReports>,
                                        private ReportFormRules
{
    Q_OBJECT
public:
    frmOutStandingDueMonthlyReports();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtTo;
    DTPicker* dtAsOn;
    QLabel* lblAsOn;
    QRadioButton* optOutStanding;
    QRadioButton* optDue;
    DTPicker* dtDueAsOn;
    QRadioButton* optNameWise;
    QPushButton* cmdSelectiveParty;

    QString SelectivePartiesFlag;
    // Index 1 .. 13: bucket 13 the first day of the "UpTo" month, 2 eleven months before it, 1 the
    // day before bucket 2 (everything older).
    std::array<QDate, 14> MonthBucketDates;
    std::array<QString, 14> MonthBucketLabels;

    void BuildMonthColumns();
    // The party rows with their month amounts, from the outstanding bill rows.
    void FillMonthlyParties(Connection& connection);

protected:
    void Form_Load() override;

private:
    void ValidateReport(QString& message) override;
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\57.rpt"); }
    // The outstanding bill rows the parties are made from are held for the whole run.
    bool PrepareRun(Connection& connection) override;
    void RunEnded(Connection& connection) override;
    std::optional<TempTableInUseGuard> bills_;
    bool Purchase() const;
};
