// The master-list report form: one form prints the lists of every master table. The opener sets
// ReportKey to the master's kind; the form sets its captions and options for that kind at load
// and, on "&Reports", prints the list the chosen type and sort name (the kinds and their report
// files are in MasterReportTable).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

struct MasterReportRow;

class QLabel;
class QPushButton;
class QRadioButton;
class ReportControl;

class frmMasterReports : public FormOf<frmMasterReports>, private ReportFormRules
{
    Q_OBJECT
public:
    frmMasterReports();

    // True when the chosen options make a report.
    bool ValidateReport() { return report_->ValidateReport(); }
    // The selective condition from the picks of the multiple-selection dialog.
    void GetSelectiveData();
    void cmdSelective_Click();
    void cmdReport_Click() { report_->cmdReport_Click(); }

    QRadioButton* optList;
    QRadioButton* optBalance;
    QRadioButton* optOutstanding;
    QRadioButton* optCodeWise;
    QRadioButton* optNameWise;
    QRadioButton* optCategoryWise;
    QRadioButton* optSimple;
    QRadioButton* optDetailed;
    QPushButton* cmdSelective;
    QPushButton* cmdOnline;
    QPushButton* cmdReport;
    QPushButton* cmdExit;
    QLabel* lblTitle;
    ReportControl* CrystalReport1;

    QString SelectiveCondition;
    QString SelectivePending; // "YES" after the Selective button, until the run that uses it

protected:
    void Form_Load() override;

private:
    void BuildControls();
    void WireFocusRules();
    QString ChosenType() const;
    QString ChosenSort() const;
    QString ReportFileFor(const QString& file, const QString& sort) const;
    void EnableDetail(bool enabled, bool selectSimple);
    // The list the chosen options name, or none.
    const MasterReportRow* ChosenRow() const;
    bool OptionsMakeReport() const;

    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
    void RunDone() override;

    ReportForm* report_;
    const MasterReportRow* row_ = nullptr; // the list of the run under way
};
