// The takas with their weight against the standard weight of their quality for their length: in
// stock, despatched or both, for one firm, taka, quality or despatch challan or for all, optionally
// only those whose difference lies in a band (report files 209 and 246 over
// tbl_TempLoomsTakaVariation).
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;

class frmLoomsTakaVariationReport : public FormOf<frmLoomsTakaVariationReport>,
                                    private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsTakaVariationReport();

    QString SubHeaderText() const;
    QString SelectionText() const;
    QString ReportFileNumber() const;

    MillReportFrame* Frame;
    PickList* dbcCombo1;
    std::vector<QRadioButton*> Stock;      // optStkPending, optStkCleared, optStkBoth
    std::vector<QRadioButton*> Sorting;    // optTakaNoWise, optDateWise, optItemWise
    std::vector<QRadioButton*> ReportType; // OptNormal, OptDetails
    QGroupBox* FrameVariation;
    QRadioButton* OptVariationAll;
    QRadioButton* OptvariationBetween;
    QLineEdit* txtvariationfrom;
    QLineEdit* txtvariationTo;

    enum Particular
    {
        Party,
        TakaNo,
        Item,
        DespChlNo
    };
    enum Sort
    {
        TakaNoWise,
        DateWise,
        ItemWise
    };

protected:
    void Form_Load() override;

private:
    void VariationClicked();
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
