/*
 * Runs the entry of takas received from a jobworker. A shared challan voucher, set up by
 * TakaRecdOptions, keeps the header and the line grid; this form adds the quality, the weight
 * figures and a grid of loaded beams. Picks come back through the table near the end: a picked
 * loom fills the hidden beam cells of its line, and ShowBeamProduction then works out what is left
 * on each beam, counting lines on screen too. The standard weight box feeds both WeighLine and the
 * totals, so it has to be filled before they run.
 */
#include "jobwork/frmLoomsJobworkTakaRecdEntry.h"

#include "jobwork/JobworkTakas.h"
#include "jobwork/frmLoomsJobworkBeamLoadedEntry.h"
#include "jobwork/frmLoomsJobworkTakaRecdEntryReport.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerErrors.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/common/TakaNumbers.h"
#include "weaving/despatch/common/TakaChallans.h"
#include "weaving/production/Beams.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Entry = frmLoomsJobworkTakaRecdEntry;

const QString EntryTitle = QStringLiteral("Taka Recevied Entry (Jobwork)");
const QString LineTitle = QStringLiteral("Taka Received Entry (Jobwork)");
const QString BeamNotLoaded = QStringLiteral("Beam Not Loaded On This Loom...");
const QColor ProductionColour(0xFF, 0x80, 0x00); // the computed cells of the beam grid
const QColor OpenColour(0xFF, 0xFF, 0xFF);

// Opens the pick list that the key names. The global HelpListKey is set first because ShowHelp is
// given no argument, and the callable it returns is tested since it may be empty.
void ShowList(const QString& key)
{
    HelpListKey = key;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// The takas that clash elsewhere in the mill, in the words of this entry.
void TakaElsewhere(Connection& connection, const QString& takaNo, QString& message)
{
    // The asker tells the shared search which entry is asking. Each clash outside this entry's own
    // table adds a sentence, so one number can give several at once.
    for (const TakaTable table :
         TakaNumberClashes(connection, takaNo, TakaAsker{.Table = TakaTable::JobworkReceived})) {
        switch (table) {
        case TakaTable::Production:
            message += QStringLiteral("This Taka No. Already Exists In Production Entry...") +
                       MsgLineBreak;
            break;
        case TakaTable::OpeningStock:
            message +=
                QStringLiteral("This Taka No. Already Exists In Opening Entry...") + MsgLineBreak;
            break;
        case TakaTable::Received:
            message +=
                QStringLiteral("This Taka No. Already Exists In Taka Return / Received Entry...") +
                MsgLineBreak;
            break;
        case TakaTable::JobworkReceived:
            break; // the frame's own rule ("This Taka No. Already Exists...")
        }
    }
}

// Describes this entry to the shared voucher: tables, columns, lists and checks. Cells are filled
// and read by position, so o.Columns, the form's column constants and the select list of
// LineSelect must agree. Column 0 has no selected value; from Dummy in column 1 to
// BeamNoOfPosition3 in column 18 the two lists run side by side, and a new column has to be added
// to both at the same place.
ChallanVoucherOptions TakaRecdOptions(Entry& form)
{
    ChallanVoucherOptions o;
    o.Title = EntryTitle;
    o.Caption = QStringLiteral("Taka Received Entry-Jobwork");
    o.KeyMessageTitle = o.Caption;
    o.LineTitle = QStringLiteral("Taka Recevied Entry-Jobwork");
    o.HeaderTable = QStringLiteral("tbl_LoomsJbwkTakaRecdMan");
    o.LineTable = QStringLiteral("tbl_LoomsJbwkTakaRecdTrn");
    o.LineKeyField = QStringLiteral("TakaNo");
    o.FrameCaption = QStringLiteral("Taka Details");
    o.SerialCaption = QStringLiteral("Serial Number :");
    // The weights worked out from a line's metres and weight are read-only, in orange.
    o.ReadOnlyColour = QColor(0xFF, 0x80, 0x00);
    o.Jhangad = true;
    o.SerialSearch = true;
    o.PartyList = QStringLiteral("LoomsJbwkTakaRecdEntryPartyName");
    // The jobworker's own challan number: not proposed, not checked.
    o.Numbering = ChallanNumbering::PartysOwn;
    const int right = flexAlignRightCenter;
    const int left = flexAlignLeftCenter;
    // Width 0 hides a column while its value still travels with the line: the codes of loom, grade
    // and shade next to their visible names, and the three beam numbers at the end. A column
    // without a field name, such as Loom No., is shown but not stored. The text in the last place
    // is the complaint for an empty cell.
    o.Columns = {
        {{QString(), 500}},
        {{QStringLiteral("Dummy"), 0}},
        {{QStringLiteral("Taka No."), 1400, left},
         QStringLiteral("TakaNo"),
         false,
         QStringLiteral("Taka No. Not Entered...")},
        {{QStringLiteral("Loom Code"), 0, right, 0}, QStringLiteral("LoomCode")},
        {{QStringLiteral("Loom No."), 900, left},
         QString(),
         false,
         QStringLiteral("Loom No. Not Entered...")},
        {{QStringLiteral("Meters"), 900, right, 2},
         QStringLiteral("Mtrs"),
         false,
         QStringLiteral("Meters Not Entered...")},
        {{QStringLiteral("Wt."), 900, right, 3}, QStringLiteral("Wt")},
        {{QStringLiteral("Avg. Wt."), 900, right}, QString(), true},
        {{QStringLiteral("Should Be"), 900, right}, QString(), true},
        {{QStringLiteral("Wt. Diff"), 900, right}, QString(), true},
        {{QStringLiteral("GradeCode"), 0, right, 0}, QStringLiteral("GradeCode")},
        {{QStringLiteral("Grade"), 550, left},
         QString(),
         false,
         QStringLiteral("Grade Not Entered...")},
        {{QStringLiteral("DesignNo"), 900, left}, QStringLiteral("DesignNo")},
        {{QStringLiteral("ShadeCode"), 0, right, 0}, QStringLiteral("ShadeCode")},
        // Shown, so that the box standing on it shows what is picked.
        {{QStringLiteral("Shade"), 900, left}},
        {{QStringLiteral("Beam Tako No"), 1250, left}, QStringLiteral("Remarks")},
        {{QStringLiteral("BeamNo"), 0, left}, QStringLiteral("BeamNo")},
        {{QStringLiteral("BeamNoOfPosition2"), 0, left}, QStringLiteral("BeamNoOfPosition2")},
        {{QStringLiteral("BeamNoOfPosition3"), 0, left}, QStringLiteral("BeamNoOfPosition3")},
    };
    // Each total names its box, its header field, the grid column summed and the decimals, 2 for
    // metres and 3 for weight. The totals of the computed weights are not listed here, because
    // AfterTotals derives them from these sums.
    o.Totals = {
        {QStringLiteral("txtTotMtrs"), QStringLiteral("Totals :"), QStringLiteral("TotalMtrs"),
         Entry::colMtrs, 2},
        {QStringLiteral("txtTotWt"), QString(), QStringLiteral("TotalWt"), Entry::colWt, 3},
    };
    o.KeyTyped = true;
    o.KeyIssued = QStringLiteral("This Taka No. Already Exists...");
    o.KeyInGrid = QStringLiteral("This Taka No. Already Exists (In the Grid)...");
    o.AddAnother = QStringLiteral("Add Another Taka...?");
    // Lines are kept when their loom, grade or shade has gone (outer joins), so that no update
    // drops a line it did not show.
    o.LineSelect = QStringLiteral(
        "SELECT t.TakaNo AS Dummy, t.TakaNo, t.LoomCode, l.Name AS LoomName, printf('%.2f', "
        "t.Mtrs) "
        "AS Meters, printf('%.3f', t.Wt) AS Weight, '' AS AvgWt, '' AS ShouldBe, '' AS WtDiff, "
        "t.GradeCode, g.Name AS GradeName, t.DesignNo, t.ShadeCode, s.ShadeName, t.Remarks, "
        "t.BeamNo, t.BeamNoOfPosition2, t.BeamNoOfPosition3 FROM tbl_LoomsJbwkTakaRecdTrn t LEFT "
        "JOIN tbl_LoomsJbwkLoomsMaster l ON l.Code = t.LoomCode LEFT JOIN tbl_LoomsGradeMaster g "
        "ON g.Code = t.GradeCode LEFT JOIN qry_LoomsShadeMasterReport s ON s.ShadeCode = "
        "t.ShadeCode WHERE t.SrNo = ? ORDER BY t.RowNo");
    // Each list gives the column it opens on, its key, which list cell goes to which grid column,
    // and the column to go on to. For the grade, {1, colGradeCode} puts list cell 1, the code,
    // into the hidden column, and {0, colGrade} puts the name into the visible one.
    o.ColumnLists = {
        {Entry::colGrade,
         QStringLiteral("LoomsJbwkTakaRecdEntryGradeName"),
         {{1, Entry::colGradeCode}, {0, Entry::colGrade}},
         Entry::colDesignNo},
        {Entry::colShade,
         QStringLiteral("LoomsJbwkTakaRecdEntryShadeName"),
         {{1, Entry::colShadeCode}, {0, Entry::colShade}},
         Entry::colBeamTakaNo},
        // Enter on the loom is the form's own (the loom must carry a running beam).
        {Entry::colLoomNo, QStringLiteral("LoomsJbwkTakaRecdEntryLoomName"), {}, Entry::colMtrs},
    };
    // The hidden lower beam cell is filled when a loom is picked, so a loom with that cell empty
    // has no beam in the lower position and the line is refused. A line without a loom is passed
    // over here, as its column has a complaint of its own.
    o.LineChecks = [](const FlexGrid& grid, int row, QString& message) {
        if (!grid.TextMatrix(row, Entry::colLoomNo).trimmed().isEmpty() &&
            grid.TextMatrix(row, Entry::colLowerBeam).trimmed().isEmpty())
            message += BeamNotLoaded + QStringLiteral("  Row No. = %1").arg(row) + MsgLineBreak;
    };
    // The voucher itself reports a number already used in this entry's table, with KeyIssued; this
    // hook adds the clashes with the mill's other taka tables.
    o.KeyChecks = [](Connection& connection, const QString& takaNo, const QVariant&,
                     QString& message) { TakaElsewhere(connection, takaNo, message); };
    // Each taka comes in on the challan's date: no challan may have carried it out before.
    o.KeyDateChecks = [](Connection& connection, const QString& takaNo, const QDate& date,
                         QString& message) {
        TakaCameInBeforeMoved(connection, takaNo, date, message);
    };
    // The quality belongs to this form and not to the voucher, so its check is added here. The
    // form is captured by reference, so these options must not outlive it.
    o.HeaderChecks = [&form](Connection&, const QVariant&, QString& message) {
        if (form.txtItemName->text().trimmed().isEmpty())
            message += QStringLiteral("Item Not Entered...") + MsgLineBreak;
    };
    // The beams of positions 4 to 9 are not on screen: an update writes back what is stored.
    for (int position = 4; position <= 9; ++position)
        o.Carried.push_back(
            {QStringLiteral("BeamNoOfPosition%1").arg(position), QString(QLatin1String(""))});
    // A taka that has left on a delivery challan keeps its line and its entry.
    o.LineLocked = [](Connection& connection, const QString& takaNo) {
        // A text locks the line and gives the reason, an empty one leaves it free. What counts is
        // whether a challan was found, not which one.
        return ChallanOfTaka(connection, takaNo)
                   ? QStringLiteral("This Taka No. Already Exists In Challan Entry...\r\n")
                   : QString();
    };
    o.LockedPick = QStringLiteral("Cannot Change Taka No...");
    o.ShowRegister = [] {
        auto& report = frmLoomsJobworkTakaRecdEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    return o;
}

// Makes a box that the program alone fills: it is read-only, and NoFocus keeps both Tab and a
// click from putting the cursor there.
QLineEdit* TotalBox(QWidget* parent, const char* name)
{
    auto* box = Named<QLineEdit>(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    return box;
}

} // namespace

// The order matters. BuildLayout places its widgets around the voucher's grid, and Wire connects
// to widgets of both, so the voucher is made first. Totals may be worked out before the weight
// boxes exist, which AfterTotals tests for.
frmLoomsJobworkTakaRecdEntry::frmLoomsJobworkTakaRecdEntry()
{
    MakeChallan(TakaRecdOptions(*this));
    BuildLayout();
    Wire();
}

void frmLoomsJobworkTakaRecdEntry::BuildLayout()
{
    // The voucher has already given the form its layout. The cast is not checked at run time, so
    // that layout must stay a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->setSpacing(3);
    txtItemCode = Named<QLineEdit>(this, QStringLiteral("txtItemCode"));
    // The hidden box carries the code that is saved as ItemCode; its textChanged signal is what
    // makes ShowStdWt fetch the standard weight when a quality is picked.
    txtItemCode->setVisible(false);
    txtItemName = Tinted(Named<QLineEdit>(this, QStringLiteral("txtItemName")));
    ShowWholeNames(txtItemName);
    cmdGetItemName = Named<QPushButton>(this, QStringLiteral("cmdGetItemName"));
    cmdGetItemName->setText(QStringLiteral("..."));
    // Otherwise Qt could make this the default button of a dialog, which Enter presses from other
    // fields, and Enter is used here to go from field to field.
    cmdGetItemName->setAutoDefault(false);
    txtStdWt = Tinted(Named<QLineEdit>(this, QStringLiteral("txtStdWt")));
    txtStdWt->setAlignment(Qt::AlignRight);
    txtStdWt->setMaximumWidth(90);
    txtTakaNoPrefix = Named<QLineEdit>(this, QStringLiteral("txtTakaNoPrefix"));
    txtTakaNoPrefix->setMaximumWidth(120);
    auto* quality = new QHBoxLayout;
    quality->addWidget(new QLabel(QStringLiteral("Quality :"), this));
    quality->addWidget(txtItemName, 3);
    quality->addWidget(cmdGetItemName);
    quality->addWidget(new QLabel(QStringLiteral("Std Wt :"), this));
    quality->addWidget(txtStdWt);
    quality->addWidget(new QLabel(QStringLiteral("Taka Prefix :"), this));
    quality->addWidget(txtTakaNoPrefix);
    // Below the challan's header, above the lines.
    const int linesAt = layout->indexOf(Challan().MSHFlexGrid1->parentWidget());
    // linesAt is the place of the frame that holds the lines. Inserting there pushes the frame
    // down by one, so the quality row lands just above it.
    layout->insertLayout(linesAt, quality);

    // The taka lines leave room for the beam grid below them, within 768 pixels.
    Challan().MSHFlexGrid1->setMinimumHeight(120);
    Challan().MSHFlexGrid1->setMaximumHeight(140);
    // The weights' totals on the row of the frame's metres and weight.
    QWidget* frame = Challan().MSHFlexGrid1->parentWidget();
    auto* frameLayout = static_cast<QVBoxLayout*>(frame->layout());
    // The totals row is looked for as the second item of the frame's layout. If there is none, or
    // it is not a grid, a new grid is added below, so that the weight totals have a place either
    // way.
    auto* totals = frameLayout->count() > 1
                       ? qobject_cast<QGridLayout*>(frameLayout->itemAt(1)->layout())
                       : nullptr;
    if (totals == nullptr) {
        totals = new QGridLayout;
        frameLayout->addLayout(totals);
    }
    txtTotAvgWt = TotalBox(frame, "txtTotAvgWt");
    txtTotShouldBeWt = TotalBox(frame, "txtTotShouldBeWt");
    txtTotWtDiff = TotalBox(frame, "txtTotWtDiff");
    // Columns 0 to 3 are left to the totals of metres and weight. Each caption and box then takes
    // two columns: Avg. Wt. 4 and 5, Should Be 6 and 7, Wt. Diff 8 and 9.
    int at = 4;
    for (const auto& [caption, box] :
         {std::pair{"Avg. Wt. :", txtTotAvgWt}, std::pair{"Should Be :", txtTotShouldBeWt},
          std::pair{"Wt. Diff :", txtTotWtDiff}}) {
        box->setMaximumWidth(80);
        totals->addWidget(new QLabel(QString::fromLatin1(caption), frame), 0, at++);
        totals->addWidget(box, 0, at++);
    }

    FrameBemDetails = new QGroupBox(QStringLiteral("Loaded Beam Details"), this);
    FrameBemDetails->setObjectName(QStringLiteral("FrameBemDetails"));
    auto* beams = new QVBoxLayout(FrameBemDetails);
    MSHBeamDetails = Named<FlexGrid>(FrameBemDetails, QStringLiteral("MSHBeamDetails"));
    MSHBeamDetails->setMinimumHeight(100);
    MSHBeamDetails->setMaximumHeight(100);
    beams->addWidget(MSHBeamDetails);
    // The index is asked for again here, because inserting the quality row has moved the frame.
    layout->insertWidget(layout->indexOf(frame) + 1, FrameBemDetails);
    BeamDetailsGridDimAndTitle();

    // Tab goes as the form reads: the header, the quality and the prefix, the lines and their
    // box, the loaded beams, then the buttons.
    QWidget* order[] = {Challan().txtRemarks,   cmdGetItemName,           txtTakaNoPrefix,
                        Challan().MSHFlexGrid1, Challan().txtGridTextBox, MSHBeamDetails};
    // Each call links one pair only, so the pairs are set from first to last to make a single
    // chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmLoomsJobworkTakaRecdEntry::Wire()
{
    On(cmdGetItemName).Click([] { ShowList(QStringLiteral("LoomsJbwkTakaRecdEntryItemName")); });
    connect(txtItemCode, &QLineEdit::textChanged, this,
            [this] { RunHandler(this, [this] { ShowStdWt(); }); });
    On(txtTakaNoPrefix).KeyDown([this](int& KeyCode, int) {
        if (KeyCode != vbKeyReturn)
            return;
        KeyCode = 0;
        FlexGrid& grid = *Challan().MSHFlexGrid1;
        if (!txtTakaNoPrefix->text().trimmed().isEmpty()) {
            const QString first = grid.TextMatrix(1, colTakaNo).trimmed();
            if (first.isEmpty()) {
                NextJobworkTakaNo();
                grid.SetTextMatrix(1, colTakaNo, NextTakaNo);
                proposedFirstTaka_ = NextTakaNo.trimmed();
            } else if (!proposedFirstTaka_.isEmpty() && first == proposedFirstTaka_) {
                grid.SetTextMatrix(1, colTakaNo, QString());
                proposedFirstTaka_.clear();
            }
        }
        if (grid.Row() < 1)
            grid.SetRow(1);
        grid.SetCol(colTakaNo);
        // One box serves all the cells of the grid, so the text of the previous cell is cleared
        // before the box moves.
        Challan().txtGridTextBox->clear();
        Lines().MoveGridTextBox();
        Challan().txtGridTextBox->end(false);
    });
    // Every typed character of a line is upper case.
    connect(Challan().txtGridTextBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited reports typing and not setText, so writing the text back does not start this
        // again. setText puts the cursor at the end; without restoring it, a letter typed in the
        // middle of a word would be followed by the next one after the last letter.
        if (text == text.toUpper())
            return;
        const int at = Challan().txtGridTextBox->cursorPosition();
        Challan().txtGridTextBox->setText(text.toUpper());
        Challan().txtGridTextBox->setCursorPosition(at);
    });
    // Moving to another line of a shown entry shows the beams its taka was woven from.
    connect(Challan().MSHFlexGrid1, &FlexGrid::RowColChanged, this, [this] {
        RunHandler(this, [this] {
            const FlexGrid& grid = *Challan().MSHFlexGrid1;
            // Only a stored entry reacts, and only while the grid itself has the focus, so moves
            // the program makes while the line box is in use do not read the beams again. The last
            // line is left out here, as WriteBeamTakaNo shows its beams.
            if (!ShownSrNo().isNull() && grid.hasFocus() && grid.Row() >= 1 &&
                grid.Row() < grid.Rows() - 1)
                ShowBeamsOfTaka();
        });
    });
    On(MSHBeamDetails)
        .KeyDown([this](int& KeyCode, int) {
            // Enter and a double click both switch the completed flag of the beam; Escape goes
            // back to the line box and changes nothing.
            if (KeyCode == vbKeyReturn) {
                KeyCode = 0;
                ToggleBeamCompleted();
            } else if (KeyCode == vbKeyEscape) {
                KeyCode = 0;
                RecordEntryForm::FocusIfUsable(Challan().txtGridTextBox);
            }
        })
        .DblClick([this] { ToggleBeamCompleted(); });
}

// Null stands for a new entry, a number for the stored one on screen. Proposals, saving and the
// beam figures all depend on that difference. The const_cast serves only to reach the serial
// number box, and nothing is changed through it.
QVariant frmLoomsJobworkTakaRecdEntry::ShownSrNo() const
{
    const QString shown = const_cast<Entry*>(this)->Challan().txtSrNo->text().trimmed();
    return shown.isEmpty() ? QVariant() : QVariant(shown.toLongLong());
}

void frmLoomsJobworkTakaRecdEntry::ShowStdWt()
{
    // A code that reads as 0, such as an empty box, needs no query. The box filled here is the one
    // WeighLine and AfterTotals read, so the weight is used as shown, with three decimals.
    const qlonglong code = qlonglong(LeadingValue(txtItemCode->text()));
    if (code == 0)
        return;
    const QVariant stdWt =
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT ItemStdWt FROM tbl_ItemMaster WHERE Code = ?"), {code});
    if (!stdWt.isNull())
        txtStdWt->setText(FormatNumber(stdWt.toDouble(), 3));
}

// ---- Header -------------------------------------------------------------------------------------

void frmLoomsJobworkTakaRecdEntry::JobworkerPicked(const QString& code, const QString& name)
{
    ChallanVoucher& c = Challan();
    c.txtPartyCode->setText(code);
    c.txtPartyName->setText(name);
    // The prefix last used for this jobworker is proposed: the descending sort with LIMIT 1 takes
    // his entry with the highest serial number. A jobworker with no entry yet gets an empty
    // prefix.
    txtTakaNoPrefix->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT TakaNoPrefix FROM tbl_LoomsJbwkTakaRecdMan WHERE "
                                  "PartyCode = ? ORDER BY SrNo DESC LIMIT 1"),
                   {code.toLongLong()})));
    RecordEntryForm::FocusIfUsable(cmdGetItemName);
}

void frmLoomsJobworkTakaRecdEntry::QualityPicked(const QString& code, const QString& name)
{
    // A changed code also brings in the standard weight through the signal wired to this box, so
    // no call for it is needed here.
    txtItemCode->setText(code);
    txtItemName->setText(name);
    if (RecordEntryForm::FocusIfUsable(txtTakaNoPrefix))
        txtTakaNoPrefix->end(false);
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    if (!ShownSrNo().isNull() || grid.Row() > 1)
        return;
    // A new entry starts with the grade of the last taka received.
    const std::optional<QVariantMap> last = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT GradeCode, GradeName FROM qry_LoomsJbwkTakaRecdEntryReport ORDER "
                       "BY SrNo DESC, RowNo DESC LIMIT 1"));
    // Before the first taka has ever been received there is no grade to take over.
    if (!last)
        return;
    // Code and name are written together: the hidden code is what is stored, the name is what the
    // user sees.
    grid.SetTextMatrix(1, colGradeCode, PlainText(last->value(QStringLiteral("GradeCode"))));
    grid.SetTextMatrix(1, colGrade, PlainText(last->value(QStringLiteral("GradeName"))));
}

void frmLoomsJobworkTakaRecdEntry::NextJobworkTakaNo()
{
    ChallanVoucher& c = Challan();
    if (c.txtPartyName->text().trimmed().isEmpty())
        return;
    NextTakaNo =
        ::NextJobworkTakaNo(*CompanyConnection, qlonglong(LeadingValue(c.txtPartyCode->text())),
                            qlonglong(LeadingValue(txtItemCode->text())), txtTakaNoPrefix->text());
}

// ---- The record ---------------------------------------------------------------------------------

void frmLoomsJobworkTakaRecdEntry::ClearFields()
{
    // A proposal kept from the old entry could match a number in the next one, and Enter on the
    // prefix would then wipe that number.
    proposedFirstTaka_.clear();
    Challan().ClearFields();
    for (QLineEdit* box : {txtItemCode, txtItemName, txtStdWt, txtTakaNoPrefix, txtTotAvgWt,
                           txtTotShouldBeWt, txtTotWtDiff})
        box->clear();
    for (QLineEdit* box : Challan().TotalBoxes)
        box->clear();
    BeamDetailsClearGrid();
}

void frmLoomsJobworkTakaRecdEntry::LoadFields(const QVariantMap& row)
{
    proposedFirstTaka_.clear();
    // The quality's standard weight is read again even when the code box already holds this
    // quality (its change signal stays silent then).
    txtStdWt->clear();
    txtItemCode->setText(PlainText(row.value(QStringLiteral("ItemCode"))));
    ShowStdWt();
    const QVariant name = FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_ItemMaster WHERE Code = ?"),
        {row.value(QStringLiteral("ItemCode"))});
    // A quality no longer in the master shows no name (not the one of the entry shown before).
    txtItemName->setText(PlainText(name));
    txtTakaNoPrefix->setText(PlainText(row.value(QStringLiteral("TakaNoPrefix"))));
    // The standard weight is in its box before the lines arrive, because ShowStored and the totals
    // compute with it.
    Challan().LoadFields(row);
    ShowStored();
}

// Rebuilds what is not stored: the three weight figures of each line, the totals that follow from
// them and the beam grid. LineSelect returns empty text for those figures, so without this pass a
// loaded line would show them blank. The same pass runs after a save and after an update.
void frmLoomsJobworkTakaRecdEntry::ShowStored()
{
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    for (int r = 1; r < grid.Rows(); ++r)
        WeighLine(r);
    Lines().GridTotals();
    BeamDetailsClearGrid();
    if (grid.Row() < 1)
        grid.SetRow(1);
    ShowBeamsOfTaka();
}

void frmLoomsJobworkTakaRecdEntry::AfterSave()
{
    ShowStored();
}

void frmLoomsJobworkTakaRecdEntry::AfterUpdate()
{
    ShowStored();
}

ColumnValues frmLoomsJobworkTakaRecdEntry::SaveColumns()
{
    // The voucher's columns come first and this form's three join the same header row. TotalTakas
    // is counted from the lines at the moment of saving.
    ColumnValues columns = Challan().SaveColumns();
    columns.push_back({QStringLiteral("ItemCode"), qlonglong(LeadingValue(txtItemCode->text()))});
    columns.push_back({QStringLiteral("TotalTakas"), Lines().LineCount()});
    columns.push_back({QStringLiteral("TakaNoPrefix"), txtTakaNoPrefix->text().trimmed()});
    return columns;
}

// ---- The lines ----------------------------------------------------------------------------------

void frmLoomsJobworkTakaRecdEntry::WeighLine(int row)
{
    // Works out the average weight, the weight that should be and the difference for one line,
    // from its metres, its weight and the standard weight on screen. A line is weighed only once
    // both metres and weight are in, so NumberEntered can call this after either of them.
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    const double mtrs = ValueOfText(grid.TextMatrix(row, colMtrs));
    const double wt = ValueOfText(grid.TextMatrix(row, colWt));
    if (mtrs == 0 || wt == 0)
        return; // the cells keep what they held
    const TakaWeights w = WeighTaka(mtrs, wt, ValueOfText(txtStdWt->text()));
    grid.SetTextMatrix(row, colAvgWt, w.AvgWt);
    grid.SetTextMatrix(row, colShouldBe, w.ShouldBe);
    grid.SetTextMatrix(row, colWtDiff, w.WtDiff);
}

// Takes the number in the line box into the current row, then weighs that line and renews the
// totals. Text that is not a number gives a message, an emptied box and false, and the grid cell
// keeps its old value. An empty box is not refused but goes on to be formatted. The decimals shape
// what is stored: 12.346 entered as metres is kept with two of them.
bool frmLoomsJobworkTakaRecdEntry::NumberEntered(int col, int decimals)
{
    QLineEdit* box = Challan().txtGridTextBox;
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    const QString text = box->text().trimmed();
    if (!text.isEmpty() && !IsNumericText(text)) {
        MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
        box->clear();
        return false;
    }
    box->setText(FormatNumber(ValueOfText(text), decimals));
    grid.SetTextMatrix(grid.Row(), col, box->text());
    WeighLine(grid.Row());
    Lines().GridTotals();
    return true;
}

// True means that Enter has been dealt with here, false that the shared line handling should go
// on. A refused number also gives true, so the box stays on its column until the number is right.
// Columns not named here follow the voucher's own rules.
bool frmLoomsJobworkTakaRecdEntry::EnterOnColumn(int col)
{
    ChallanVoucher& c = Challan();
    FlexGrid& grid = *c.MSHFlexGrid1;
    QLineEdit* box = c.txtGridTextBox;
    switch (col) {
    case colLoomNo:
        // The loom list takes the party's name as its parameter, so it is not opened before a
        // party is chosen.
        if (c.txtPartyName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Party Not Entered..."), vbInformation, LineTitle);
            return true;
        }
        ShowList(QStringLiteral("LoomsJbwkTakaRecdEntryLoomName"));
        return true;
    case colMtrs:
        if (NumberEntered(colMtrs, 2)) {
            grid.SetCol(colWt);
            box->clear();
            Lines().MoveGridTextBox();
        }
        return true;
    case colWt:
        if (NumberEntered(colWt, 3)) {
            // Goes straight to the grade, past the three computed weights and the hidden grade
            // code, where nothing is typed.
            grid.SetCol(colGrade);
            box->clear();
            Lines().MoveGridTextBox();
        }
        return true;
    case colDesignNo:
        WriteDesignNo();
        // Without a design number the shade is passed over and the beam taka number comes next.
        // The box is read before it is cleared, since the choice depends on its text.
        grid.SetCol(box->text().trimmed().isEmpty() ? colBeamTakaNo : colShade);
        box->clear();
        Lines().MoveGridTextBox();
        return true;
    case colBeamTakaNo:
        // The text is in the grid before false lets the shared handling check the line and offer
        // another.
        WriteBeamTakaNo();
        return false;
    default:
        return c.EnterOnColumn(col);
    }
}

// Leaving a column stores its text just as Enter does, but chooses no next column, since the user
// is already on the way to another place. The methods that store are shared with EnterOnColumn, so
// a change to them applies to both ways out.
bool frmLoomsJobworkTakaRecdEntry::LeaveOnColumn(int col)
{
    switch (col) {
    case colMtrs:
        NumberEntered(colMtrs, 2);
        return true;
    case colWt:
        NumberEntered(colWt, 3);
        return true;
    case colDesignNo:
        WriteDesignNo();
        return true;
    case colBeamTakaNo:
        WriteBeamTakaNo();
        return true;
    default:
        return Challan().LeaveOnColumn(col);
    }
}

void frmLoomsJobworkTakaRecdEntry::WriteDesignNo()
{
    // The text goes into the current cell of the grid, so this has to run before the column is
    // changed.
    Challan().MSHFlexGrid1->SetText(Challan().txtGridTextBox->text().trimmed());
}

void frmLoomsJobworkTakaRecdEntry::WriteBeamTakaNo()
{
    // The last line shows its beams before it is checked and another is asked for.
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    grid.SetText(Challan().txtGridTextBox->text());
    // Rows are counted with the heading: with four lines Rows() is 5 and the last line is row 4.
    if (grid.Row() == grid.Rows() - 1)
        ShowBeamsOfTaka();
}

void frmLoomsJobworkTakaRecdEntry::LineAppended(int row)
{
    // The voucher prepares the new row first. From row 2 on, the line then takes over the grade of
    // the line above and, in a new entry, the taka number that follows the one above under the
    // same prefix. Row 1 has only the heading above it, so it copies nothing. In a stored entry
    // the number is left for the user to type.
    Challan().LineAppended(row);
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    if (row < 2)
        return;
    if (ShownSrNo().isNull())
        grid.SetTextMatrix(
            row, colTakaNo,
            TakaNoAfter(txtTakaNoPrefix->text(), grid.TextMatrix(row - 1, colTakaNo).trimmed()));
    grid.SetTextMatrix(row, colGradeCode, grid.TextMatrix(row - 1, colGradeCode));
    grid.SetTextMatrix(row, colGrade, grid.TextMatrix(row - 1, colGrade));
}

void frmLoomsJobworkTakaRecdEntry::AfterTotals()
{
    Challan().AfterTotals();
    if (txtTotAvgWt == nullptr)
        return; // not yet laid out
    // The totals are weighed from the sums and not by adding up the figures of the lines, as
    // averages cannot be added: lines of 100 metres with 10 kg and 50 metres with 6 kg are weighed
    // together as 150 metres with 16 kg.
    const double mtrs = Challan().ColumnSum(colMtrs);
    const double wt = Challan().ColumnSum(colWt);
    const TakaWeights w = WeighTaka(mtrs, wt, ValueOfText(txtStdWt->text()));
    txtTotAvgWt->setText(w.AvgWt);
    txtTotShouldBeWt->setText(w.ShouldBe);
    txtTotWtDiff->setText(w.WtDiff);
}

// ---- Looms and beams ----------------------------------------------------------------------------

void frmLoomsJobworkTakaRecdEntry::LoomPicked(const QString& code, const QString& name)
{
    // A loom without a running beam is not written to the line. The beam loading form opens
    // instead, with the focus on its beam button; the loom must be picked again afterwards, as the
    // method returns without keeping it.
    if (!LoomHasRunningBeam(*CompanyConnection, code.toLongLong())) {
        MsgBox(BeamNotLoaded, vbCritical, LineTitle);
        auto& loading = frmLoomsJobworkBeamLoadedEntry::Get();
        loading.Show();
        CenterInMainWindow(loading);
        RecordEntryForm::FocusIfUsable(loading.cmdGetBeamNo);
        return;
    }
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    if (grid.Row() < 1)
        grid.SetRow(1);
    // Both cells must be filled before the beams are fetched at the end: the code is read back
    // from the grid to find the beams, and the name to head the beam frame.
    grid.SetTextMatrix(grid.Row(), colLoomCode, code);
    grid.SetTextMatrix(grid.Row(), colLoomNo, name);
    grid.SetCol(colMtrs);
    Challan().txtGridTextBox->clear();
    Lines().MoveGridTextBox();
    GetBeamNosAndPositionOfThisLoom();
}

void frmLoomsJobworkTakaRecdEntry::BeamDetailsGridDimAndTitle()
{
    // Sets titles, widths, heights and colours but leaves the text of the beam lines alone, so it
    // can run again after a refill, when new rows still lack their look. The order of the titles
    // must match the form's bc column constants.
    FlexGrid& grid = *MSHBeamDetails;
    static const struct
    {
        const char* Title;
        int Width;
        int Align;
    } columns[] = {
        {"Beam No", 1200, flexAlignLeftCenter},       {"LoadedDt", 1100, flexAlignLeftCenter},
        {"Beam Position", 1225, flexAlignLeftCenter}, {"P.Mtrs", 1100, flexAlignRightCenter},
        {"P.Takas", 700, flexAlignRightCenter},       {"Short%", 700, flexAlignRightCenter},
        {"Bhiran", 700, flexAlignCenterCenter},       {"Beam Taka No", 1500, flexAlignLeftCenter}};
    grid.SetFixedCols(0);
    grid.SetCols(8);
    // Raises the grid to a heading and one line but does not cut it down, so that beams already
    // listed keep their rows.
    if (grid.Rows() < 2)
        grid.SetRows(2);
    for (int c = 0; c < 8; ++c) {
        grid.SetTextMatrix(0, c, QString::fromLatin1(columns[c].Title));
        grid.SetColWidth(c, columns[c].Width);
        grid.SetColAlignment(c, columns[c].Align);
    }
    // Low rows: the three positions of a loom show at once.
    grid.SetRowHeightMin(0);
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.SetRowHeight(r, 300);
        // White marks the Bhiran column, the one the user can switch; the other columns get the
        // colour of computed cells.
        for (int c = 0; c < 8; ++c)
            grid.SetCellBackColorAt(r, c, c == bcBhiran ? OpenColour : ProductionColour);
    }
}

void frmLoomsJobworkTakaRecdEntry::BeamDetailsClearGrid()
{
    MSHBeamDetails->ResetLines(1);
    BeamDetailsGridDimAndTitle();
}

namespace {

void ShowBeams(FlexGrid& grid, const QList<LoomBeam>& beams)
{
    // Only these beams: none of the loom or taka shown before stays.
    grid.ResetLines(int(beams.size()));
    // Grid row 0 is the heading, so the beam at index 0 goes to row 1.
    for (int i = 0; i < beams.size(); ++i) {
        grid.SetTextMatrix(i + 1, 0, beams[i].BeamNo);
        grid.SetTextMatrix(i + 1, 1, beams[i].BeamNo);
        grid.SetTextMatrix(i + 1, 2, beams[i].Position);
    }
}

// Finds the hidden line column for a beam position by way of its field name. Any position other
// than the three kept in the grid gives -1, and the caller then writes nothing; without that
// answer a beam number could land in a wrong cell.
int GridColumnOfPosition(const QString& position)
{
    const QString column = BeamColumnOfPosition(position);
    if (column == QLatin1String("BeamNo"))
        return Entry::colLowerBeam;
    if (column == QLatin1String("BeamNoOfPosition2"))
        return Entry::colMiddleBeam;
    if (column == QLatin1String("BeamNoOfPosition3"))
        return Entry::colTopBeam;
    return -1;
}

} // namespace

void frmLoomsJobworkTakaRecdEntry::GetBeamNosAndPositionOfThisLoom()
{
    // Shows the beams now running on the loom of the current line and writes their numbers into
    // that line's hidden columns, from where they are saved with it. The check in LineChecks
    // depends on this step. ShowBeamsOfTaka also comes here when it finds no beams for a taka.
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    const int row = std::max(1, grid.Row());
    const qlonglong loom = qlonglong(LeadingValue(grid.TextMatrix(row, colLoomCode)));
    if (loom == 0) {
        BeamDetailsClearGrid();
        return;
    }
    const QList<LoomBeam> beams = RunningBeamsOfLoom(*CompanyConnection, loom);
    ShowBeams(*MSHBeamDetails, beams);
    BeamDetailsGridDimAndTitle();
    for (const LoomBeam& beam : beams) {
        const int col = GridColumnOfPosition(beam.Position);
        if (col >= 0)
            grid.SetTextMatrix(row, col, beam.BeamNo);
    }
    // Comes last, because it reads the beam numbers just written to the line as well as those in
    // the beam grid.
    ShowBeamProduction();
}

void frmLoomsJobworkTakaRecdEntry::ShowBeamsOfTaka()
{
    FlexGrid& grid = *Challan().MSHFlexGrid1;
    const int row = std::max(1, grid.Row());
    const QString taka = grid.TextMatrix(row, colTakaNo).trimmed();
    if (taka.isEmpty()) {
        BeamDetailsClearGrid();
        return;
    }
    // A taka with recorded beams shows those, even if the loom has been loaded with others since.
    // A number with no beams on record, such as that of a line not yet saved, falls back to the
    // beams running on its loom.
    const QList<LoomBeam> beams = BeamsOfTaka(*CompanyConnection, taka);
    if (beams.isEmpty()) {
        GetBeamNosAndPositionOfThisLoom();
        return;
    }
    ShowBeams(*MSHBeamDetails, beams);
    BeamDetailsGridDimAndTitle();
    ShowBeamProduction();
}

void frmLoomsJobworkTakaRecdEntry::ShowBeamProduction()
{
    // Completes each beam row with its loading date, balance and completed flag. The lines on
    // screen are passed to the calculation, so metres not yet saved count too, together with the
    // serial number of the entry they belong to, which is null for a new one.
    FlexGrid& lines = *Challan().MSHFlexGrid1;
    const QString loom = lines.TextMatrix(std::max(1, lines.Row()), colLoomNo).trimmed();
    if (loom.isEmpty())
        return;
    FrameBemDetails->setTitle(QStringLiteral("Beam Details (Loom No => ") + loom +
                              QStringLiteral(")"));
    BeamDetailsGridDimAndTitle();
    QList<UnsavedTakaLine> onScreen;
    // All lines are collected, whatever their loom: each brings its own three beam numbers, by
    // which its metres can be matched to a beam.
    for (int r = 1; r < lines.Rows(); ++r)
        onScreen << UnsavedTakaLine{
            ValueOfText(lines.TextMatrix(r, colMtrs)), lines.TextMatrix(r, colLowerBeam),
            lines.TextMatrix(r, colMiddleBeam), lines.TextMatrix(r, colTopBeam)};
    FlexGrid& beams = *MSHBeamDetails;
    for (int r = 1; r < beams.Rows(); ++r) {
        const QString beam = beams.TextMatrix(r, bcBeamNo).trimmed();
        if (beam.isEmpty())
            continue;
        const BeamProduction p = JobworkBeamProduction(
            *CompanyConnection, beam, beams.TextMatrix(r, bcPosition), ShownSrNo(), onScreen);
        beams.SetTextMatrix(r, bcLoadedDt,
                            p.LoadedDt.isEmpty()
                                ? QString()
                                : FormatDate(QDate::fromString(p.LoadedDt, Qt::ISODate)));
        beams.SetTextMatrix(r, bcBhiran, p.Completed);
        beams.SetTextMatrix(r, bcPMtrs, FormatNumber(p.BalanceMtrs, 2));
        // A beam of length 0 shows plain 0, as there is no length to take a percentage of.
        beams.SetTextMatrix(r, bcShort,
                            p.Length == 0 ? QStringLiteral("0") : FormatNumber(p.ShortPercent, 2));
        beams.SetTextMatrix(r, bcPTakas, QString::number(p.BalanceTakas));
        beams.SetTextMatrix(r, bcBeamTakaNo, QString::number(p.NextTakaOnBeam));
        // The question is put only for a beam whose takas are all in, and once for each such beam
        // in the grid. Either answer is stored: Yes sets the completed flag, No takes it off.
        if (!p.AllTakasIn())
            continue;
        const bool finished =
            MsgBox(QStringLiteral("This Is The Last Taka / All Takas Over In Beam No. ") + beam +
                       QStringLiteral(".  Show Beam Complete?"),
                   vbYesNo + vbQuestion, QStringLiteral("Show Beam Complete")) == vbYes;
        // An empty text means that the change was accepted. The cell is changed only then, so that
        // it does not show a state that was not stored.
        const QString refused = SetJobworkBeamCompleted(*CompanyConnection, beam, finished);
        if (refused.isEmpty())
            beams.SetTextMatrix(r, bcBhiran,
                                finished ? QStringLiteral("YES") : QStringLiteral("NO"));
    }
}

void frmLoomsJobworkTakaRecdEntry::ToggleBeamCompleted()
{
    FlexGrid& beams = *MSHBeamDetails;
    const int r = beams.Row();
    // Row 0 is the heading, and a row without a beam number is the blank line of a cleared grid;
    // neither has a flag to switch.
    if (r < 1 || beams.TextMatrix(r, bcBeamNo).trimmed().isEmpty())
        return;
    const QString beam = beams.TextMatrix(r, bcBeamNo).trimmed();
    // Anything but YES counts as not complete, so a blank cell turns to YES.
    const bool finish = beams.TextMatrix(r, bcBhiran) != QLatin1String("YES");
    // The flag is the beam's, not the entry's: it is stored at once and stays whatever becomes
    // of the save below, as the completion question stores it.
    const QString refused = SetJobworkBeamCompleted(*CompanyConnection, beam, finish);
    if (refused.isEmpty())
        beams.SetTextMatrix(r, bcBhiran, finish ? QStringLiteral("YES") : QStringLiteral("NO"));
    else
        MsgBox(refused, vbCritical, QStringLiteral("Beam Details"));
    // The entry is then saved, a shown one rewritten without a question.
    if (ShownSrNo().isNull())
        Challan().Record().SaveRecord();
    else
        Challan().Record().UpdateRecord(false);
}

// ---- Hand-backs, the on-screen list and the form's name
// ------------------------------------------

static const LookupHandBackTable takaRecdHandBacks{
    {"LoomsJbwkTakaRecdEntryPartyName",
     {.Target = LoadedForm<Entry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // As in the item and loom lists below, cell 0 holds the name and cell 1 the code,
              // while the method takes the code first.
              static_cast<Entry&>(form).JobworkerPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkTakaRecdEntryItemName",
     {.Target = LoadedForm<Entry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<Entry&>(form).QualityPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkTakaRecdEntryLoomName",
     {.Target = LoadedForm<Entry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<Entry&>(form).LoomPicked(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters =
          [](QWidget& form) {
              // The loom list is asked for the party on screen by name, read at the moment the
              // list needs it.
              return QVariantMap{{QStringLiteral("PartyName"),
                                  static_cast<Entry&>(form).Challan().txtPartyName->text()}};
          }}},
    {"LoomsJbwkTakaRecdEntryGradeName",
     {.Target = LoadedForm<Entry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The grade and shade need no method of their own: ColumnPicked is given the list's
              // key and the pick, and the cells to fill are named in ColumnLists. The key must
              // therefore be the same text in both places.
              static_cast<Entry&>(form).ColumnPicked(
                  QStringLiteral("LoomsJbwkTakaRecdEntryGradeName"), pick);
          },
      .Skip =
          [](QWidget& form) {
              // The grade is the only list here that can be passed without a pick; a line may
              // already carry the grade taken over from the line above.
              static_cast<Entry&>(form).ColumnPassed(
                  QStringLiteral("LoomsJbwkTakaRecdEntryGradeName"));
          },
      .ListParameters = {}}},
    {"LoomsJbwkTakaRecdEntryShadeName",
     {.Target = LoadedForm<Entry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<Entry&>(form).ColumnPicked(
                  QStringLiteral("LoomsJbwkTakaRecdEntryShadeName"), pick);
          },
      .Skip = {},
      .ListParameters = {}}},
};

// An entry chosen in the on-screen list opens this form first, and FindRecordFromOnLine then runs
// on it.
static const OnLineEditTable takaRecdOnLine{
    {"LoomsJbwkTakaRecdEntryReport", OpenThen<Entry>(&Entry::FindRecordFromOnLine)},
};

static const FormRegistration registration{"frmLoomsJobworkTakaRecdEntry", HooksOf<Entry>()};
