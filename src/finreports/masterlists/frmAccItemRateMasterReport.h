// The party-wise item rate report: the agreed rates of one party or all, for one item or all,
// on full or mini paper; its Editing Entry lists the same rates and opens a picked one in the
// rate master.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class ReportControl;

class frmAccItemRateMasterReport : public FormOf<frmAccItemRateMasterReport>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmAccItemRateMasterReport();

    bool ValidateReport() { return report_->ValidateReport(); }
    void cmdReport_Click() { report_->cmdReport_Click(); }

    QLineEdit* txtPartyCode;
    QLineEdit* txtPartyName;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdSelectParty;
    QPushButton* cmdClearParty;
    QPushButton* cmdSelectItem;
    QPushButton* cmdClearItem;
    QRadioButton* optFull;
    QRadioButton* optMini;
    QPushButton* cmdOnline;
    QPushButton* cmdReport;
    QPushButton* cmdExit;
    ReportControl* CrystalReport1;

protected:
    void Form_Load() override;

private:
    void OpenHelp(const QString& listKey);
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    ReportForm* report_;
};
