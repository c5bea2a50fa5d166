// The trial balance as on a date, name or code wise, simple or detailed by group and category.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class DTPicker;
class QLabel;
class QRadioButton;

class frmTrialBalanceReport : public FormOf<frmTrialBalanceReport>, private ReportFormRules
{
    Q_OBJECT
public:
    frmTrialBalanceReport();

    QLabel* lblTitle;
    DTPicker* dtFrom; // hidden: the trial balance always runs from the year's first day
    DTPicker* dtTo;
    QRadioButton* optNameWise;
    QRadioButton* optCodeWise;
    QRadioButton* optSimple;
    QRadioButton* optDetailed;
    ReportForm* Report;

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
