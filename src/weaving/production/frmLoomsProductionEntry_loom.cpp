// The taka entry's loom side: the loom lookup, the beams on the loom with what each has left and
// its completion flag, the grey and rates the beam brings, the proposed taka number, the weight
// analysis and the grey, grade and shade picks.
#include "weaving/production/frmLoomsProductionEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/production/Beams.h"
#include "weaving/production/WorkerGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// VB writes a colour as blue, green, red, so &HC0E0FF splits into blue C0, green E0, red FF;
// QColor takes red first, hence the reversed order.
const QColor BeamGridBackColour(0xFF, 0xE0, 0xC0); // &HC0E0FF

// The list key is a shared global that must be set before the help hook runs. ShowHelp() returns a
// callable, tested first because it may be unset; the second pair of brackets calls it.
void ShowProductionHelp(const QString& listKey)
{
    HelpListKey = listKey;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

} // namespace

// Each key must match, letter for letter, the one its button sends in WirePicks. The numbers are
// columns of the picked row: 0 is the name, 1 the code. The item code stands ahead of the name
// because a change of txtItemName makes the form read txtItemCode for the standard weight and the
// weavers' rate.
static const LookupHandBackTable productionEntryHandBacks{
    {"LoomsProductionEntryItemName",
     FillBoxes<frmLoomsProductionEntry>({{1, "txtItemCode"}, {0, "txtItemName"}}, "txtTakaMtrs")},
    {"LoomsProductionEntryGradeName",
     FillBoxes<frmLoomsProductionEntry>({{1, "txtGradeCode"}, {0, "txtGradeName"}}, "txtDesignNo",
                                        SkipFocus("txtDesignNo"))},
    {"LoomsProductionEntryShadeName",
     {.Target = LoadedForm<frmLoomsProductionEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The cast holds because Target of the same entry names this form's type.
              auto& taka = static_cast<frmLoomsProductionEntry&>(form);
              taka.txtShadeCode->setText(pick.Cell(1));
              taka.txtShadeName->setText(pick.Cell(0));
              taka.txtShadeGroupName->setText(pick.Cell(2));
              // end(false) puts the caret behind the text without selecting it, so typing adds to
              // a number already there instead of replacing it.
              if (RecordEntryForm::FocusIfUsable(taka.txtTakaNo))
                  taka.txtTakaNo->end(false);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsProductionEntryWorkerNameColStyle",
     {.Target = LoadedForm<frmLoomsProductionEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The picked cells are text, so the code is turned into a number for the grid, which
              // knows its weavers by code. AddWorkerColumn also fetches the rate again.
              static_cast<frmLoomsProductionEntry&>(form).AddWorkerColumn(
                  qlonglong(LeadingValue(pick.Cell(1))), pick.Cell(0));
          },
      .Skip = [](QWidget& form) { static_cast<frmLoomsProductionEntry&>(form).FocusFirstCell(); },
      .ListParameters = {}}},
};

void frmLoomsProductionEntry::WirePicks()
{
    On(cmdGetItemName).Click([] {
        ShowProductionHelp(QStringLiteral("LoomsProductionEntryItemName"));
    });
    On(cmdGetGradeName).Click([] {
        ShowProductionHelp(QStringLiteral("LoomsProductionEntryGradeName"));
    });
    On(cmdGetShadeName).Click([] {
        ShowProductionHelp(QStringLiteral("LoomsProductionEntryShadeName"));
    });
    On(cmdAddWorker).Click([] {
        ShowProductionHelp(QStringLiteral("LoomsProductionEntryWorkerNameColStyle"));
    });
    // The code, name and group describe one shade and are emptied together; a leftover code would
    // keep the shade on the taka while its name looked blank.
    On(cmdClearShadeName).Click([this] {
        txtShadeCode->clear();
        txtShadeName->clear();
        txtShadeGroupName->clear();
    });
    On(Command1).Click([] {
        RunLeaf(Opens(QStringLiteral("frmLoomsBeamEntry"))
                    .Set(BeamEntryMode, "Pur")
                    .Focus("txtBeamNo"));
    });
    // Enter flips the current beam and Escape goes on to the starting date. KeyCode is set to 0 to
    // mark the key as used, so the grid does not act on it as well.
    On(MSHBeamDetails).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 13) {
            KeyCode = 0;
            FlipBeamCompleted();
        } else if (KeyCode == 27) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(DTStartingDt);
        }
    });
    On(MSHBeamDetails).DblClick([this] { FlipBeamCompleted(); });
}

// Fills the form from the loom in a fixed order, since later steps read boxes that earlier ones
// set: loom code, beams, grey, dates, design, weavers, rate, number. It also returns false when
// the loom exists but carries no open beam; the loom's code, number and firm are then already
// shown.
bool frmLoomsProductionEntry::LookUpLoom()
{
    const std::optional<QVariantMap> loom = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT LoomNo, LoomsMasterCode, FirmName FROM qry_LoomsMaster WHERE LoomNo "
                       "= ? ORDER BY LoomNo"),
        {txtLoomName->text().trimmed()});
    if (!loom) {
        MsgBox(QStringLiteral("This Looms Number Does Not Exists..."), vbOKOnly,
               QStringLiteral("Taka Entry"));
        return false;
    }
    // An empty serial number box marks a taka not yet saved. Only such a taka takes its grey and
    // weavers from the loom; a saved one keeps its own.
    const bool newTaka = txtSrNo->text().isEmpty();
    const QVariant loomCode = loom->value(QStringLiteral("LoomsMasterCode"));
    // The loom code goes in first: showing the beams changes txtBeamNo, whose Change handler looks
    // up the weavers' rate with this code.
    txtLoomCode->setText(PlainText(loomCode));
    txtLoomName->setText(PlainText(loom->value(QStringLiteral("LoomNo"))));
    txtFirmName->setText(PlainText(loom->value(QStringLiteral("FirmName"))));

    const QList<BeamFigures> beams = OpenBeamsOfLoom(*CompanyConnection, loomCode);
    if (beams.isEmpty()) {
        txtBeamNo->clear();
        ClearBeams();
        MsgBox(QStringLiteral("Beam Not Loaded On This Loom..."), vbCritical,
               QStringLiteral("Production Entry"));
        // With no beam to weave from, the beam entry form is brought up. The form, its button and
        // the focus target are each looked up by name and may come back null, so each is tested
        // before use.
        if (Form* beamEntry = ShowFormByName(QStringLiteral("frmLoomsBeamEntry"))) {
            auto* newButton = beamEntry->findChild<QPushButton*>(QStringLiteral("cmd(0)"));
            const QString focus = newButton && newButton->isEnabled() ? QStringLiteral("cmd(10)")
                                                                      : QStringLiteral("txtBeamNo");
            if (auto* target = beamEntry->findChild<QWidget*>(focus))
                RecordEntryForm::FocusIfUsable(target);
        }
        return false;
    }
    // The lower beam, shown first, gives the grey, rate and design.
    ShowBeams(beams, newTaka);
    // Must follow ShowBeams, which puts the first beam's number in txtBeamNo, the key of this
    // lookup.
    GreyFromBeam(newTaka);

    const QDate latest = ToDate(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT max(t.ProductionDate) FROM tbl_LoomsProductionTrn t INNER JOIN "
                       "tbl_LoomsProductionMan m ON m.SrNo = t.SrNo WHERE m.LoomCode = ?"),
        {loomCode}));
    // A loom without earlier production gives no valid date and the pickers stay as they are.
    // Otherwise the taka starts on the loom's last production day and folds two days later: 10
    // March gives 10 and 12 March.
    if (latest.isValid()) {
        DTStartingDt->SetValue(latest);
        DTFoldingDt->SetValue(latest.addDays(2));
    }
    txtDesignNo->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT DesignNo FROM tbl_LoomsBeamEntry WHERE BeamNo = ? ORDER "
                                  "BY SrNo LIMIT 1"),
                   {txtBeamNo->text().trimmed()})));
    if (newTaka)
        LayOutWorkersOfLoom();
    // The Change handlers of the beam and grey boxes fetch the rate too, but stay silent when the
    // new loom brings the same texts. This call fetches it for the final loom, beam and grey
    // together.
    GetWorkerRate();
    LoomTakaNoPrefix = PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT TakaNoPrefix FROM tbl_LoomsMaster WHERE Code = ?"), {loomCode}));
    // When no number can be proposed, the box keeps what it holds.
    if (SerialWiseTakaNo == QLatin1String("YES"))
        if (const std::optional<QString> proposed =
                ProposedTakaNo(*CompanyConnection, LoomTakaNoPrefix))
            txtTakaNo->setText(*proposed);
    // The dates are set before the focus arrives, because GotFocus notes the picker's date and
    // LostFocus compares against it.
    RecordEntryForm::FocusIfUsable(DTStartingDt);
    return true;
}

// The weavers of the loom's latest taka head the new taka's columns.
void frmLoomsProductionEntry::LayOutWorkersOfLoom()
{
    // The latest taka is the one with the highest serial number, not the latest date.
    const QVariant latest = FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT SrNo FROM tbl_LoomsProductionMan WHERE LoomCode = ? ORDER BY SrNo "
                       "DESC LIMIT 1"),
        {qlonglong(LeadingValue(txtLoomCode->text()))});
    // A loom's first taka has nobody to copy, so the columns of the loom shown before are removed.
    if (latest.isNull()) {
        workers_->SetWorkers({});
        return;
    }
    LastProductionSrNo = latest.toLongLong();
    const QVariantList codes = FirstColumn(
        *CompanyConnection,
        QStringLiteral("SELECT WorkerCode FROM qry_LoomsProductionLastEntryWorkers WHERE SrNo = ? "
                       "ORDER BY WorkerCode"),
        {latest});
    // A previous taka without weavers leaves the grid's present columns untouched.
    if (codes.isEmpty())
        return;
    // The columns follow the order of the weaver codes, and each name is read from the employee
    // master by its code.
    QList<GridWorker> weavers;
    for (const QVariant& code : codes)
        weavers.append(
            {code.toLongLong(),
             PlainText(FirstValue(
                 *CompanyConnection,
                 QStringLiteral("SELECT Name FROM tbl_LoomsEmployeeMaster WHERE Code = ?"),
                 {code}))});
    workers_->SetWorkers(weavers);
}

// Empties the list and the grid together, because row r of the grid stands for beams_[r - 1]
// everywhere else. The heading and one blank row remain.
void frmLoomsProductionEntry::ClearBeams()
{
    beams_.clear();
    // A flex grid needs at least one row below its fixed rows, so the second row is made before
    // the heading is fixed.
    if (MSHBeamDetails->Rows() < 2)
        MSHBeamDetails->SetRows(2);
    MSHBeamDetails->SetFixedRows(1);
    MSHBeamDetails->SetCols(7);
    MSHBeamDetails->SetFixedCols(0);
    // Only the loom's beams are shown: the beams of the loom shown before go, colours and all.
    MSHBeamDetails->ResetLines(1);
    // The order must match the cells array in ShowBeams, and Bhiran must stay at index 6, where
    // FlipBeamCompleted writes the flag.
    const std::pair<const char*, int> columns[] = {
        {"Beam No", flexAlignLeftCenter},       {"LoadedDt", flexAlignLeftCenter},
        {"Beam Position", flexAlignLeftCenter}, {"P.Mtrs", flexAlignRightCenter},
        {"P.Takas", flexAlignRightCenter},      {"Short%", flexAlignRightCenter},
        {"Bhiran", flexAlignCenterCenter}};
    // Each column set narrow and widened by the grid to its title and to the beams' figures it
    // shows, no wider: the weavers' grid beside it keeps the rest of the window's width.
    constexpr int narrowest = 120; // twips: the narrowest column the grid widens to its texts
    for (int c = 0; c < 7; ++c) {
        const auto& [title, alignment] = columns[c];
        MSHBeamDetails->SetTextMatrix(0, c, QString::fromLatin1(title));
        MSHBeamDetails->SetColWidth(c, narrowest);
        MSHBeamDetails->SetColAlignment(c, alignment);
    }
}

// Expects the lower beam first in the list, since the first beam's number goes to txtBeamNo and
// decides grey, design and rate. It may stop to ask a question for each beam that is running out.
void frmLoomsProductionEntry::ShowBeams(const QList<BeamFigures>& beams, bool newTaka)
{
    ClearBeams();
    beams_ = beams;
    if (beams_.isEmpty())
        return;
    MSHBeamDetails->ResetLines(int(beams_.size()));
    txtBeamNo->setText(beams_.first().BeamNo);
    for (int i = 0; i < beams_.size(); ++i) {
        // A reference, not a copy: the answer to the question below has to land in beams_, which
        // Beams() hands out.
        BeamFigures& beam = beams_[i];
        const int r = i + 1;
        if (newTaka)
            txtBeamTakaNo->setText(QString::number(beam.NextBeamTakaNo()));
        // The last taka of a beam (or one past it) asks whether the beam is finished.
        const bool last = newTaka ? beam.PendingTakas() <= 1 : beam.PendingTakas() <= 0;
        // With one taka pending, a new taka asks and a saved one does not; with none pending both
        // ask. A beam already marked YES is not asked about again.
        if (last && beam.Completed == QLatin1String("NO")) {
            const QString question =
                QStringLiteral("This Is The Last Taka Or All Takas Over In Beam No. ") +
                beam.BeamNo +
                (newTaka ? QStringLiteral(". Show Beam Complete?")
                         : QStringLiteral(".  Show Beam Complete?"));
            // The second button, No, is the default, so a hasty Enter leaves the beam open.
            beam.Completed = MsgBox(question, vbYesNo + vbQuestion + vbDefaultButton2,
                                    QStringLiteral("Show Beam Complete")) == vbYes
                                 ? QStringLiteral("YES")
                                 : QStringLiteral("NO");
        }
        const QString cells[] = {beam.BeamNo,
                                 beam.LoadedDate,
                                 beam.Position,
                                 FormatNumber(beam.PendingMtrs(), 2),
                                 FormatNumber(beam.PendingTakas(), 0),
                                 FormatNumber(beam.ShortPercent(), 2),
                                 beam.Completed};
        // The completion cell stays white among the tinted ones, as it is the one that can be
        // flipped.
        for (int c = 0; c < 7; ++c) {
            MSHBeamDetails->SetTextMatrix(r, c, cells[c]);
            MSHBeamDetails->SetCellBackColorAt(r, c,
                                               c == 6 ? QColor(Qt::white) : BeamGridBackColour);
        }
    }
}

// Changes the flag in beams_ and in the grid only; nothing is written to the database here.
void frmLoomsProductionEntry::FlipBeamCompleted()
{
    const int r = MSHBeamDetails->Row();
    // Row 0 is the heading, and a row past the list is the blank one ClearBeams leaves when there
    // are no beams.
    if (r < 1 || r > beams_.size())
        return;
    BeamFigures& beam = beams_[r - 1];
    if (beam.Completed != QLatin1String("YES")) {
        beam.Completed = QStringLiteral("YES");
    } else {
        // One open beam per loom position: the beam comes back only while its place is free.
        const QVariant holder = FirstValue(
            *CompanyConnection,
            QStringLiteral("SELECT BeamNo FROM tbl_LoomsBeamEntry WHERE LoomCode = ? AND "
                           "BeamPosition = ? AND %1 ORDER BY SrNo LIMIT 1")
                .arg(QLatin1String(OpenBeamCondition)),
            {qlonglong(LeadingValue(txtLoomCode->text())), beam.Position});
        // The holder may be this very beam: marked YES on screen but not yet saved, it still
        // counts as open in the table. Only a different beam blocks the change, and the flag then
        // stays YES.
        if (!holder.isNull() && PlainText(holder).compare(beam.BeamNo, Qt::CaseInsensitive) != 0) {
            MsgBox(QStringLiteral("This Loom Is ALready Loaded With Beam No. ") +
                       PlainText(holder) + QStringLiteral(" At This Beam Position") + MsgLineBreak,
                   vbCritical, QStringLiteral("Beam Details"));
            return;
        }
        beam.Completed = QStringLiteral("NO");
    }
    MSHBeamDetails->SetTextMatrix(r, 6, beam.Completed);
}

// The grey and its sale rate from the lower beam; the grey itself only on a new taka.
void frmLoomsProductionEntry::GreyFromBeam(bool newTaka)
{
    const QString beamNo = txtBeamNo->text().trimmed();
    const std::optional<QVariantMap> beam =
        beamNo.isEmpty()
            ? std::nullopt
            : FirstRow(*CompanyConnection,
                       QStringLiteral("SELECT GreyCode, GreyName, GreySaleRate FROM "
                                      "qry_LoomBeamEntryReport WHERE BeamNo = ? ORDER BY SrNo"),
                       {beamNo});
    // Without a beam the rate becomes 0, while the grey's code and name stay as they were.
    if (!beam) {
        txtItemRate->setText(QStringLiteral("0"));
        return;
    }
    if (newTaka) {
        // Code before name: setting the name fires StandardWeight and GetWorkerRate, which would
        // otherwise work with the previous grey's code.
        txtItemCode->setText(PlainText(beam->value(QStringLiteral("GreyCode"))));
        txtItemName->setText(PlainText(beam->value(QStringLiteral("GreyName"))));
    }
    txtItemRate->setText(StoredRateShown(beam->value(QStringLiteral("GreySaleRate"))));
}

// Puts the looked-up rate in place of whatever the box held, a typed rate included. Without a
// grey, or with another grid style, the present rate stays.
void frmLoomsProductionEntry::GetWorkerRate()
{
    if (TakaEntryGridStyle != QLatin1String("Columns") || txtItemName->text().isEmpty())
        return;
    const double rate = WorkerRateFor(*CompanyConnection, txtBeamNo->text(),
                                      qlonglong(LeadingValue(txtLoomCode->text())),
                                      qlonglong(LeadingValue(txtItemCode->text())));
    // RateOfLine reads the rate from CurrentWorkerRate, not from the box, so both must be set
    // together.
    CurrentWorkerRate = WorkerRateText(rate);
    txtWorkerRate->setText(CurrentWorkerRate);
}

// A grey without a standard weight leaves the box empty rather than at 0.000. A changed text here
// sets off the weight comparison through the box's Change handler.
void frmLoomsProductionEntry::StandardWeight()
{
    const QVariant standard =
        txtItemName->text().isEmpty()
            ? QVariant()
            : FirstValue(*CompanyConnection,
                         QStringLiteral("SELECT ItemStdWt FROM tbl_ItemMaster WHERE Code = ?"),
                         {qlonglong(LeadingValue(txtItemCode->text()))});
    txtStdWt->setText(standard.isNull() ? QString() : FormatNumber(standard.toDouble(), 3));
}

// The standard weight is per 100 metres: 110 metres at 12.500 should weigh 13.750, so an actual
// 14.000 differs by 0.250 and shows red. Empty boxes count as 0.
void frmLoomsProductionEntry::CalculateShouldBeWtAndWtDiff()
{
    const double shouldBe =
        ValueOfText(txtActualMtrs->text()) * ValueOfText(txtStdWt->text()) / 100;
    // Both weights are rounded to three decimals before subtracting, so that the difference agrees
    // with the figures on screen.
    const double difference =
        RoundAsFormatted(ValueOfText(txtActualWt->text()), 3) - RoundAsFormatted(shouldBe, 3);
    txtShouldBeWt->setText(FormatNumber(shouldBe, 3));
    txtWtDiff->setText(FormatNumber(difference, 3));
    const bool shown = !txtActualMtrs->text().isEmpty() || !txtActualWt->text().isEmpty();
    // Subtracting doubles can leave a tiny remainder; rounding again keeps a difference shown as
    // 0.000 from turning red.
    const bool heavy = shown && RoundAsFormatted(difference, 3) > 0;
    lblWtDiff->setStyleSheet(heavy ? QStringLiteral("color: red; font-weight: bold")
                                   : QStringLiteral("color: black; font-weight: normal"));
}

// Taka metres less the weavers' total: 110.00 against 108.50 gives 1.50. It goes negative when the
// weavers' lines add up to more than the taka.
void frmLoomsProductionEntry::ExtraMetres()
{
    txtExtra->setText(
        FormatNumber(ValueOfText(txtTakaMtrs->text()) - ValueOfText(txtWorkerMtrsTot->text()), 2));
}

// The boxes feed one another through their Change handlers: taka metres and weight fill the actual
// figures, and those, with the standard weight, drive the weight difference. The boxes must exist
// before this runs, as the handlers keep their pointers.
void frmLoomsProductionEntry::WireFields()
{
    NumberBox(*this, txtTakaMtrs, 2,
              {.Changed =
                   [this] {
                       // The actual metres follow every change of the taka metres, overwriting
                       // anything entered there before.
                       txtActualMtrs->setText(FormatNumberText(txtTakaMtrs->text(), 2));
                       ExtraMetres();
                   },
               .Left = {},
               .Focused = {}});
    NumberBox(*this, txtTakaWt, 3,
              {.Changed = [this] { txtActualWt->setText(FormatNumberText(txtTakaWt->text(), 3)); },
               .Left = {},
               .Focused = {}});
    RateDecimalsBox(*this, txtItemRate, QStringLiteral("Rate"));
    // A typed rate has to reach CurrentWorkerRate, or wages would still be worked out at the
    // looked-up one.
    WorkerRateBox(*this, txtWorkerRate, [this] {
        CurrentWorkerRate = WorkerRateText(ValueOfText(txtWorkerRate->text()));
    });
    On(txtWorkerMtrsTot).Change([this] { ExtraMetres(); });
    // The name box is the trigger, not the code box, so whoever sets a grey must fill in the code
    // first.
    On(txtItemName).Change([this] {
        StandardWeight();
        GetWorkerRate();
    });
    On(txtBeamNo).Change([this] { GetWorkerRate(); });
    for (QLineEdit* analysed : {txtActualMtrs, txtActualWt, txtStdWt})
        On(analysed).Change([this] { CalculateShouldBeWtAndWtDiff(); });

    // Gives a control its Enter step. The key is cleared before the move, so it is already used up
    // when the focus changes.
    const auto enter = [this](QWidget* from, std::function<void()> move) {
        On(from).KeyDown([move = std::move(move)](int& KeyCode, int) {
            if (KeyCode != 13)
                return;
            KeyCode = 0;
            move();
        });
    };
    // The target is captured by value, because the returned function runs long after this call has
    // ended.
    const auto to = [](QWidget* target) {
        return [target] { RecordEntryForm::FocusIfUsable(target); };
    };
    const auto toTakaNo = [this] {
        if (RecordEntryForm::FocusIfUsable(txtTakaNo))
            txtTakaNo->end(false);
    };
    // The result is not needed here: the lookup shows its own messages and moves the focus itself.
    enter(txtLoomName, [this] { LookUpLoom(); });
    enter(DTStartingDt, to(DTFoldingDt));
    enter(DTFoldingDt, to(DTSalaryDt));
    enter(DTSalaryDt, to(txtTakaMtrs));
    enter(txtItemRate, to(txtTakaMtrs));
    enter(txtTakaMtrs, to(txtTakaWt));
    enter(txtTakaWt, toTakaNo);
    // A design number leads on to the shade pick; without one the shade is skipped.
    enter(txtDesignNo, [this, toTakaNo] {
        if (!txtDesignNo->text().trimmed().isEmpty())
            RecordEntryForm::FocusIfUsable(cmdGetShadeName);
        else
            toTakaNo();
    });
    enter(txtTakaNo, [this] { TakaNumberEntered(); });
    // Runs however the box is left, by mouse or Tab as well as Enter, and brings the focus back
    // while another taka holds the number.
    On(txtTakaNo).LostFocus([this] {
        if (!CheckTakaNo())
            txtTakaNo->setFocus(Qt::OtherFocusReason);
    });
    // The date noted on entry is what DateRowsIfChanged compares on leaving, so merely passing
    // through the picker does not rebuild a saved taka's day rows.
    On(DTStartingDt)
        .GotFocus([this] {
            HighlightCurrentControl(*this, QStringLiteral("DTStartingDt"), 0);
            startingOnFocus_ = DTStartingDt->date();
        })
        .LostFocus([this] { DateRowsIfChanged(true); });
    // Passing false marks the folding date, which on a new taka also resets the salary date; a
    // salary date chosen earlier is replaced when this picker is left again.
    On(DTFoldingDt)
        .GotFocus([this] {
            HighlightCurrentControl(*this, QStringLiteral("DTFoldingDt"), 0);
            foldingOnFocus_ = DTFoldingDt->date();
        })
        .LostFocus([this] { DateRowsIfChanged(false); });
}
