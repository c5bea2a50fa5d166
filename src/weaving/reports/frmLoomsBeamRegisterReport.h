// The beam register: the beams received in a period in one of seven states (in stock, not loaded,
// under production with a range of takas or metres still to weave, bhiran, sent to jobwork,
// despatched, all) and in one of four orders, each order and state its own report file and
// sub-header ending.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/MillReportFrame.h"

class QGroupBox;
class QLineEdit;

class frmLoomsBeamRegisterReport : public FormOf<frmLoomsBeamRegisterReport>,
                                   private ReportFormRules
{
    Q_OBJECT
public:
    frmLoomsBeamRegisterReport();

    QString SubHeaderText() const;
    QString SelectionText() const;
    QStringList SortFieldTexts() const;
    QString ReportFileNumber() const;

    MillReportFrame* Frame;
    // optBeamStatusBeamStock .. optBeamStatusAll, in the frame's order.
    std::vector<QRadioButton*> Status;
    // optBeamNoWise, optBeamDateWise, optLoomNoWise, optItemWise.
    std::vector<QRadioButton*> Sorting;
    QGroupBox* FrameSelectTakaMtrs;
    QRadioButton* OptTakas;
    QRadioButton* OptMtrs;
    QLineEdit* txtFrom;
    QLineEdit* txtTo;

protected:
    void Form_Load() override;

private:
    void StatusClicked();
    void ValidateReport(QString& message) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override;
};
