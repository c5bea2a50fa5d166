// The taka register: the woven takas of a range of folding, starting or salary dates, for one
// firm, quality or loom or for all, in detail (with or without sub-totals per date) or as a
// summary, selected from qry_LoomsProductionEntrySimpleReport (report files 199 to 203).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QRadioButton;

class frmLoomsTakaRegisterReport : public FormOf<frmLoomsTakaRegisterReport>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTakaRegisterReport();

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> ReportType;      // optDetailed, optSummary
    std::vector<QRadioButton*> DateWiseSubTots; // optDateWiseSubTotYes, optDateWiseSubTotNo

    // The texts of a run.
    QString SubHeaderText() const;
    QString SelectionText() const;
    QString ReportFile() override;

protected:
    void Form_Load() override;

private:
    void SetFormulas(ReportForm& report) override;
};
