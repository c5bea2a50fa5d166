/*
 * Enters, shows, changes and deletes takas: the taka's own row in tbl_LoomsProductionMan, its
 * weavers' daily metres in tbl_LoomsProductionTrn and the completed flag of its beams in
 * tbl_LoomsBeamEntry. The record object made in the constructor drives the commands, while the
 * methods here fill, check and write the fields for it. LoadFields and ClearFields set up the
 * state that the checks and the writing rely on: workers_ for the metres, beams_ for the loaded
 * beams, and storedRates_ and storedRate_ for the rates the shown taka was saved with. The taka
 * number is tested before a write and again during validation.
 */
#include "weaving/production/frmLoomsProductionEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/TakaNumbers.h"
#include "weaving/production/Beams.h"
#include "weaving/production/WorkerGrid.h"
#include "weaving/production/WorkerWage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString ProductionTitle = QStringLiteral("Production Entry");

// The two grids' frames hold them close: the width goes to the weavers' columns.
const QMargins FrameMargins(4, 2, 4, 4);

RecordEntryOptions ProductionOptions()
{
    RecordEntryOptions options;
    options.Title = ProductionTitle;
    options.Table = QStringLiteral("tbl_LoomsProductionMan");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Question = QStringLiteral("Are you sure..?");
    options.MoveMessageTitle = ProductionTitle;
    options.UpdateRefusedTitle = QStringLiteral("Taka Entry");
    // A taka on a challan or re-measured is refused before the question.
    options.GuardBeforeQuestion = true;
    // The taka as shown is its row (its beams among its columns) and its weavers' lines.
    options.LineTables = {{QStringLiteral("tbl_LoomsProductionTrn"), {}}};
    options.RecordName = QStringLiteral("Taka");
    // Search asks for a taka number and Reports opens the taka register (BeforeCommand).
    return options;
}

// An empty text becomes an invalid QVariant, which stands for no value, so that SaveColumns can
// tell a beam position with no beam from one holding a number.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A taka that a challan despatched (while it is shown saved) or that was re-measured keeps its
// number and cannot be deleted.
bool TakaLocked(Connection& connection, const QString& takaNo, bool saved)
{
    // SaveColumns stores the number trimmed, so the lookup has to trim too or a stray space would
    // hide a match. An empty number belongs to no taka yet and is never locked.
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return false;
    // The table name goes into the SQL text because a placeholder can stand only for a value; the
    // two callers below pass fixed names, and the number itself is bound.
    const auto holds = [&connection, &number](const QString& table) {
        return connection.HasRow(
            QStringLiteral("SELECT 1 FROM %1 WHERE TakaNo = ? LIMIT 1").arg(table), {number});
    };
    // With saved false only the second table is asked, so an unsaved entry whose number already
    // stands in tbl_LoomsTPEntry is still locked, while a match on a challan is ignored.
    return (saved && holds(QStringLiteral("tbl_LoomsChallanTrn"))) ||
           holds(QStringLiteral("tbl_LoomsTPEntry"));
}

} // namespace

frmLoomsProductionEntry::frmLoomsProductionEntry()
{
    SetCaption(QStringLiteral("Taka Entry......"));
    // Has to come first: it creates the layout that the button panel is added to, the serial
    // number box handed to MakeRecord and the controls listed for highlighting. Run later, those
    // pointers would not yet be set.
    BuildFields();
    RecordEntryForm& record = MakeRecord(ProductionOptions(), txtSrNo);
    record.BeforeCommand = [this](int index) { BeforeCommand(index); };
    layout()->addWidget(record.ButtonPanel());
    record.HighlightOnFocus({txtLoomName, txtTakaNo, txtDesignNo, txtGridTextBox, DTStartingDt,
                             DTFoldingDt, DTSalaryDt, cmdGetItemName, cmdGetGradeName,
                             cmdGetShadeName, cmdAddWorker});
    WireFields();
    WireGrid();
    WirePicks();
    // 960 x 640 pixels: the whole form within a 1024 x 768 screen's main window.
    Resize(14400, 9600);
}

void frmLoomsProductionEntry::BuildFields()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(4);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    auto box = [this](const char* name, bool readOnly = false) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMinimumWidth(60);
        return readOnly ? Tinted(edit) : edit;
    };
    // A hidden box keeps the master's code beside the name the user sees. SaveColumns writes the
    // code from here and not the name, so whatever changes a name must change its code box as
    // well. Being disabled, it cannot take the focus.
    auto hidden = [&box](const char* name) {
        QLineEdit* edit = box(name);
        edit->setEnabled(false);
        edit->hide();
        return edit;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // The pick buttons stay as narrow as their captions.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        return b;
    };
    auto picker = [this](const char* name) {
        auto* p = new DTPicker(this);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };
    // Three captioned fields a row.
    int row = 0;
    // Each side takes two grid columns, the caption in side * 2 and the fields in the one after
    // it: side 1 fills columns 2 and 3. The first field gets the stretch and the rest get none, so
    // a name box widens while the pick buttons beside it stay narrow.
    auto place = [this, grid, &row](int side, const QString& caption,
                                    std::initializer_list<QWidget*> fields) {
        auto* label = new QLabel(caption, this);
        grid->addWidget(label, row, side * 2);
        auto* line = new QHBoxLayout;
        bool first = true;
        for (QWidget* field : fields) {
            line->addWidget(field, first ? 1 : 0);
            first = false;
        }
        grid->addLayout(line, row, side * 2 + 1);
        return label;
    };

    // The names stand in the first column, each as wide as the longest name a master takes; the
    // figures and dates in the two columns beside them. The rows are placed by `at`, the
    // controls made in the order the keys walk them.
    const auto at = [&row](int r) {
        // The place lambda reads this same variable by reference and does not move it on, so a new
        // row begins only with a call here.
        row = r;
        return r;
    };
    // Qt's default Tab chain follows the order in which widgets are created. Moving one of these
    // creating calls therefore changes the keyboard order, even where the control keeps its cell
    // in the grid.
    txtSrNo = box("txtSrNo", true);
    txtLoomName = box("txtLoomName");
    txtLoomCode = hidden("txtLoomCode");
    txtFirmName = box("txtFirmName", true);
    at(0);
    place(1, QStringLiteral("Serial No :"), {txtSrNo});
    place(0, QStringLiteral("Loom No. :"), {txtLoomName});
    at(1);
    place(0, QStringLiteral("Firm Name :"), {txtFirmName});
    DTStartingDt = picker("DTStartingDt");
    DTFoldingDt = picker("DTFoldingDt");
    DTSalaryDt = picker("DTSalaryDt");
    at(0);
    place(2, QStringLiteral("Starting Date :"), {DTStartingDt});
    at(1);
    place(2, QStringLiteral("End Date :"), {DTFoldingDt});
    at(2);
    place(2, QStringLiteral("Salary Date :"), {DTSalaryDt});
    txtBeamNo = box("txtBeamNo", true);
    txtItemCode = hidden("txtItemCode");
    txtItemName = box("txtItemName", true);
    cmdGetItemName = button("cmdGetItemName", "...");
    txtItemRate = box("txtItemRate");
    at(1);
    place(1, QStringLiteral("Beam No. :"), {txtBeamNo});
    at(2);
    place(0, QStringLiteral("Grey :"), {txtItemName, cmdGetItemName});
    place(1, QStringLiteral("Rate :"), {txtItemRate});
    txtTakaMtrs = box("txtTakaMtrs");
    txtTakaWt = box("txtTakaWt");
    txtTakaNo = box("txtTakaNo");
    at(3);
    place(1, QStringLiteral("Taka Mtrs :"), {txtTakaMtrs});
    place(2, QStringLiteral("Taka Wt. :"), {txtTakaWt});
    at(4);
    place(1, QStringLiteral("Taka No. :"), {txtTakaNo});
    txtGradeCode = hidden("txtGradeCode");
    txtGradeName = box("txtGradeName", true);
    cmdGetGradeName = button("cmdGetGradeName", "...");
    txtBeamTakaNo = box("txtBeamTakaNo", true);
    txtDesignNo = box("txtDesignNo");
    at(3);
    place(0, QStringLiteral("Grade :"), {txtGradeName, cmdGetGradeName});
    at(4);
    place(2, QStringLiteral("Beam Taka No :"), {txtBeamTakaNo});
    at(5);
    place(1, QStringLiteral("Design :"), {txtDesignNo});
    txtShadeCode = hidden("txtShadeCode");
    txtShadeName = box("txtShadeName", true);
    cmdGetShadeName = button("cmdGetShadeName", "...");
    cmdClearShadeName = button("cmdClearShadeName", "Clear");
    txtShadeGroupName = box("txtShadeGroupName", true);
    txtWorkerRate = box("txtWorkerRate");
    at(4);
    place(0, QStringLiteral("Shade :"), {txtShadeName, cmdGetShadeName, cmdClearShadeName});
    at(5);
    place(0, QStringLiteral("Shade Group :"), {txtShadeGroupName});
    place(2, QStringLiteral("Change Worker Rate :"), {txtWorkerRate});
    for (QLineEdit* name :
         {txtLoomName, txtFirmName, txtItemName, txtGradeName, txtShadeName, txtShadeGroupName})
        ShowWholeNames(name);
    // The middle column's numbers: room for metres of six digits with their paise.
    for (QLineEdit* figure : {txtSrNo, txtBeamNo, txtItemRate, txtTakaMtrs, txtTakaNo, txtDesignNo})
        figure->setMinimumWidth(
            figure->fontMetrics().horizontalAdvance(QStringLiteral("999999.99")) + 12);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    // The weavers' grid takes what the beams' grid leaves: with two weavers every day's total
    // shows beside their metres at the opening size, with three in the window maximised.
    middle->addWidget(BuildWorkerFrame(), 1);
    middle->addWidget(BuildBeamFrame(), 0);

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    auto* totals = new QGridLayout;
    bottom->addLayout(totals);
    txtWorkerMtrsTot = box("txtWorkerMtrsTot", true);
    txtWorkerAmtTot = box("txtWorkerAmtTot", true);
    txtExtra = box("txtExtra", true);
    totals->addWidget(new QLabel(QStringLiteral("Totals :  Mtrs. :"), this), 0, 0);
    totals->addWidget(txtWorkerMtrsTot, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Amount :"), this), 0, 2);
    totals->addWidget(txtWorkerAmtTot, 0, 3);
    totals->addWidget(new QLabel(QStringLiteral("Extra Mtr :"), this), 1, 0);
    totals->addWidget(txtExtra, 1, 1);
    Command1 = new QPushButton(QStringLiteral("Go to &Beam Entry"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    totals->addWidget(Command1, 1, 2, 1, 2);

    auto* analysis = new QGroupBox(QStringLiteral("Wt. Analysis"), this);
    analysis->setObjectName(QStringLiteral("fraWtAnalysis"));
    auto* analysisGrid = new QGridLayout(analysis);
    analysisGrid->setContentsMargins(4, 2, 4, 2);
    // The boxes are created with the form as parent, and adding them to the group's layout moves
    // them under the group box, which then owns them. They are read-only because they show results
    // and take no entry.
    txtActualMtrs = box("txtActualMtrs", true);
    txtActualWt = box("txtActualWt", true);
    txtStdWt = box("txtStdWt", true);
    txtShouldBeWt = box("txtShouldBeWt", true);
    txtWtDiff = box("txtWtDiff", true);
    lblWtDiff = new QLabel(QStringLiteral("Wt.Diff. :"), analysis);
    lblWtDiff->setObjectName(QStringLiteral("lblWtDiff"));
    analysisGrid->addWidget(new QLabel(QStringLiteral("Mtrs :"), analysis), 0, 0);
    analysisGrid->addWidget(txtActualMtrs, 0, 1);
    analysisGrid->addWidget(new QLabel(QStringLiteral("Wt. :"), analysis), 0, 2);
    analysisGrid->addWidget(txtActualWt, 0, 3);
    analysisGrid->addWidget(new QLabel(QStringLiteral("Std. Wt. :"), analysis), 0, 4);
    analysisGrid->addWidget(txtStdWt, 0, 5);
    analysisGrid->addWidget(new QLabel(QStringLiteral("Should Be Wt. :"), analysis), 1, 0);
    analysisGrid->addWidget(txtShouldBeWt, 1, 1);
    analysisGrid->addWidget(lblWtDiff, 1, 2);
    analysisGrid->addWidget(txtWtDiff, 1, 3);
    bottom->addWidget(analysis, 1);
}

QWidget* frmLoomsProductionEntry::BuildBeamFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Beam Details.."), this);
    frame->setObjectName(QStringLiteral("fraBeamDetails"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(FrameMargins);
    MSHBeamDetails = new FlexGrid(frame);
    MSHBeamDetails->setObjectName(QStringLiteral("MSHBeamDetails"));
    MSHBeamDetails->setMinimumHeight(90);
    column->addWidget(MSHBeamDetails);
    return frame;
}

// Builds the weavers' grid and the WorkerGrid that runs it, so workers_ can be used only after
// BuildFields has called this. The text box is left out of the column layout and handed to
// WorkerGrid together with the grid; LoadFields hides it once a taka has been loaded.
QWidget* frmLoomsProductionEntry::BuildWorkerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Production Details"), this);
    frame->setObjectName(QStringLiteral("fraProductionDetails"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(FrameMargins);
    MSHFlexGrid1 = new FlexGrid(frame);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumHeight(90);
    column->addWidget(MSHFlexGrid1, 1);
    txtGridTextBox = new QLineEdit(frame);
    txtGridTextBox->setObjectName(QStringLiteral("txtGridTextBox"));
    cmdAddWorker = new QPushButton(QStringLiteral("&Add Worker"), frame);
    cmdAddWorker->setObjectName(QStringLiteral("cmdAddWorker"));
    column->addWidget(cmdAddWorker, 0, Qt::AlignLeft);
    workers_ = new WorkerGrid(*this, *MSHFlexGrid1, txtGridTextBox);
    return frame;
}

void frmLoomsProductionEntry::Form_Load()
{
    // Adding a weaver by button belongs to the "Columns" grid style only. ValidateFields looks at
    // the same setting before it insists on weavers and on a worker rate, so the two have to stay
    // in step.
    cmdAddWorker->setVisible(TakaEntryGridStyle == QLatin1String("Columns"));
    Record().Form_Load();
}

void frmLoomsProductionEntry::Form_Activate()
{
    // Checked again each time the form is activated, since the shown taka may have gone on a
    // challan or been re-measured while another window was in use.
    txtTakaNo->setEnabled(VerifyTable());
}

bool frmLoomsProductionEntry::VerifyTable()
{
    // True means the number is free to change. This overload judges the number in the box, and
    // takes an empty serial number as a taka not yet saved; the overload with a key judges the
    // stored number instead.
    return !TakaLocked(*CompanyConnection, txtTakaNo->text(), !txtSrNo->text().isEmpty());
}

// ---- The record ---------------------------------------------------------------------------------

void frmLoomsProductionEntry::ClearFields()
{
    // The rates of the taka shown before must not carry over. With storedRate_ at 0, a new taka's
    // rate with too many decimals matches no stored rate in ValidateFields and is refused.
    storedRates_.clear();
    storedRate_ = 0;
    // The loom can be chosen only for a new taka. LoadFields makes the box read-only, so a saved
    // taka stays on its loom.
    txtLoomName->setReadOnly(false);
    for (DTPicker* date : {DTStartingDt, DTFoldingDt, DTSalaryDt})
        date->SetValue(QDate::currentDate());
    for (QLineEdit* emptied :
         {txtLoomCode, txtLoomName, txtFirmName, txtBeamNo, txtItemCode, txtItemName, txtDesignNo,
          txtShadeCode, txtShadeName, txtShadeGroupName, txtTakaNo, txtBeamTakaNo, txtWorkerMtrsTot,
          txtWorkerAmtTot})
        emptied->clear();
    for (QLineEdit* zero : {txtItemRate, txtTakaMtrs, txtTakaWt, txtWorkerRate})
        zero->setText(QStringLiteral("0"));
    // The grade of the latest taka; grade 1 (the master's "NONE") before the first, both boxes
    // empty where the master does not hold it.
    const QVariant grade = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT GradeCode FROM tbl_LoomsProductionMan ORDER BY SrNo DESC LIMIT 1"));
    // A null grade can mean that there is no taka yet or that the latest one has no grade, and the
    // second query tells the two apart. Only an empty table leads to grade 1.
    if (grade.isNull() && !CompanyConnection->HasRow(
                              QStringLiteral("SELECT 1 FROM tbl_LoomsProductionMan LIMIT 1"))) {
        const QVariant first =
            FirstValue(*CompanyConnection,
                       QStringLiteral("SELECT Name FROM tbl_LoomsGradeMaster WHERE Code = 1"));
        // Without a grade 1 in the master the code stays empty too, so ValidateFields asks for a
        // grade and no code is saved that the master lacks.
        txtGradeCode->setText(first.isNull() ? QString() : QStringLiteral("1"));
        txtGradeName->setText(PlainText(first));
    } else {
        txtGradeCode->setText(PlainText(grade));
        txtGradeName->setText(PlainText(FirstValue(
            *CompanyConnection,
            QStringLiteral("SELECT Name FROM tbl_LoomsGradeMaster WHERE Code = ?"), {grade})));
    }
    workers_->Clear();
    ClearBeams();
    // Undoes the lock that a despatched or re-measured taka may have left on the box.
    txtTakaNo->setEnabled(true);
}

void frmLoomsProductionEntry::LoadFields(const QVariantMap& row)
{
    const auto text = [&row](const char* column) {
        const QVariant value = row.value(QString::fromLatin1(column));
        return value.isNull() ? QString() : PlainText(value);
    };
    txtLoomName->setReadOnly(true);
    DTStartingDt->SetValue(ToDate(row.value(QStringLiteral("StartingDate"))));
    DTFoldingDt->SetValue(ToDate(row.value(QStringLiteral("FoldingDate"))));
    DTSalaryDt->SetValue(ToDate(row.value(QStringLiteral("SalaryDate"))));
    txtLoomCode->setText(text("LoomCode"));
    // The loom's number and firm are looked up by code, as the taka's row keeps only the code.
    // When the loom is not found both boxes are emptied, so nothing of the taka shown before
    // remains.
    const std::optional<QVariantMap> loom = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT LoomNo, FirmName FROM qry_LoomsMaster WHERE LoomsMasterCode = ?"),
        {row.value(QStringLiteral("LoomCode"))});
    txtLoomName->setText(loom ? PlainText(loom->value(QStringLiteral("LoomNo"))) : QString());
    txtFirmName->setText(loom ? PlainText(loom->value(QStringLiteral("FirmName"))) : QString());
    txtBeamNo->setText(text("BeamNo"));
    txtItemCode->setText(text("ItemCode"));
    txtItemName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_ItemMaster WHERE Code = ?"),
        {row.value(QStringLiteral("ItemCode"))})));
    txtGradeCode->setText(text("GradeCode"));
    txtGradeName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_LoomsGradeMaster WHERE Code = ?"),
        {row.value(QStringLiteral("GradeCode"))})));
    txtDesignNo->setText(text("DesignNo"));
    txtBeamTakaNo->setText(text("BeamTakaNo"));
    // Null and 0 both mean no shade, because SaveColumns writes a number even when the code box is
    // empty. Treating 0 as a code would show "0" in the hidden box and search the master for it.
    const QVariant shade = row.value(QStringLiteral("ShadeCode"));
    const std::optional<QVariantMap> shadeRow =
        shade.isNull() || shade.toLongLong() == 0
            ? std::nullopt
            : FirstRow(*CompanyConnection,
                       QStringLiteral("SELECT ShadeName, ShadeGroupName FROM "
                                      "qry_LoomsShadeMasterReport WHERE ShadeCode = ?"),
                       {shade});
    txtShadeCode->setText(shade.isNull() || shade.toLongLong() == 0 ? QString() : PlainText(shade));
    txtShadeName->setText(shadeRow ? PlainText(shadeRow->value(QStringLiteral("ShadeName")))
                                   : QString());
    txtShadeGroupName->setText(
        shadeRow ? PlainText(shadeRow->value(QStringLiteral("ShadeGroupName"))) : QString());
    txtTakaMtrs->setText(FormatNumber(row.value(QStringLiteral("TakaMtrs")).toDouble(), 2));
    txtTakaWt->setText(FormatNumber(row.value(QStringLiteral("TakaWt")).toDouble(), 3));
    txtTakaNo->setText(text("TakaNo"));

    const QVariant srNo = row.value(QStringLiteral("SrNo"));
    GreyFromBeam(false);
    // Set after GreyFromBeam, so that the rate saved with the taka is the one left in the box and
    // not a rate proposed from the beam.
    txtItemRate->setText(RateShown(row.value(QStringLiteral("ItemRate")).toDouble()));
    // One box has to stand for the whole taka, so it takes the rate of the line with the lowest
    // RowNo. The rates of the separate lines are kept in storedRates_ further down.
    const QVariant rate = FirstValue(
        *CompanyConnection,
        QStringLiteral(
            "SELECT WorkerRate FROM tbl_LoomsProductionTrn WHERE SrNo = ? ORDER BY RowNo "
            "LIMIT 1"),
        {srNo});

    // The weavers in the order of their codes, each column keeping its code.
    QList<GridWorker> weavers;
    QList<WorkerMetres> lines;
    {
        // DISTINCT gives each weaver one entry however many days he worked: lines for weaver 7 on
        // two days and weaver 9 on one give 7 and 9. The LEFT JOIN keeps a weaver whose row is no
        // longer in the employee master, without a name, so that his metres still have a place.
        Statement statement = CompanyConnection->Prepare(QStringLiteral(
            "SELECT DISTINCT t.EmployeeCodeForWorker, e.Name FROM tbl_LoomsProductionTrn t LEFT "
            "JOIN tbl_LoomsEmployeeMaster e ON e.Code = t.EmployeeCodeForWorker WHERE t.SrNo = ? "
            "ORDER BY t.EmployeeCodeForWorker"));
        statement.Bind({srNo});
        while (statement.Step())
            weavers.append({statement.Value(0).toLongLong(), PlainText(statement.Value(1))});
    }
    {
        Statement statement = CompanyConnection->Prepare(QStringLiteral(
            "SELECT RowNo, ProductionDate, EmployeeCodeForWorker, WorkerMtrs, WorkerRate FROM "
            "tbl_LoomsProductionTrn WHERE SrNo = ? ORDER BY ProductionDate, "
            "EmployeeCodeForWorker"));
        statement.Bind({srNo});
        // The entries collected in lines carry no rate, so each line's saved rate is kept apart,
        // under its day and weaver. Clearing first drops the entries of the taka loaded before.
        storedRates_.clear();
        while (statement.Step()) {
            lines.append({statement.Value(0).toInt(), ToDate(statement.Value(1)),
                          statement.Value(2).toLongLong(), statement.Value(3).toDouble()});
            storedRates_.insert({lines.last().Day, lines.last().WorkerCode},
                                statement.Value(4).toDouble());
        }
    }
    workers_->Clear();
    // The weavers go in before LoadLines runs below, so that each line finds the weaver it belongs
    // to.
    workers_->SetWorkers(weavers);
    ShowBeams(BeamsOfTaka(*CompanyConnection, srNo), false);
    // Set a second time, so that the stored number stands whatever ShowBeams has left in the box.
    txtBeamNo->setText(text("BeamNo"));
    // The rate as stored, to its last decimal, once the beam and the grey have proposed theirs. A
    // taka without worker lines shows the rate of an empty taka, "0", not the one of the taka
    // shown before.
    txtWorkerRate->setText(rate.isNull() ? QStringLiteral("0") : WorkerRateText(rate.toDouble()));
    // Read back through CurrentWorkerRate and ValueOfText, just as ValidateFields reads the rate.
    // The same text then gives the same double, and the exact comparison there holds for a rate
    // nobody touched.
    storedRate_ = ValueOfText(CurrentWorkerRate);
    workers_->LoadLines(lines);
    txtGridTextBox->hide();
    // Left until the end because VerifyTable reads the number box, which must already hold this
    // taka's number.
    txtTakaNo->setEnabled(VerifyTable());
}

// Gives one message for each table that already holds the number, or an empty list when it is
// free. The key goes along with the production table's SrNo so that the taka's own row can be told
// from a clash; a null key stands for a taka not yet saved.
QList<QString> frmLoomsProductionEntry::TakaClashMessages(const QVariant& key)
{
    QList<QString> messages;
    for (const TakaTable table :
         TakaNumberClashes(*CompanyConnection, txtTakaNo->text(),
                           {TakaTable::Production, QStringLiteral("SrNo"), key})) {
        switch (table) {
        case TakaTable::Production:
            messages << QStringLiteral("This Taka No. Already Exists In Taka Entry...");
            break;
        case TakaTable::OpeningStock:
            messages << QStringLiteral("This Taka No. Already Exists In Opening Entry...");
            break;
        case TakaTable::Received:
            messages << QStringLiteral("This Taka No. Already Exists In Received Entry...");
            break;
        case TakaTable::JobworkReceived:
            messages << QStringLiteral(
                "This Taka No. Already Exists In Taka Received Entry-Jobwork...");
            break;
        }
    }
    return messages;
}

bool frmLoomsProductionEntry::CheckTakaNo()
{
    Record().ValidationMessage.clear();
    // An empty serial number box marks a new taka, which has no row of its own. For a saved one
    // the shown key is needed, or every update would find its own number taken.
    const QVariant key = txtSrNo->text().isEmpty() ? QVariant() : Record().ShownKey();
    const QList<QString> messages = TakaClashMessages(key);
    for (const QString& message : messages)
        MsgBox(message, vbOKOnly);
    return messages.isEmpty();
}

// Each failed check adds its line to message and the checks go on, so the user sees all the
// findings at once. No check may therefore rely on an earlier one having passed.
void frmLoomsProductionEntry::ValidateFields(const QVariant& key, QString& message)
{
    const auto fail = [&message](const QString& text) { message += text + MsgLineBreak; };
    if (txtLoomName->text().trimmed().isEmpty())
        fail(QStringLiteral("Loom No. Not Entered..."));
    if (txtBeamNo->text().trimmed().isEmpty())
        fail(QStringLiteral("Beam No. Not Entered..."));
    if (LeadingValue(txtItemCode->text()) == 0)
        fail(QStringLiteral("Grey Not Entered..."));
    if (LeadingValue(txtGradeCode->text()) == 0)
        fail(QStringLiteral("Grade Not Entered..."));
    if (txtTakaNo->text().trimmed().isEmpty())
        fail(QStringLiteral("Taka No. Not Entered..."));
    // The empty test has to stand before first(), which must not be called on an empty list.
    if (beams_.isEmpty() || beams_.first().BeamNo.trimmed().isEmpty())
        fail(QStringLiteral("Beam Not Loaded On This Loom..."));
    // The first entry of beams_ has to be the lower beam. SaveColumns takes only positions 2 to 9
    // from the list and writes the lower beam's number from txtBeamNo.
    if (beams_.isEmpty() || beams_.first().Position != QLatin1String("Lower Beam"))
        fail(QStringLiteral("Beam Not Loaded On This Loom..."));
    // The beams and the taka's number as shown, checked here inside the writing transaction:
    // another PC may have closed a beam, loaded one or taken a reopened beam's place since, or
    // put the taka whose number is being changed on a challan.
    if (const QString changed = TakaChangedSinceShown(
            *CompanyConnection, {.LoomCode = qlonglong(LeadingValue(txtLoomCode->text())),
                                 .SrNo = key,
                                 .TakaNo = txtTakaNo->text(),
                                 .Beams = beams_});
        !changed.isEmpty())
        fail(changed);
    const bool columns = TakaEntryGridStyle == QLatin1String("Columns");
    if (columns && ValueOfText(CurrentWorkerRate) == 0)
        fail(QStringLiteral(" Please Chack Worker Rate For This Item Not Entered..."));
    // A rate of more decimals than the wage prints show is refused, unless the taka keeps it.
    const double rate = ValueOfText(CurrentWorkerRate);
    if (columns && RateTooFine(rate) && rate != storedRate_)
        fail(RateTooFineMessage(QString::fromLatin1(kWorkerRateName)));
    // The extra metres as the box shows them, "#0.00".
    const double extra =
        RoundAsFormatted(ValueOfText(txtTakaMtrs->text()) - workers_->MetresTotal(), 2);
    // For a taka of 105.50 metres, weavers' metres of 104.75 leave 0.75 and pass, 104.50 leave
    // 1.00 and are refused, and 105.60 leave -0.10 and are refused by the next check. Rounding
    // comes first, so a remainder of 0.996 counts as 1.00 and a floating-point trace such as
    // -0.0000001 does not count as negative.
    if (extra >= 1)
        fail(QStringLiteral("Extra Mtr is More Than (Or Equal) To One..."));
    if (extra < 0)
        fail(QStringLiteral("Extra Mtr Cannot Have A Negative Value ..."));
    if (columns && workers_->Workers().isEmpty())
        fail(QStringLiteral("Workers Not Entered..."));
    // The limits on the extra metres do not cover this case: a taka of 0.50 metres with nothing
    // entered for the weavers leaves 0.50 extra and passes both of them.
    if (workers_->MetresTotal() == 0)
        fail(QStringLiteral("Total Mtrs is Zero..."));
    // Checked again in the writing transaction: another PC may have taken the number since.
    for (const QString& clash : TakaClashMessages(key))
        fail(clash);
    // The taka comes in on its folding day: no challan may have carried it out before that.
    TakaCameInBeforeMoved(*CompanyConnection, txtTakaNo->text(), DTFoldingDt->date(), message);
}

// The findings arrive joined in one text, so the rate box is chosen only when the rate message
// opens it. Otherwise a finding about the movement date leads to the folding date, and nullptr
// names no field at all.
QWidget* frmLoomsProductionEntry::FocusAfterRefusal(const QString& refusal)
{
    if (refusal.startsWith(RateTooFineMessage(QString::fromLatin1(kWorkerRateName))))
        return txtWorkerRate;
    return IsMovementDateFinding(refusal) ? DTFoldingDt : nullptr;
}

ColumnValues frmLoomsProductionEntry::SaveColumns()
{
    // Taken from the grid and not from the total box, so the stored total is the same figure that
    // ValidateFields has checked.
    const double metres = workers_->MetresTotal();
    ColumnValues columns{
        {QStringLiteral("TakaNo"), txtTakaNo->text().trimmed()},
        {QStringLiteral("LoomCode"), qlonglong(LeadingValue(txtLoomCode->text()))},
        {QStringLiteral("BeamNo"), txtBeamNo->text().trimmed()},
        {QStringLiteral("ItemCode"), qlonglong(LeadingValue(txtItemCode->text()))},
        {QStringLiteral("ItemRate"), LeadingValue(txtItemRate->text())},
        {QStringLiteral("TakaMtrs"), LeadingValue(txtTakaMtrs->text())},
        {QStringLiteral("TakaWt"), LeadingValue(txtTakaWt->text())},
        {QStringLiteral("OriginalTakaWt"), LeadingValue(txtTakaWt->text())},
        {QStringLiteral("StartingDate"), DTStartingDt->date()},
        {QStringLiteral("FoldingDate"), DTFoldingDt->date()},
        {QStringLiteral("SalaryDate"), DTSalaryDt->date()},
        {QStringLiteral("WorkerMtrsTot"), metres},
        // The lines' wages added, as "Amount :" shows them.
        {QStringLiteral("WorkerAmtTot"), TakaWages().ToDouble()},
        {QStringLiteral("GradeCode"), qlonglong(LeadingValue(txtGradeCode->text()))},
        {QStringLiteral("DesignNo"), txtDesignNo->text().trimmed()},
        {QStringLiteral("ShadeCode"), qlonglong(LeadingValue(txtShadeCode->text()))},
        {QStringLiteral("BeamTakaNo"), qlonglong(LeadingValue(txtBeamTakaNo->text()))}};
    // The beams above the lower one, each in the column of its position.
    for (int position = 2; position <= 9; ++position) {
        // All eight columns are written each time, null where beams_ has nothing for the position.
        // On an update this clears a beam that is no longer there; a taka woven from the lower
        // beam alone gets eight nulls.
        const QString column = QStringLiteral("BeamNoOfPosition%1").arg(position);
        QString beamNo;
        for (const BeamFigures& beam : beams_)
            if (BeamColumnOfPosition(beam.Position) == column)
                beamNo = beam.BeamNo;
        columns.append({column, TextOrNull(beamNo)});
    }
    return columns;
}

// Replaces all the taka's lines instead of matching old against new, so a line removed from the
// grid leaves nothing behind. It works on the connection it is given, which keeps the lines and
// beam flags together with the write of the taka's own row.
void frmLoomsProductionEntry::WriteLines(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_LoomsProductionTrn WHERE SrNo = ?"), {key});
    const QVariant item = qlonglong(LeadingValue(txtItemCode->text()));
    for (const WorkerMetres& line : workers_->Lines()) {
        // The same rate goes into the row and into its wage, so the stored WorkerRate and
        // WorkerAmt of a line agree. Lines of one taka may differ in rate, which is why it is
        // asked for line by line.
        const double rate = RateOfLine(line);
        connection.Execute(
            QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                           "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                           "ItemCode) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)"),
            {key, line.RowNo, line.Day, line.WorkerCode, line.Mtrs, rate,
             WorkerWage(line.Mtrs, rate).ToDouble(), item});
    }
    // Anything other than "YES" is written as "NO", so this update leaves only those two values in
    // the column. It also works backwards: a beam whose entry no longer says "YES" is opened
    // again. The lower beam is included.
    for (const BeamFigures& beam : beams_)
        connection.Execute(
            QStringLiteral("UPDATE tbl_LoomsBeamEntry SET BeamCompleted = ? WHERE BeamNo = ?"),
            {beam.Completed == QLatin1String("YES") ? QStringLiteral("YES") : QStringLiteral("NO"),
             beam.BeamNo});
}

// A first save and an update can share WriteLines, because its delete simply finds no rows under a
// new key.
void frmLoomsProductionEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteLines(connection, key);
}

void frmLoomsProductionEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteLines(connection, key);
}

void frmLoomsProductionEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_LoomsProductionTrn WHERE SrNo = ?"), {key});
}

// Removes the lines so that none are left pointing to a deleted taka. The beams are not touched
// here, and BeamCompleted keeps its value.
void frmLoomsProductionEntry::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_LoomsProductionTrn WHERE SrNo = ?"), {key});
}

// Reads the number from the table and not from the box, where the user may have typed another one:
// what counts is the number that challans and re-measurements already refer to. As the row is
// saved, both tables are asked. No text is added to reasons.
bool frmLoomsProductionEntry::VerifyTable(const QVariant& key, QString& reasons)
{
    Q_UNUSED(reasons);
    const QString stored = PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT TakaNo FROM tbl_LoomsProductionMan WHERE SrNo = ?"), {key}));
    return !TakaLocked(*CompanyConnection, stored, true);
}

// Save and Update first test the taka number against every taka table, each clash in its box.
bool frmLoomsProductionEntry::AuthoriseWrite(bool adding, const QVariant& key)
{
    Q_UNUSED(adding);
    Q_UNUSED(key);
    // Adding and updating need no separate paths, since CheckTakaNo works out the key from the
    // serial number box. The focus goes to the number box only if it is usable, as it is disabled
    // for a locked taka.
    if (CheckTakaNo())
        return true;
    RecordEntryForm::FocusIfUsable(txtTakaNo);
    return false;
}

void frmLoomsProductionEntry::AfterSave()
{
    // Reading the record back shows what was really stored and renews the state LoadFields keeps,
    // so that a further update compares with the rates just saved.
    Record().LoadRecord();
}

void frmLoomsProductionEntry::AfterUpdate()
{
    Record().LoadRecord();
}

QWidget* frmLoomsProductionEntry::FirstField()
{
    return txtLoomName;
}

void frmLoomsProductionEntry::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdSearch)
        SearchTakaNumber();
    else if (index == RecordEntryForm::cmdReports)
        ShowFormByName(QStringLiteral("frmLoomsTakaRegisterReport"));
}

void frmLoomsProductionEntry::SearchTakaNumber()
{
    const QString value =
        InputBox(QStringLiteral("Enter Taka Number :"), QStringLiteral("Search Entry"));
    // Cancelling the box and leaving it empty both give an empty text, and both end the search
    // without a message.
    if (value.isEmpty())
        return;
    // Records are found by SrNo, so the taka number is first turned into its serial number. It is
    // trimmed because saved numbers are.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM tbl_LoomsProductionMan WHERE TakaNo = ? LIMIT 1"),
        {value.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Taka Number Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
        return;
    }
    Record().FindRecord(PlainText(srNo));
}

// Static initialisation registers the form under this name, the same kind of name that
// BeforeCommand hands to ShowFormByName to open the register.
static const FormRegistration productionEntryRegistration{"frmLoomsProductionEntry",
                                                          HooksOf<frmLoomsProductionEntry>()};
