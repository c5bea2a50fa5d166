// The trial balances of several company files of the year one after another, grouped by company
// folder: the open company first, then each folder its tbl_MultiCompanyList names.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

#include <QStringList>

class DTPicker;
class QLabel;
class QRadioButton;

class frmMultiTrialBalanceReport : public FormOf<frmMultiTrialBalanceReport>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmMultiTrialBalanceReport();

    ReportForm* Report;
    QLabel* lblTitle;
    DTPicker* dtFrom; // hidden: always the year's first day
    DTPicker* dtTo;
    QRadioButton* optDetailed;
    QRadioButton* optSimple;
    QRadioButton* optCodeWise;
    QRadioButton* optNameWise;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    QStringList m_unreadable; // folders of the last fill whose file could not be read
};
