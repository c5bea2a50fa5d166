// Taka entry: one taka per entry, woven on an own loom: its beams, grey and rate, metres, weight,
// number, grade, design and shade, its dates, and the metres each weaver wove each day (the
// weavers' piece-rate wages are paid from those lines). Everything about a new taka follows from
// its loom: the beams it carries with what each has left, the grey and rate of the lower beam, the
// weavers of the loom's previous taka and, when the company numbers takas serially, the number.
// Saving the taka writes its header, one line per weaver and day, and each beam's completion flag
// in one transaction.
#pragma once

#include "shell/forms/RecordEntryFormOf.h"
#include "weaving/production/ProductionRules.h"
#include "weaving/production/WorkerWage.h"

#include <QDate>
#include <QMap>
#include <utility>

class DTPicker;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class WorkerGrid;
struct WorkerMetres;

class frmLoomsProductionEntry : public RecordEntryFormOf<frmLoomsProductionEntry>
{
    Q_OBJECT
public:
    frmLoomsProductionEntry();

    // Enter in the loom number box: the loom, its beams, grey, rate, dates, weavers and number.
    // False when no loom has the number.
    bool LookUpLoom();
    // True when no other taka holds the number; each clash is said in its own box.
    bool CheckTakaNo();
    // False while the shown taka stands on a challan or has been re-measured.
    bool VerifyTable();
    // The beam grid's current beam: "YES" and back (Enter or a double-click).
    void FlipBeamCompleted();
    void GetWorkerRate();
    void CalculateShouldBeWtAndWtDiff();
    // The "&Add Worker" pick: the weaver's column before the totals.
    void AddWorkerColumn(qlonglong code, const QString& name);
    // Enter on the empty search box of the weaver list: the first cell of the grid.
    void FocusFirstCell();

    // The rate a weaver's line is paid at: the one in the rate box, but a line of the shown taka
    // keeps its own while the box holds the rate the taka was shown with (a rate change may have
    // reached only some of its days).
    double RateOfLine(const WorkerMetres& line) const;
    // The taka's wages: its lines, each at its rate, by the one rule ("Amount :" and the stored
    // total).
    Money TakaWages() const;

    WorkerGrid& Workers() { return *workers_; }
    const QList<BeamFigures>& Beams() const { return beams_; }

    QString CurrentWorkerRate = QStringLiteral("0.00");
    QString LoomTakaNoPrefix;

    QLineEdit* txtSrNo;
    QLineEdit* txtLoomName;
    QLineEdit* txtLoomCode;
    QLineEdit* txtFirmName;
    DTPicker* DTStartingDt;
    DTPicker* DTFoldingDt;
    DTPicker* DTSalaryDt;
    QLineEdit* txtBeamNo;
    FlexGrid* MSHBeamDetails;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemName;
    QPushButton* cmdGetItemName;
    QLineEdit* txtItemRate;
    QLineEdit* txtTakaMtrs;
    QLineEdit* txtTakaWt;
    QLineEdit* txtTakaNo;
    QLineEdit* txtBeamTakaNo;
    QLineEdit* txtGradeCode;
    QLineEdit* txtGradeName;
    QPushButton* cmdGetGradeName;
    QLineEdit* txtDesignNo;
    QLineEdit* txtShadeCode;
    QLineEdit* txtShadeName;
    QLineEdit* txtShadeGroupName;
    QPushButton* cmdGetShadeName;
    QPushButton* cmdClearShadeName;
    QLineEdit* txtWorkerRate;
    FlexGrid* MSHFlexGrid1;
    QLineEdit* txtGridTextBox;
    QPushButton* cmdAddWorker;
    QLineEdit* txtWorkerMtrsTot;
    QLineEdit* txtWorkerAmtTot;
    QLineEdit* txtExtra;
    QLineEdit* txtActualMtrs;
    QLineEdit* txtActualWt;
    QLineEdit* txtStdWt;
    QLineEdit* txtShouldBeWt;
    QLineEdit* txtWtDiff;
    QLabel* lblWtDiff;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ClearFields() override;
    void LoadFields(const QVariantMap& row) override;
    void ValidateFields(const QVariant& key, QString& message) override;
    ColumnValues SaveColumns() override;
    bool VerifyTable(const QVariant& key, QString& reasons) override;
    void WriteWithRecord(Connection& connection, const QVariant& key) override;
    void RewriteWithRecord(Connection& connection, const QVariant& key) override;
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override;
    void DeleteWithRecord(Connection& connection, const QVariant& key) override;
    bool AuthoriseWrite(bool adding, const QVariant& key) override;
    void AfterSave() override;
    void AfterUpdate() override;
    QWidget* FirstField() override;
    QWidget* FocusAfterRefusal(const QString& refusal) override;

    void BuildFields();
    QWidget* BuildWorkerFrame();
    QWidget* BuildBeamFrame();
    void WireFields();
    void WireGrid();
    void WirePicks();
    void BeforeCommand(int index);
    void SearchTakaNumber();

    // The beam grid.
    void ShowBeams(const QList<BeamFigures>& beams, bool newTaka);
    void ClearBeams();
    void GreyFromBeam(bool newTaka);
    void StandardWeight();
    void ExtraMetres();
    void LayOutWorkersOfLoom();
    void DateRowsIfChanged(bool starting);
    void TakaNumberEntered();
    void WriteLines(Connection& connection, const QVariant& key);
    QList<QString> TakaClashMessages(const QVariant& key);

    WorkerGrid* workers_ = nullptr;
    QList<BeamFigures> beams_;
    // The shown taka's line rates as stored, by day and weaver, and the rate shown for them.
    QMap<std::pair<QDate, qlonglong>, double> storedRates_;
    double storedRate_ = 0;
    QDate startingOnFocus_;
    QDate foldingOnFocus_;
};
