// Takas received from jobwork: one entry per jobworker's challan with the quality woven, one line
// per taka with its number, the jobwork loom it was woven on, metres, weight, grade, design, shade
// and the beams (lower, middle, top) it was woven from. The numbers are proposed from the
// jobworker's prefix and stand once among all the mill's takas. Beside the lines, the beams of the
// current line's loom show what each still has to give; a beam is marked finished (Bhiran) there.
// A taka that has left on a delivery challan keeps its line and its entry.
#pragma once

#include "weaving/despatch/common/ChallanVoucherFormOf.h"

class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmLoomsJobworkTakaRecdEntry : public ChallanVoucherFormOf<frmLoomsJobworkTakaRecdEntry>
{
    Q_OBJECT
public:
    enum Column : int
    {
        colLineNo = 0,
        colDummy = 1,
        colTakaNo = 2,
        colLoomCode = 3,
        colLoomNo = 4,
        colMtrs = 5,
        colWt = 6,
        colAvgWt = 7,
        colShouldBe = 8,
        colWtDiff = 9,
        colGradeCode = 10,
        colGrade = 11,
        colDesignNo = 12,
        colShadeCode = 13,
        colShade = 14,
        colBeamTakaNo = 15,
        colLowerBeam = 16,
        colMiddleBeam = 17,
        colTopBeam = 18,
    };
    // The loaded-beam grid.
    enum BeamColumn : int
    {
        bcBeamNo = 0,
        bcLoadedDt = 1,
        bcPosition = 2,
        bcPMtrs = 3,
        bcPTakas = 4,
        bcShort = 5,
        bcBhiran = 6,
        bcBeamTakaNo = 7,
    };

    frmLoomsJobworkTakaRecdEntry();

    // Pick-list hand-backs.
    void JobworkerPicked(const QString& code, const QString& name);
    void QualityPicked(const QString& code, const QString& name);
    // A loom for the current line: refused, and the beam loading opened, while no unfinished beam
    // is loaded on it.
    void LoomPicked(const QString& code, const QString& name);

    // The proposed number of the next taka into NextTakaNo (nothing without a jobworker).
    void NextJobworkTakaNo();
    QString NextTakaNo;

    // The loaded-beam grid.
    void BeamDetailsClearGrid();
    // The unfinished beams of the current line's loom into the beam grid and the line's beam
    // columns, then their production.
    void GetBeamNosAndPositionOfThisLoom();
    // The beams a saved taka was woven from, else those of its loom.
    void ShowBeamsOfTaka();
    void ShowBeamProduction();
    // Marks the current beam of the beam grid finished, or running again, and saves the entry
    // with it: the flag is stored only with the entry, never without it.
    void ToggleBeamCompleted();

    QLineEdit* txtItemCode = nullptr;
    QLineEdit* txtItemName = nullptr;
    QPushButton* cmdGetItemName = nullptr;
    QLineEdit* txtStdWt = nullptr;
    QLineEdit* txtTakaNoPrefix = nullptr;
    QLineEdit* txtTotAvgWt = nullptr;
    QLineEdit* txtTotShouldBeWt = nullptr;
    QLineEdit* txtTotWtDiff = nullptr;
    QGroupBox* FrameBemDetails = nullptr;
    FlexGrid* MSHBeamDetails = nullptr;

private:
    void BuildLayout();
    void Wire();
    void ShowStdWt();
    void WeighLine(int row);
    void BeamDetailsGridDimAndTitle();
    bool NumberEntered(int col, int decimals);
    QVariant ShownSrNo() const;

    // The frame's parts this entry adds to.
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    ColumnValues SaveColumns() override;
    bool EnterOnColumn(int col) override;
    bool LeaveOnColumn(int col) override;
    // The design number and the beam's taka number as Enter writes them, without moving on.
    void WriteDesignNo();
    void WriteBeamTakaNo();
    void LineAppended(int row) override;
    void AfterTotals() override;
    // A stored entry is shown as loading shows it: the lines' weights, the beams of the line.
    void AfterSave() override;
    void AfterUpdate() override;
    void ShowStored();

    // The number Enter in the prefix proposed for line 1: a second Enter takes it back to propose
    // afresh; a number typed or stored there is kept.
    QString proposedFirstTaka_;
};
