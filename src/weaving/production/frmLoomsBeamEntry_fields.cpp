// The beam entry while a beam is typed: the Enter path, the number boxes, the picks with what the
// grey item brings along, the length from the takas and the approximate yarn weight.
#include "weaving/production/frmLoomsBeamEntry.h"

#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/production/Beams.h"
#include "weaving/production/WorkerWage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

// Tells the caller whether the control took the focus, so a handler can try a second field when
// the first is hidden or disabled.
bool UsableBeamControl(QWidget* control)
{
    return RecordEntryForm::FocusIfUsable(control);
}

// A computed length or weight in plain digits, rid of the noise of the multiplication beyond six
// decimals: 4800, 320, 12.5.
QString PlainBeamNumber(double value)
{
    // Rounding comes before the plain text because products of doubles carry tails: 0.1 times 3
    // gives 0.30000000000000004, which shows here as 0.3.
    return PlainNumber(RoundAsFormatted(value, 6));
}

} // namespace

// Wires the typing order and what entering or leaving a box sets off. The handlers keep the widget
// pointers as they stand when this runs, so the fields must be created first.
void frmLoomsBeamEntry::WireKeys()
{
    // Every Enter step goes through this one helper. Keys other than 13 pass untouched; for Enter
    // the code is zeroed through the reference before the move runs, so the key counts as used up.
    const auto enter = [this](QWidget* from, std::function<void()> move) {
        On(from).KeyDown([move = std::move(move)](int& KeyCode, int) {
            if (KeyCode != 13)
                return;
            KeyCode = 0;
            move();
        });
    };
    // The target is captured by value, since the returned handler outlives this call.
    const auto to = [](QWidget* target) { return [target] { UsableBeamControl(target); }; };
    enter(txtLotNo, to(DTBeamRecdDate));
    enter(txtBeamNo, to(DTBeamRecdDate));
    enter(DTBeamRecdDate, [this] {
        const QDate date = DTBeamRecdDate->date();
        if (date > YearEndDate || date < YearStartDate)
            MsgBox(QStringLiteral("Beam Date Out Of Range...") + MsgLineBreak);
        // The challan number comes next; if it cannot take the focus, the loom pick does.
        if (!UsableBeamControl(txtBeamChallanNo))
            UsableBeamControl(cmdGetLoomName);
    });
    enter(txtBeamChallanNo, [this] {
        if (!txtBeamChallanNo->text().trimmed().isEmpty()) {
            UsableBeamControl(cmdGetPartyName);
            return;
        }
        // A beam without a challan number keeps no party: both party boxes are emptied, and Enter
        // skips the party pick for the loom pick. Blanks alone count as no number.
        txtPartyCode->clear();
        txtPartyName->clear();
        UsableBeamControl(cmdGetLoomName);
    });
    enter(DTBeamLoadedDate, to(cboBeamPosition));
    enter(chkMultiBeam, to(DTBeamLoadedDate));
    enter(cboBeamPosition, to(cmdGetItemNameForYarn));
    enter(txtEnds, to(txtTakas));
    enter(txtTakas, to(txtLength));
    enter(txtLength, [this] {
        // Hide first, then move: focus arriving in Width shows the approximate weight again and
        // computes it, so the reverse order would hide what had just been shown.
        ShowApproximateWeight(false);
        UsableBeamControl(txtWidth);
    });
    enter(txtWidth, to(txtNetWt));
    enter(txtNetWt, to(txtDesignNo));
    enter(txtDesignNo, to(txtWorkerRate));
    enter(txtWorkerRate, to(cmdGetEmployeeNameForWarper));
    enter(DTWarperDate, to(txtWarperRate));
    enter(txtWarperRate, to(cmdGetEmployeeNameForDrawer));
    enter(DTDrawerDate, to(txtDrawerRate));
    enter(txtDrawerRate, [this] { Record().FocusSaveElseUpdate(); });
    enter(chkBeamCompleted, [this] { Record().FocusSaveElseUpdate(); });

    On(txtBeamNo).KeyPress([](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); });
    // Leaving the beam date of a new beam dates its warping and drawing the same day.
    On(DTBeamRecdDate).LostFocus([this] {
        // An empty serial number marks a new beam. A beam that has one keeps the warping and
        // drawing dates it was loaded with, even if its beam date is changed.
        if (!txtSrNo->text().isEmpty())
            return;
        DTWarperDate->SetValue(DTBeamRecdDate->date());
        DTDrawerDate->SetValue(DTBeamRecdDate->date());
    });
    // The text must be one of the known positions, not just one the list offers. Anything else,
    // empty text included unless it is itself a position, brings the message and returns the focus
    // to the box.
    On(cboBeamPosition).LostFocus([this] {
        if (BeamPositions().contains(cboBeamPosition->currentText()))
            return;
        MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Beam Position"));
        cboBeamPosition->setFocus(Qt::OtherFocusReason);
    });

    // The exchange reads and clears the flag in one step, so the selection happens once per grey
    // pick. Coming back to Ends later does not select the typed number through this handler.
    NumberBox(*this, txtEnds, -1, {.Changed = {}, .Left = {}, .Focused = [this] {
                                       if (std::exchange(endsProposed_, false))
                                           txtEnds->selectAll();
                                   }});
    // The length is worked out on leaving Takas, so it is already filled when Enter reaches Length
    // and can be overtyped there. Leaving Takas again replaces what was typed.
    NumberBox(*this, txtTakas, -1,
              {.Changed = {}, .Left = [this] { LengthFromTakas(); }, .Focused = {}});
    NumberBox(*this, txtLength, -1);
    // The approximate weight is computed each time Width gains the focus, from the takas, ends and
    // length as they stand then. Changing one of those later does not refresh it until Width is
    // entered again.
    NumberBox(*this, txtWidth, -1, {.Changed = {}, .Left = {}, .Focused = [this] {
                                        ShowApproximateWeight(true);
                                        ApproximateWeight();
                                    }});
    // The approximate weight stays in view while the net weight is typed, for comparison, and goes
    // when this box is left.
    NumberBox(*this, txtNetWt, 3,
              {.Changed = {}, .Left = [this] { ShowApproximateWeight(false); }, .Focused = {}});
    WorkerRateBox(*this, txtWorkerRate);
    RateDecimalsBox(*this, txtWarperRate, kWarperRateName);
    RateDecimalsBox(*this, txtDrawerRate, kDrawerRateName);

    On(Command1).Click([] {
        TakaEntryGridStyle = QStringLiteral("Columns");
        RunLeaf(Opens(QStringLiteral("frmLoomsProductionEntry"))
                    .Set(TakaEntryGridStyle, "Columns")
                    .Focus("txtLoomName")
                    .Place(Placement::CentredUpLeft150));
    });
}

// Opens the pick list named by listKey. HelpForField remembers which of two fields sharing a list
// asked for it, and FindItem and FindEmployeeName branch on it. An empty field, as for party and
// loom, leaves the earlier value standing.
void frmLoomsBeamEntry::ShowHelp(const QString& listKey, const QString& field)
{
    HelpListKey = listKey;
    // The qualified name reaches the base class's handler, which the two-argument ShowHelp here
    // hides. It is tested first because it may be unset.
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
    if (!field.isEmpty())
        HelpForField = field;
}

// The field names passed here must match, letter for letter, those compared in FindItem,
// FindEmployeeName and the two JumpToNextField methods; one that differs would fill no box and
// move no focus.
void frmLoomsBeamEntry::WirePicks()
{
    On(cmdGetPartyName).Click([this] { ShowHelp(QStringLiteral("LoomsBeamEntryParty"), {}); });
    On(cmdGetLoomName).Click([this] { ShowHelp(QStringLiteral("LoomsBeamEntryLoomName"), {}); });
    On(cmdGetItemNameForYarn).Click([this] {
        ShowHelp(QStringLiteral("LoomsBeamEntryItem"), QStringLiteral("Yarn"));
    });
    On(cmdGetItemNameForGrey).Click([this] {
        ShowHelp(QStringLiteral("LoomsBeamEntryItem"), QStringLiteral("Grey"));
    });
    On(cmdGetEmployeeNameForWarper).Click([this] {
        ShowHelp(QStringLiteral("LoomsBeamEntryEmployee"), QStringLiteral("WarperName"));
    });
    On(cmdGetEmployeeNameForDrawer).Click([this] {
        ShowHelp(QStringLiteral("LoomsBeamEntryEmployee"), QStringLiteral("DrawerName"));
    });
    On(cmdClearParty).Click([this] {
        txtPartyCode->clear();
        txtPartyName->clear();
    });
    On(cmdClearLoom).Click([this] {
        txtLoomCode->clear();
        txtLoomName->clear();
        txtFirmName->clear();
    });
}

// Looks up the picked code and fills the yarn or the grey boxes, as HelpForField says. If the code
// has no row, or HelpForField names neither, both items stay as they are and only the values of
// the grey already entered are fetched again.
void frmLoomsBeamEntry::FindItem(const QString& tag)
{
    const std::optional<QVariantMap> item =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT Code, Name FROM tbl_ItemMaster WHERE Code = ?"), {tag});
    // The grey's values are written before the focus moves on, so that the Ends box the focus
    // arrives in holds what the grey proposes: a 0 is emptied for typing, and a proposed number is
    // selected.
    if (item && HelpForField == QLatin1String("Yarn")) {
        txtItemCodeForYarn->setText(PlainText(item->value(QStringLiteral("Code"))));
        txtItemNameForYarn->setText(PlainText(item->value(QStringLiteral("Name"))));
        GreyValuesAfterPick();
        UsableBeamControl(cmdGetItemNameForGrey);
    } else if (item && HelpForField == QLatin1String("Grey")) {
        txtItemCodeForGrey->setText(PlainText(item->value(QStringLiteral("Code"))));
        txtItemNameForGrey->setText(PlainText(item->value(QStringLiteral("Name"))));
        // Must follow the two lines above: it returns early on an empty grey name and looks the
        // grey up by the code box.
        GreyValuesAfterPick();
        if (txtEnds->isVisible() && txtEnds->isEnabled()) {
            txtWorkerRate->setText(QStringLiteral("0"));
            // Set before the focus moves, because the focus handler of Ends reads it on arrival.
            // Where Ends is hidden or disabled, the flag, the worker rate and the focus are all
            // left alone.
            endsProposed_ = true;
            txtEnds->setFocus(Qt::OtherFocusReason);
        }
    } else {
        GreyValuesAfterPick();
    }
    HelpListKey.clear();
}

// What the grey item proposes for the beam: the warper's and drawer's rates, ends and width.
void frmLoomsBeamEntry::GreyValuesAfterPick()
{
    // Without a grey, or with a code that has no row, the four boxes keep what they hold.
    // Otherwise all four are overwritten, typed values included.
    if (txtItemNameForGrey->text().trimmed().isEmpty())
        return;
    const std::optional<QVariantMap> grey = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT WarperLabourCost, DrawerLabourCost, Ends, Width FROM tbl_ItemMaster "
                       "WHERE Code = ?"),
        {qlonglong(ValueOfText(txtItemCodeForGrey->text()))});
    if (!grey)
        return;
    txtWarperRate->setText(StoredRateShown(grey->value(QStringLiteral("WarperLabourCost"))));
    txtDrawerRate->setText(StoredRateShown(grey->value(QStringLiteral("DrawerLabourCost"))));
    txtEnds->setText(PlainText(grey->value(QStringLiteral("Ends"))));
    txtWidth->setText(PlainText(grey->value(QStringLiteral("Width"))));
}

// Moves to the same fields as FindItem but reads and writes no item. Any other HelpForField leaves
// the focus where it is.
void frmLoomsBeamEntry::JumpToNextFieldFromItem()
{
    if (HelpForField == QLatin1String("Yarn"))
        UsableBeamControl(cmdGetItemNameForGrey);
    else if (HelpForField == QLatin1String("Grey"))
        UsableBeamControl(txtEnds);
}

// Serves both the warper and the drawer: HelpForField picks the set of boxes, and an unknown code
// or another field name changes none of them.
void frmLoomsBeamEntry::FindEmployeeName(const QString& tag)
{
    const std::optional<QVariantMap> employee = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT Code, Name FROM tbl_LoomsEmployeeMaster WHERE Code = ?"), {tag});
    const bool warper = HelpForField == QLatin1String("WarperName");
    if (employee && (warper || HelpForField == QLatin1String("DrawerName"))) {
        (warper ? txtEmployeeCodeForWarper : txtEmployeeCodeForDrawer)
            ->setText(PlainText(employee->value(QStringLiteral("Code"))));
        (warper ? txtEmployeeNameForWarper : txtEmployeeNameForDrawer)
            ->setText(PlainText(employee->value(QStringLiteral("Name"))));
        if (!txtItemNameForGrey->text().trimmed().isEmpty()) {
            // A column name cannot be a bound parameter, so it is put into the text from two fixed
            // literals, while the code is bound. The rate is the grey's, not the employee's, and a
            // null leaves the rate box as it was.
            const QVariant rate =
                FirstValue(*CompanyConnection,
                           QStringLiteral("SELECT %1 FROM tbl_ItemMaster WHERE Code = ?")
                               .arg(warper ? QStringLiteral("WarperLabourCost")
                                           : QStringLiteral("DrawerLabourCost")),
                           {qlonglong(ValueOfText(txtItemCodeForGrey->text()))});
            if (!rate.isNull())
                (warper ? txtWarperRate : txtDrawerRate)->setText(StoredRateShown(rate));
        }
        UsableBeamControl(warper ? static_cast<QWidget*>(DTWarperDate) : DTDrawerDate);
    }
    HelpListKey.clear();
}

void frmLoomsBeamEntry::JumpToNextFieldFromEmployee()
{
    if (HelpForField == QLatin1String("WarperName"))
        UsableBeamControl(DTWarperDate);
    else if (HelpForField == QLatin1String("DrawerName"))
        UsableBeamControl(DTDrawerDate);
}

// Leaving Takas: the grey's metres a taka times the takas, over any length typed before.
void frmLoomsBeamEntry::LengthFromTakas()
{
    // With 120 metres a taka and 40 takas the length becomes 4800.
    const QVariant fixed = FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Takafixmtrs FROM tbl_ItemMaster WHERE Code = ?"),
        {qlonglong(ValueOfText(txtItemCodeForGrey->text()))});
    // A null means either no such grey or a grey with no metres stored, and the second query tells
    // them apart. Only a missing grey brings the message; stored null metres count as 0 and give a
    // length of 0.
    if (fixed.isNull() &&
        !CompanyConnection->HasRow(QStringLiteral("SELECT 1 FROM tbl_ItemMaster WHERE Code = ?"),
                                   {qlonglong(ValueOfText(txtItemCodeForGrey->text()))})) {
        MsgBox(QStringLiteral("Length Not Entered..."), vbInformation,
               QStringLiteral("Beam Length"));
        txtLength->setText(QStringLiteral("0"));
        return;
    }
    txtLength->setText(PlainBeamNumber(fixed.toDouble() * ValueOfText(txtTakas->text())));
}

// Shows or hides the caption and its box together. Despite its name, txtappolength holds a weight.
void frmLoomsBeamEntry::ShowApproximateWeight(bool show)
{
    if (show)
        Label26->setText(QStringLiteral("Appro. Yarn Net Wt"));
    Label26->setVisible(show);
    txtappolength->setVisible(show);
}

void frmLoomsBeamEntry::ApproximateWeight()
{
    // A stored warp weight per taka takes precedence: 1.6 times 40 takas shows 64. A missing grey,
    // a null or a 0 all read as 0 here and fall through to the denier calculation.
    const double warpWt =
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Warpwt FROM tbl_ItemMaster WHERE Code = ?"),
                   {qlonglong(ValueOfText(txtItemCodeForGrey->text()))})
            .toDouble();
    if (warpWt != 0) {
        txtappolength->setText(PlainBeamNumber(warpWt * ValueOfText(txtTakas->text())));
        return;
    }
    Withdeniercount();
}

// Grams per 9000 metres of yarn times the metres of yarn on the beam, in kilograms.
void frmLoomsBeamEntry::Withdeniercount()
{
    const QVariant denier = FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Denier FROM tbl_ItemMaster WHERE Code = ?"),
        {qlonglong(ValueOfText(txtItemCodeForGrey->text()))});
    // As in LengthFromTakas, null alone does not prove the grey is missing. Either way the box
    // ends at 0, here directly and below through a denier of 0.
    if (denier.isNull() &&
        !CompanyConnection->HasRow(QStringLiteral("SELECT 1 FROM tbl_ItemMaster WHERE Code = ?"),
                                   {qlonglong(ValueOfText(txtItemCodeForGrey->text()))})) {
        txtappolength->setText(QStringLiteral("0"));
        return;
    }
    // Ends times length is the metres of yarn. Denier 75 with 4000 ends of 4800 metres gives
    // 160000 grams after the division by 9000, and 160 kilograms after that by 1000.
    txtappolength->setText(PlainBeamNumber(denier.toDouble() * ValueOfText(txtEnds->text()) *
                                           ValueOfText(txtLength->text()) / 9000 / 1000));
}
