// The yarn consumption report: the yarn each grey woven in a range of production dates consumed
// by its ratios, for one firm or grey or all (or all, printing one yarn's rows), grey-wise (report
// file 233) or yarn-wise (235), from tbl_TempLoomsYarnConRatio filled at each run.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <QStringList>
#include <vector>

class QRadioButton;

class frmLoomsYarnConRatioReport : public FormOf<frmLoomsYarnConRatioReport>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsYarnConRatioReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> GreyYarnWise; // optGreyWise, optYarnWise

    enum Particular
    {
        Firm,
        Grey,
        Yarn
    };
    enum Layout
    {
        GreyWise,
        YarnWise
    };

protected:
    void Form_Load() override;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;

    QStringList m_unrated; // greys of the last fill without ratio lines
};
