/*
 * Edits one beam's row in tbl_LoomsBeamEntry: the boxes are built in code, and a shared record
 * form beneath them is given the steps for a new, a shown, a checked and a saved beam. The codes
 * of party, loom, items and employees sit in hidden boxes beside read-only names; the checks look
 * mostly at the names while the save takes the codes, so a pick or a load must set both. Whether
 * the beam is in use decides if its number, loom and position can be changed. BeamEntryMode
 * decides whether the party is hidden or proposed.
 */
#include "weaving/production/frmLoomsBeamEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/ui/ComboText.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/production/Beams.h"
#include "weaving/production/ProductionRules.h"
#include "weaving/production/WorkerWage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString BeamEntryTitle = QStringLiteral("Beam Entry");

RecordEntryOptions BeamEntryOptions()
{
    RecordEntryOptions options;
    options.Title = BeamEntryTitle;
    options.Table = QStringLiteral("tbl_LoomsBeamEntry");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    // Search asks for a beam number (BeforeCommand); Reports only re-reads the table.
    return options;
}

// A picker that shows `date` underneath an empty tick box.
void UntickBeamDate(DTPicker* picker, const QDate& date)
{
    // The order matters: the date goes in first and the null after it takes the tick away, which
    // leaves the date underneath. An invalid date is replaced by today.
    picker->SetValue(date.isValid() ? date : QDate::currentDate());
    picker->SetValue(QVariant());
}

// A null or unreadable date becomes an empty tick box with today underneath, so that a beam
// without the date is not shown as having one.
void ShowBeamDate(DTPicker* picker, const QVariant& stored)
{
    const QDate date = ToDate(stored);
    if (date.isValid())
        picker->SetValue(date);
    else
        UntickBeamDate(picker, QDate::currentDate());
}

// Serves the text columns of LoadFields in general, not just the beam number; a null column gives
// an empty box.
QString BeamNumberText(const QVariant& value)
{
    return value.isNull() ? QString() : PlainText(value);
}

// A stored weight as its box writes a typed one, "#0.000" (50 shows 50.000); a null column an
// empty box.
QString BeamWeightText(const QVariant& value)
{
    return value.isNull() ? QString() : FormatNumber(value.toDouble(), 3);
}

// Empty when no item has the code, which ClearFields takes as the sign that the item is gone.
QString ItemNameOfBeam(const QVariant& code)
{
    return PlainText(FirstValue(*CompanyConnection,
                                QStringLiteral("SELECT Name FROM tbl_ItemMaster WHERE Code = ?"),
                                {code}));
}

// Empty when the employee is gone, and ClearFields then drops the carried code as well.
QString EmployeeNameOfBeam(const QVariant& code)
{
    return PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT Name FROM tbl_LoomsEmployeeMaster WHERE Code = ?"), {code}));
}

// A column of the grey item, or null when no item has the code.
QVariant GreyItemValue(const QString& column, const QString& greyCode)
{
    // The column name is the program's own; the code is bound.
    return FirstValue(*CompanyConnection,
                      QStringLiteral("SELECT %1 FROM tbl_ItemMaster WHERE Code = ?").arg(column),
                      {qlonglong(ValueOfText(greyCode))});
}

// An empty box is stored as null, so "none chosen" stays apart from a code of 0, which a box
// holding "0" gives.
QVariant CodeOrNull(const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(qlonglong(ValueOfText(text)));
}

} // namespace

// Ties the name a lookup is opened under to what its pick, or skipping it, does to this form. In
// the party and loom lists cell 0 is the name and cell 1 the code. The item and employee picks go
// to methods of the form, because yarn and grey, and warper and drawer, each have their own pair
// of boxes. The control names given as text must match the object names set in BuildFields.
static const LookupHandBackTable beamEntryHandBacks{
    {"LoomsBeamEntryParty",
     FillBoxes<frmLoomsBeamEntry>({{1, "txtPartyCode"}, {0, "txtPartyName"}}, "cmdGetLoomName",
                                  SkipFocus("cmdGetLoomName"))},
    {"LoomsBeamEntryLoomName",
     {.Target = LoadedForm<frmLoomsBeamEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              auto& beam = static_cast<frmLoomsBeamEntry&>(form);
              beam.txtLoomCode->setText(pick.Cell(1));
              beam.txtLoomName->setText(pick.Cell(0));
              beam.txtFirmName->setText(pick.Cell(3));
              // Picking a loom also dates the loading as today, since ValidateFields refuses a
              // loom without a loaded date; the focus then goes to the date so that it can be
              // corrected. The position still has to be chosen by the user.
              beam.DTBeamLoadedDate->SetValue(QDate::currentDate());
              RecordEntryForm::FocusIfUsable(beam.DTBeamLoadedDate);
          },
      .Skip =
          [](QWidget& form) { FocusControl(form, QStringLiteral("cmdGetItemNameForYarn"), true); },
      .ListParameters = {}}},
    {"LoomsBeamEntryItem",
     TagThen(&frmLoomsBeamEntry::FindItem, SkipCall(&frmLoomsBeamEntry::JumpToNextFieldFromItem))},
    {"LoomsBeamEntryEmployee", TagThen(&frmLoomsBeamEntry::FindEmployeeName,
                                       SkipCall(&frmLoomsBeamEntry::JumpToNextFieldFromEmployee))},
};

const QStringList& frmLoomsBeamEntry::Positions()
{
    return BeamPositions();
}

frmLoomsBeamEntry::frmLoomsBeamEntry()
{
    SetCaption(BeamEntryTitle);
    // BuildFields comes first: txtSrNo, the boxes listed below and the layout that takes the
    // button panel do not exist before it.
    BuildFields();
    RecordEntryForm& record = MakeRecord(BeamEntryOptions(), txtSrNo);
    record.BeforeCommand = [this](int index) { BeforeCommand(index); };
    // The beam entry captions its Next "&Next", whose letter is also "&New": the letter moves the
    // focus between the two and presses neither.
    record.cmd(RecordEntryForm::cmdNext)->setText(QStringLiteral("&Next"));
    layout()->addWidget(record.ButtonPanel());
    record.HighlightOnFocus(
        {txtBeamNo, txtLotNo, txtBeamChallanNo, txtDesignNo, txtRemarks, DTBeamRecdDate,
         DTBeamLoadedDate, DTWarperDate, DTDrawerDate, cboBeamPosition, chkBeamCompleted,
         cmdGetPartyName, cmdClearParty, cmdGetLoomName, cmdClearLoom, cmdGetItemNameForYarn,
         cmdGetItemNameForGrey, cmdGetEmployeeNameForWarper, cmdGetEmployeeNameForDrawer});
    WireKeys();
    WirePicks();
}

// Lays the fields out in a grid of four columns through small makers that share the running `row`.
// place() fills one side of the current row and does not move on, so each ++row closes a line and
// a --row goes back to fill the other side of an earlier one. A field moved to another row
// therefore needs the steps around it counted again.
void frmLoomsBeamEntry::BuildFields()
{
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    auto box = [this](const char* name, bool readOnly = false) {
        auto* edit = new QLineEdit(this);
        // The lookup table and Form_Load find controls by object name, so renaming one here means
        // renaming it there.
        edit->setObjectName(QString::fromLatin1(name));
        return readOnly ? Tinted(edit) : edit;
    };
    // Holds a code the user never sees. It gets no place in the grid, yet SaveColumns reads it, so
    // whatever changes the name beside it must change it too.
    auto hidden = [&box](const char* name) {
        QLineEdit* edit = box(name);
        edit->setEnabled(false);
        edit->hide();
        return edit;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto picker = [this](const char* name, bool tick) {
        auto* p = new DTPicker(this);
        p->setObjectName(QString::fromLatin1(name));
        // The loaded, warper and drawer dates may be missing and get a tick box; the beam date
        // gets none.
        p->SetCheckBox(tick);
        return p;
    };
    // Two captioned fields a row: left at columns 0-1, right at 2-3.
    auto place = [this, grid, &row](int side, const QString& caption, QWidget* field,
                                    QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* label = new QLabel(caption, this);
        grid->addWidget(label, row, side * 2);
        if (!extra) {
            grid->addWidget(field, row, side * 2 + 1);
            return label;
        }
        // A field with buttons beside it shares its cell with them in a nested row; the stretch of
        // 1 gives the field the room the buttons leave.
        auto* line = new QHBoxLayout;
        line->addWidget(field, 1);
        line->addWidget(extra);
        if (extra2)
            line->addWidget(extra2);
        grid->addLayout(line, row, side * 2 + 1);
        // The caption is handed back because Form_Load hides the party's and the challan's
        // captions along with their boxes.
        return label;
    };

    // The names stand in the left column, each as wide as the longest name a master takes, and
    // the figures and dates of their rows to the right.
    txtSrNo = box("txtSrNo", true);
    txtBeamNo = box("txtBeamNo");
    place(0, QStringLiteral("Serial No :"), txtSrNo);
    place(1, QStringLiteral("Beam No. :"), txtBeamNo);
    ++row;
    txtLotNo = box("txtLotNo");
    DTBeamRecdDate = picker("DTBeamRecdDate", false);
    place(0, QStringLiteral("Lot No. :"), txtLotNo);
    place(1, QStringLiteral("Beam Date :"), DTBeamRecdDate);
    ++row;
    txtBeamChallanNo = box("txtBeamChallanNo");
    txtPartyCode = hidden("txtPartyCode");
    txtPartyName = box("txtPartyName", true);
    cmdGetPartyName = button("cmdGetPartyName", "...");
    cmdClearParty = button("cmdClearParty", "&Clear");
    auto* challanLabel = place(1, QStringLiteral("Beam Challan No. :"), txtBeamChallanNo);
    // No member keeps this caption; Form_Load finds it again by this name.
    challanLabel->setObjectName(QStringLiteral("lblBeamChallanNo"));
    lblParty = place(0, QStringLiteral("Party :"), txtPartyName, cmdGetPartyName, cmdClearParty);
    lblParty->setObjectName(QStringLiteral("lblParty"));
    ++row;
    txtLoomCode = hidden("txtLoomCode");
    txtLoomName = box("txtLoomName", true);
    cmdGetLoomName = button("cmdGetLoomName", "...");
    cmdClearLoom = button("cmdClearLoom", "&Clear");
    txtFirmName = box("txtFirmName", true);
    place(0, QStringLiteral("Loom No. :"), txtLoomName, cmdGetLoomName, cmdClearLoom);
    ++row;
    // Back to the loom's row, so that the loaded date stands to the right of the loom. The firm
    // box made above is placed in the row after it.
    --row;
    DTBeamLoadedDate = picker("DTBeamLoadedDate", true);
    cboBeamPosition = new QComboBox(this);
    cboBeamPosition->setObjectName(QStringLiteral("cboBeamPosition"));
    cboBeamPosition->setEditable(true);
    chkMultiBeam = new QCheckBox(QStringLiteral("&Multi Beam"), this);
    chkMultiBeam->setObjectName(QStringLiteral("chkMultiBeam"));
    place(1, QStringLiteral("Beam Loaded Date :"), DTBeamLoadedDate);
    ++row;
    // The loom's firm with the multi-beam choice beside it, the position on its own.
    place(0, QStringLiteral("Firm Name :"), txtFirmName, chkMultiBeam);
    place(1, QStringLiteral("Position of Beam:"), cboBeamPosition);
    ++row;
    txtItemCodeForYarn = hidden("txtItemCodeForYarn");
    txtItemNameForYarn = box("txtItemNameForYarn", true);
    cmdGetItemNameForYarn = button("cmdGetItemNameForYarn", "...");
    txtItemCodeForGrey = hidden("txtItemCodeForGrey");
    txtItemNameForGrey = box("txtItemNameForGrey", true);
    cmdGetItemNameForGrey = button("cmdGetItemNameForGrey", "...");
    place(0, QStringLiteral("Yarn :"), txtItemNameForYarn, cmdGetItemNameForYarn);
    ++row;
    place(0, QStringLiteral("Grey :"), txtItemNameForGrey, cmdGetItemNameForGrey);
    // Goes back one row to fill the right side: with yarn in row 5 and grey in row 6, Ends lands
    // beside the yarn, Takas beside the grey, and Length starts row 7.
    --row;
    txtEnds = box("txtEnds");
    txtTakas = box("txtTakas");
    place(1, QStringLiteral("Ends :"), txtEnds);
    ++row;
    place(1, QStringLiteral("Takas :"), txtTakas);
    ++row;
    txtLength = box("txtLength");
    txtWidth = box("txtWidth");
    place(0, QStringLiteral("Length :"), txtLength);
    place(1, QStringLiteral("Width :"), txtWidth);
    ++row;
    txtNetWt = box("txtNetWt");
    txtappolength = box("txtappolength", true);
    Label26 = place(1, QStringLiteral("Appro. Yarn Net Wt"), txtappolength);
    Label26->setObjectName(QStringLiteral("Label26"));
    place(0, QStringLiteral("Net Yarn Wt:"), txtNetWt);
    ++row;
    txtDesignNo = box("txtDesignNo");
    txtWorkerRate = box("txtWorkerRate");
    place(0, QStringLiteral("Design No. :"), txtDesignNo);
    place(1, QStringLiteral("Change Worker Rate :"), txtWorkerRate);
    ++row;
    txtEmployeeCodeForWarper = hidden("txtEmployeeCodeForWarper");
    txtEmployeeNameForWarper = box("txtEmployeeNameForWarper", true);
    cmdGetEmployeeNameForWarper = button("cmdGetEmployeeNameForWarper", "...");
    DTWarperDate = picker("DTWarperDate", true);
    place(0, QStringLiteral("Waper :"), txtEmployeeNameForWarper, cmdGetEmployeeNameForWarper);
    place(1, QStringLiteral("W/Date :"), DTWarperDate);
    ++row;
    txtWarperRate = box("txtWarperRate");
    place(0, QStringLiteral("Change Waper Rate :"), txtWarperRate);
    ++row;
    txtEmployeeCodeForDrawer = hidden("txtEmployeeCodeForDrawer");
    txtEmployeeNameForDrawer = box("txtEmployeeNameForDrawer", true);
    cmdGetEmployeeNameForDrawer = button("cmdGetEmployeeNameForDrawer", "...");
    DTDrawerDate = picker("DTDrawerDate", true);
    place(0, QStringLiteral("Drawer :"), txtEmployeeNameForDrawer, cmdGetEmployeeNameForDrawer);
    place(1, QStringLiteral("D/Date :"), DTDrawerDate);
    ++row;
    txtDrawerRate = box("txtDrawerRate");
    chkBeamCompleted = new QCheckBox(QStringLiteral("&Beam Bhiran"), this);
    chkBeamCompleted->setObjectName(QStringLiteral("chkBeamCompleted"));
    place(0, QStringLiteral("Change Drawer Rate :"), txtDrawerRate);
    grid->addWidget(chkBeamCompleted, row, 3);
    ++row;
    txtRemarks = box("txtRemarks");
    place(0, QStringLiteral("Rmks :"), txtRemarks);
    Command1 = button("Command1", "Go to Taka Entry");
    grid->addWidget(Command1, row, 3);
    for (QLineEdit* name : {txtPartyName, txtLoomName, txtFirmName, txtItemNameForYarn,
                            txtItemNameForGrey, txtEmployeeNameForWarper, txtEmployeeNameForDrawer})
        ShowWholeNames(name);
    for (QPushButton* pick :
         {cmdGetPartyName, cmdClearParty, cmdGetLoomName, cmdClearLoom, cmdGetItemNameForYarn,
          cmdGetItemNameForGrey, cmdGetEmployeeNameForWarper, cmdGetEmployeeNameForDrawer})
        NarrowToCaption(pick);
    ShowApproximateWeight(false);
}

void frmLoomsBeamEntry::Form_Load()
{
    // This mode hides the party and the challan but does not empty them. A new beam has neither,
    // as ClearFields proposes a party only in the mode "Pur", while LoadFields still fills the
    // hidden boxes of a stored beam, so that saving it keeps its party.
    if (BeamEntryMode == QLatin1String("Home")) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblParty, txtPartyCode, txtPartyName, cmdGetPartyName,
                                             cmdClearParty, txtBeamChallanNo})
            w->hide();
        if (auto* label = findChild<QLabel*>(QStringLiteral("lblBeamChallanNo")))
            label->hide();
    }
    cboBeamPosition->clear();
    // The list offers the first four positions at most. The box is editable, so a stored position
    // outside them can still stand in it.
    cboBeamPosition->addItems(BeamPositions().mid(0, 4));
    cboBeamPosition->setCurrentIndex(0);
    // Runs last, so that the positions are filled and the party's controls are settled before the
    // record form starts.
    Record().Form_Load();
}

// Asks about the beam's use again on activation, as a taka entered in another window may have used
// it since it was shown.
void frmLoomsBeamEntry::Form_Activate()
{
    EnableByUse();
}

// True means the beam is free. This goes by the number in the box, while the overload with a key
// goes by the number stored for that key.
bool frmLoomsBeamEntry::VerifyTable()
{
    return !BeamInUse(*CompanyConnection, txtBeamNo->text());
}

// A beam that is in use keeps its number, loom and position.
void frmLoomsBeamEntry::EnableByUse()
{
    // The answer opens the controls as well as closing them, so that going from a used beam to a
    // free one gives them back. The other boxes stay open for a used beam.
    const bool free = VerifyTable();
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtBeamNo, cmdGetLoomName, cmdClearLoom, cboBeamPosition})
        w->setEnabled(free);
}

// Prepares a new beam. The lot, figures, items, design, employees and worker rate are carried over
// from the beam with the highest SrNo; the challan, loom, loaded date, position, completion and
// remarks start afresh.
void frmLoomsBeamEntry::ClearFields()
{
    const std::optional<QVariantMap> last =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT * FROM tbl_LoomsBeamEntry ORDER BY SrNo DESC LIMIT 1"));
    // These zeros remain only when no beam is stored yet; the branch for a last beam overwrites
    // all three.
    for (QLineEdit* rate : {txtWorkerRate, txtWarperRate, txtDrawerRate})
        rate->setText(QStringLiteral("0"));
    if (!last) {
        txtBeamNo->clear();
        txtLotNo->clear();
        DTBeamRecdDate->SetValue(QDate::currentDate());
        for (QLineEdit* number : {txtEnds, txtLength, txtTakas, txtWidth, txtNetWt})
            number->setText(QStringLiteral("0"));
        for (QLineEdit* name :
             {txtItemCodeForYarn, txtItemNameForYarn, txtItemCodeForGrey, txtItemNameForGrey,
              txtDesignNo, txtEmployeeCodeForWarper, txtEmployeeNameForWarper,
              txtEmployeeCodeForDrawer, txtEmployeeNameForDrawer})
            name->clear();
        UntickBeamDate(DTWarperDate, QDate::currentDate());
        UntickBeamDate(DTDrawerDate, QDate::currentDate());
    } else {
        const QVariantMap& beam = *last;
        // A numeric number proposes the next one (0099 gives 100); a carried "Op" number nothing.
        const QString lastNo = PlainText(beam.value(QStringLiteral("BeamNo"))).trimmed();
        if (IsNumericText(lastNo)) {
            // A fraction survives the step: 12.5 gives 13.5, written with up to 15 significant
            // digits, while a whole result is written as an integer and loses leading zeros. The
            // proposal is not compared with the other beams here; ValidateFields refuses a number
            // already taken.
            const double next = ValueOfText(lastNo) + 1;
            txtBeamNo->setText(next == std::floor(next) ? QString::number(qlonglong(next))
                                                        : QString::number(next, 'g', 15));
        } else {
            txtBeamNo->clear();
        }
        txtLotNo->setText(PlainText(beam.value(QStringLiteral("LotNo"))));
        const QDate beamDate = ToDate(beam.value(QStringLiteral("BeamRecdDate")));
        DTBeamRecdDate->SetValue(beamDate.isValid() ? beamDate : QDate::currentDate());
        txtEnds->setText(PlainText(beam.value(QStringLiteral("Ends"))));
        txtLength->setText(PlainText(beam.value(QStringLiteral("Length"))));
        txtTakas->setText(PlainText(beam.value(QStringLiteral("Takas"))));
        txtWidth->setText(PlainText(beam.value(QStringLiteral("Width"))));
        // The weight goes through the three-decimal format, unlike the figures above, so a carried
        // 50 appears as 50.000, just as LoadFields shows it.
        txtNetWt->setText(BeamWeightText(beam.value(QStringLiteral("NetWt"))));
        txtDesignNo->setText(PlainText(beam.value(QStringLiteral("DesignNo"))));
        txtWorkerRate->setText(StoredRateShown(beam.value(QStringLiteral("WorkerLabourCost"))));
        // An item no longer there leaves code 0 and no name; an employee no longer there nothing.
        const auto item = [](QLineEdit* code, QLineEdit* name, const QVariant& stored) {
            const QString found = ItemNameOfBeam(stored);
            // The 0 goes with an empty name, and ValidateFields refuses an empty yarn or grey
            // name, so an item has to be picked before such a beam passes the checks.
            code->setText(found.isEmpty() ? QStringLiteral("0") : PlainText(stored));
            name->setText(found);
        };
        item(txtItemCodeForYarn, txtItemNameForYarn, beam.value(QStringLiteral("ItemCodeForYarn")));
        item(txtItemCodeForGrey, txtItemNameForGrey, beam.value(QStringLiteral("ItemCodeForGrey")));
        const auto employee = [](QLineEdit* code, QLineEdit* name, const QVariant& stored) {
            const QString found = EmployeeNameOfBeam(stored);
            code->setText(found.isEmpty() ? QString() : PlainText(stored));
            name->setText(found);
        };
        employee(txtEmployeeCodeForWarper, txtEmployeeNameForWarper,
                 beam.value(QStringLiteral("EmployeeCodeForWarper")));
        employee(txtEmployeeCodeForDrawer, txtEmployeeNameForDrawer,
                 beam.value(QStringLiteral("EmployeeCodeForDrawer")));
        // The date underneath the empty tick box is the last beam's own warper or drawer date, or
        // its beam date when it had none. Should that be invalid too, UntickBeamDate falls back to
        // today.
        const auto under = [&beamDate](const QVariant& stored) {
            const QDate date = ToDate(stored);
            return date.isValid() ? date : beamDate;
        };
        UntickBeamDate(DTWarperDate, under(beam.value(QStringLiteral("WarperDate"))));
        UntickBeamDate(DTDrawerDate, under(beam.value(QStringLiteral("DrawerDate"))));
        // The warper and drawer rates of a new beam come from the grey item as it stands now, not
        // from the last beam as the worker rate does. They are read after the grey code has been
        // settled above; when no item has that code, the null counts as 0 and the box shows 0.00.
        const QString grey = txtItemCodeForGrey->text();
        txtWarperRate->setText(
            WorkerRateText(GreyItemValue(QStringLiteral("WarperLabourCost"), grey).toDouble()));
        txtDrawerRate->setText(
            WorkerRateText(GreyItemValue(QStringLiteral("DrawerLabourCost"), grey).toDouble()));
    }
    txtBeamChallanNo->clear();
    txtPartyCode->clear();
    txtPartyName->clear();
    if (BeamEntryMode == QLatin1String("Pur")) {
        // Takes the newest beam that has a party code at all, which may be an older one than the
        // beam copied above.
        const QVariant party = FirstValue(
            *CompanyConnection,
            QStringLiteral("SELECT PartyCode FROM tbl_LoomsBeamEntry WHERE PartyCode IS NOT NULL "
                           "ORDER BY SrNo DESC LIMIT 1"));
        if (!party.isNull()) {
            txtPartyCode->setText(PlainText(party));
            // A party code of 0 is carried in its box but no account is looked up for it, so the
            // name stays empty.
            if (party.toLongLong() != 0)
                txtPartyName->setText(PlainText(FirstValue(
                    *CompanyConnection,
                    QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {party})));
        }
    }
    txtLoomCode->clear();
    txtLoomName->clear();
    txtFirmName->clear();
    chkMultiBeam->setChecked(false);
    UntickBeamDate(DTBeamLoadedDate, QDate::currentDate());
    // The first position means "not on a loom", as ValidateFields reads it, and so agrees with the
    // empty loom and the unticked loaded date set above.
    ShowComboText(*cboBeamPosition, BeamPositions().first());
    chkBeamCompleted->setChecked(false);
    txtRemarks->clear();
    // Opens the controls that EnableByUse may have closed for the beam shown before; a new beam
    // has no use to ask about.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtBeamNo, cmdGetLoomName, cmdClearLoom, cboBeamPosition})
        w->setEnabled(true);
}

// Shows a stored beam. The names are looked up afresh by code, so a master renamed since shows its
// present name. Unlike ClearFields, this keeps a code in its hidden box even when the lookup finds
// nothing, and only the name stays empty.
void frmLoomsBeamEntry::LoadFields(const QVariantMap& row)
{
    const auto text = [&row](const char* column) {
        return BeamNumberText(row.value(QString::fromLatin1(column)));
    };
    txtBeamNo->setText(text("BeamNo"));
    txtLotNo->setText(text("LotNo"));
    ShowBeamDate(DTBeamRecdDate, row.value(QStringLiteral("BeamRecdDate")));
    txtBeamChallanNo->setText(text("BeamChallanNo"));
    const QVariant party = row.value(QStringLiteral("PartyCode"));
    txtPartyCode->setText(text("PartyCode"));
    txtPartyName->setText(
        party.isNull()
            ? QString()
            : PlainText(FirstValue(
                  *CompanyConnection,
                  QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {party})));
    const QVariant loom = row.value(QStringLiteral("LoomCode"));
    txtLoomCode->setText(text("LoomCode"));
    // A beam without a loom is not looked up, and a loom no longer found gives the same empty
    // number and firm. Both texts come from one row of the view, so they cannot belong to
    // different looms.
    const std::optional<QVariantMap> loomRow =
        loom.isNull() ? std::nullopt
                      : FirstRow(*CompanyConnection,
                                 QStringLiteral("SELECT LoomNo, FirmName FROM qry_LoomsMaster "
                                                "WHERE LoomsMasterCode = ?"),
                                 {loom});
    txtLoomName->setText(loomRow ? PlainText(loomRow->value(QStringLiteral("LoomNo"))) : QString());
    txtFirmName->setText(loomRow ? PlainText(loomRow->value(QStringLiteral("FirmName")))
                                 : QString());
    // Exactly "YES" ticks the box; a null or any other text counts as no, and SaveColumns then
    // writes "NO".
    chkMultiBeam->setChecked(text("MultiBeam") == QLatin1String("YES"));
    ShowBeamDate(DTBeamLoadedDate, row.value(QStringLiteral("BeamLoadedDate")));
    ShowComboText(*cboBeamPosition, text("BeamPosition"));
    txtEnds->setText(text("Ends"));
    txtLength->setText(text("Length"));
    txtTakas->setText(text("Takas"));
    txtWidth->setText(text("Width"));
    txtNetWt->setText(BeamWeightText(row.value(QStringLiteral("NetWt"))));
    txtDesignNo->setText(text("DesignNo"));
    txtItemCodeForYarn->setText(text("ItemCodeForYarn"));
    txtItemNameForYarn->setText(ItemNameOfBeam(row.value(QStringLiteral("ItemCodeForYarn"))));
    txtItemCodeForGrey->setText(text("ItemCodeForGrey"));
    txtItemNameForGrey->setText(ItemNameOfBeam(row.value(QStringLiteral("ItemCodeForGrey"))));
    txtWorkerRate->setText(StoredRateShown(row.value(QStringLiteral("WorkerLabourCost"))));
    chkBeamCompleted->setChecked(text("BeamCompleted") == QLatin1String("YES"));
    txtEmployeeCodeForWarper->setText(text("EmployeeCodeForWarper"));
    txtEmployeeNameForWarper->setText(
        EmployeeNameOfBeam(row.value(QStringLiteral("EmployeeCodeForWarper"))));
    txtEmployeeCodeForDrawer->setText(text("EmployeeCodeForDrawer"));
    txtEmployeeNameForDrawer->setText(
        EmployeeNameOfBeam(row.value(QStringLiteral("EmployeeCodeForDrawer"))));
    ShowBeamDate(DTWarperDate, row.value(QStringLiteral("WarperDate")));
    ShowBeamDate(DTDrawerDate, row.value(QStringLiteral("DrawerDate")));
    // These are the rates kept with the beam, not the grey item's present ones that a new beam
    // starts from, so a later change in the item master does not alter a beam by showing and
    // saving it.
    txtWarperRate->setText(StoredRateShown(row.value(QStringLiteral("WarperRate"))));
    txtDrawerRate->setText(StoredRateShown(row.value(QStringLiteral("DrawerRate"))));
    txtRemarks->setText(text("Remarks"));
    // Must follow the filling of txtBeamNo, because the use is looked up by the number in that
    // box.
    EnableByUse();
}

// Adds each finding to `message` as a line of its own and goes on, so that the user sees all of
// them at once. A null key means a new beam; with a key, the beam's own row has to be left out of
// the comparisons with other beams.
void frmLoomsBeamEntry::ValidateFields(const QVariant& key, QString& message)
{
    const auto fail = [&message](const QString& text) { message += text + MsgLineBreak; };
    const QString beamNo = txtBeamNo->text().trimmed();
    // Presence is judged by the name boxes, which are empty when a code finds nothing in its
    // master, so an item or employee code without a name is refused as not entered.
    const bool hasLoom = !txtLoomName->text().trimmed().isEmpty();
    const bool loaded = DTBeamLoadedDate->Checked();
    const QString position = cboBeamPosition->currentText();
    const bool notLoaded = position == BeamPositions().first();
    if (txtItemNameForYarn->text().trimmed().isEmpty())
        fail(QStringLiteral("Yarn Name Not Entered..."));
    if (beamNo.isEmpty())
        fail(QStringLiteral("Beam No. Not Entered..."));
    if (txtItemNameForGrey->text().trimmed().isEmpty())
        fail(QStringLiteral("Grey Name Not Entered..."));
    if (txtEmployeeNameForWarper->text().trimmed().isEmpty())
        fail(QStringLiteral("Warper Not Entered..."));
    if (txtEmployeeNameForDrawer->text().trimmed().isEmpty())
        fail(QStringLiteral("Drawer Not Entered..."));
    // Loom, loaded date and position belong together: a beam has all three or none. The four
    // checks name each mismatch, so one slip can give two lines: a loom and a position without a
    // date are reported once for the loom and once for the position.
    if (!hasLoom && loaded)
        fail(QStringLiteral("Loom No. Not Entered, But Beam Loaded Date Is Entered..."));
    if (hasLoom && !loaded)
        fail(QStringLiteral("Loom No. is Entered, But Beam Loaded Date Is Not Entered..."));
    if (loaded && notLoaded)
        fail(QStringLiteral("Beam Loaded Dated Entered, But Beam Position Not Entered..."));
    if (!notLoaded && !loaded)
        fail(QStringLiteral("Beam Loaded Date Not Entered, But Beam Position Has Been Entered..."));
    // The stored number is trimmed: the typed one is compared as it will be stored.
    const QString other = key.isNull() ? QString() : QStringLiteral(" AND SrNo <> ?");
    // A stored beam must not be found as its own duplicate, so its key is excluded. The key is
    // appended last because its question mark is the last in both queries that use `other`.
    QVariantList params{beamNo};
    if (!key.isNull())
        params << key;
    if (!beamNo.isEmpty() &&
        CompanyConnection->HasRow(
            QStringLiteral("SELECT 1 FROM tbl_LoomsBeamEntry WHERE BeamNo = ?") + other, params))
        fail(QStringLiteral("This Beam No. Already Exists..."));
    if (hasLoom) {
        // One loom position can hold one open beam, open being what OpenBeamCondition says. Should
        // several be found, the one with the lowest SrNo is named. The multi-beam tick plays no
        // part in this check.
        QVariantList loomParams{CodeOrNull(txtLoomCode), position};
        if (!key.isNull())
            loomParams << key;
        const QVariant holder = FirstValue(
            *CompanyConnection,
            QStringLiteral("SELECT BeamNo FROM tbl_LoomsBeamEntry WHERE LoomCode = ? AND "
                           "BeamPosition = ? AND %1%2 ORDER BY SrNo")
                .arg(QLatin1String(OpenBeamCondition), other),
            loomParams);
        if (!holder.isNull())
            fail(QStringLiteral("This Loom Is ALready Loaded With Beam No. ") + PlainText(holder) +
                 QStringLiteral(" At This Beam Position"));
    }
    // The table is looked for first because a query on a missing one would fail; the && stops
    // there when it does not exist. A number already used for a beam received for jobwork is
    // refused here even though it is free in this form's own table.
    if (!beamNo.isEmpty() &&
        CompanyConnection->TableExists(QStringLiteral("tbl_LoomsJbwkBeamRecdTrn")) &&
        CompanyConnection->HasRow(
            QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamRecdTrn WHERE BeamNo = ?"), {beamNo}))
        fail(QStringLiteral("This Taka No. Already Exists In Beam Received Entry (Jobwork)..."));
    // A rate of more decimals than the wage prints show is refused, unless the beam keeps it.
    const std::optional<QVariantMap> stored =
        key.isNull() ? std::nullopt
                     : FirstRow(*CompanyConnection,
                                QStringLiteral("SELECT WorkerLabourCost, WarperRate, DrawerRate "
                                               "FROM tbl_LoomsBeamEntry WHERE SrNo = ?"),
                                {key});
    // For a new beam there is no stored row, so each rate is checked against a null. For a stored
    // one the old rate goes along, which lets a finer rate that is already kept pass unchanged.
    const auto storedRate = [&stored](const char* column) {
        return stored ? stored->value(QString::fromLatin1(column)) : QVariant();
    };
    CheckRateDecimals(txtWorkerRate, QString::fromLatin1(kWorkerRateName),
                      storedRate("WorkerLabourCost"), message);
    CheckRateDecimals(txtWarperRate, kWarperRateName, storedRate("WarperRate"), message);
    CheckRateDecimals(txtDrawerRate, kDrawerRateName, storedRate("DrawerRate"), message);
    // A stored beam that a taka, an issue or a despatch names keeps its number, loom and position:
    // checked again inside the writing transaction, as another PC may have used it since it was
    // shown with its boxes open.
    if (const QString changed =
            BeamChangedSinceShown(*CompanyConnection, {.SrNo = key,
                                                       .BeamNo = beamNo,
                                                       .LoomCode = CodeOrNull(txtLoomCode),
                                                       .Position = position});
        !changed.isEmpty())
        fail(changed);
    // The beam comes in on its beam date: no challan may have carried it out before that.
    const QDate received = ToDate(DTBeamRecdDate->Value());
    // Without a valid beam date there is nothing to compare the challans with, so the check is
    // passed over.
    if (received.isValid())
        BeamCameInBeforeMoved(*CompanyConnection, beamNo, received, message);
}

// Works out from the refusal's text which box it is about. The rate names must be the ones
// ValidateFields hands to CheckRateDecimals, or the messages no longer match. Only the start of
// the text is compared, so a rate is recognised when its finding comes first. Null means that no
// box of this form is singled out.
QWidget* frmLoomsBeamEntry::FocusAfterRefusal(const QString& refusal)
{
    const std::pair<QLineEdit*, QString> rates[] = {
        {txtWorkerRate, QString::fromLatin1(kWorkerRateName)},
        {txtWarperRate, kWarperRateName},
        {txtDrawerRate, kDrawerRateName}};
    for (const auto& [box, name] : rates)
        if (refusal.startsWith(RateTooFineMessage(name)))
            return box;
    return IsMovementDateFinding(refusal) ? DTBeamRecdDate : nullptr;
}

// Gives the values in the columns of tbl_LoomsBeamEntry. Names of party, loom, items and employees
// are not stored, just their codes. The beam number is trimmed here, which is why ValidateFields
// compares it trimmed. The worker rate goes to WorkerLabourCost, while the warper's and drawer's
// have columns named after them.
ColumnValues frmLoomsBeamEntry::SaveColumns()
{
    const auto trimmed = [](const QLineEdit* box) { return box->text().trimmed(); };
    const auto number = [](const QLineEdit* box) { return ValueOfText(box->text().trimmed()); };
    ColumnValues columns{
        {QStringLiteral("BeamNo"), trimmed(txtBeamNo)},
        {QStringLiteral("LotNo"), trimmed(txtLotNo)},
        {QStringLiteral("BeamRecdDate"), DTBeamRecdDate->Value()},
        {QStringLiteral("BeamChallanNo"), trimmed(txtBeamChallanNo)},
        {QStringLiteral("PartyCode"), CodeOrNull(txtPartyCode)},
        {QStringLiteral("LoomCode"), CodeOrNull(txtLoomCode)},
        {QStringLiteral("MultiBeam"),
         chkMultiBeam->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO")},
        {QStringLiteral("BeamLoadedDate"), DTBeamLoadedDate->Value()},
        {QStringLiteral("BeamPosition"), cboBeamPosition->currentText()},
        {QStringLiteral("Ends"), number(txtEnds)},
        {QStringLiteral("Length"), number(txtLength)},
        {QStringLiteral("Takas"), number(txtTakas)},
        {QStringLiteral("Width"), number(txtWidth)},
        {QStringLiteral("ItemCodeForYarn"), CodeOrNull(txtItemCodeForYarn)},
        {QStringLiteral("NetWt"), number(txtNetWt)},
        {QStringLiteral("ItemCodeForGrey"), CodeOrNull(txtItemCodeForGrey)},
        {QStringLiteral("DesignNo"), trimmed(txtDesignNo)},
        {QStringLiteral("BeamCompleted"),
         chkBeamCompleted->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO")},
        {QStringLiteral("EmployeeCodeForWarper"), CodeOrNull(txtEmployeeCodeForWarper)},
        {QStringLiteral("WarperDate"), DTWarperDate->Value()},
        {QStringLiteral("WarperRate"), number(txtWarperRate)},
        {QStringLiteral("EmployeeCodeForDrawer"), CodeOrNull(txtEmployeeCodeForDrawer)},
        {QStringLiteral("DrawerDate"), DTDrawerDate->Value()},
        {QStringLiteral("DrawerRate"), number(txtDrawerRate)},
        {QStringLiteral("Remarks"), trimmed(txtRemarks)},
        {QStringLiteral("WorkerLabourCost"), number(txtWorkerRate)}};
    return columns;
}

// Reads the number stored under the key instead of the one in the box, which may have been retyped
// without saving. `reasons` is left as it came, so the caller learns yes or no but not why.
bool frmLoomsBeamEntry::VerifyTable(const QVariant& key, QString& reasons)
{
    Q_UNUSED(reasons);
    const QString stored = PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT BeamNo FROM tbl_LoomsBeamEntry WHERE SrNo = ?"), {key}));
    return !BeamInUse(*CompanyConnection, stored);
}

QWidget* frmLoomsBeamEntry::FirstField()
{
    return txtBeamNo;
}

// Search is the one command with a step of its own here; the others pass without anything being
// done.
void frmLoomsBeamEntry::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdSearch)
        SearchBeamNumber();
}

// The user knows the beam by its number, while the record form finds a row by its key, so the
// number is turned into a SrNo first. An empty answer ends the search without a message.
void frmLoomsBeamEntry::SearchBeamNumber()
{
    const QString value =
        InputBox(QStringLiteral("Enter Beam Number :"), QStringLiteral("Search Entry"));
    if (value.isEmpty())
        return;
    // The answer is trimmed because the stored numbers are. Should two rows share a number, the
    // one with the lowest SrNo is shown.
    const QVariant srNo = FirstValue(
        *CompanyConnection,
        QStringLiteral(
            "SELECT SrNo FROM tbl_LoomsBeamEntry WHERE BeamNo = ? ORDER BY SrNo LIMIT 1"),
        {value.trimmed()});
    if (srNo.isNull()) {
        MsgBox(QStringLiteral("This Beam Number Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
        return;
    }
    Record().FindRecord(PlainText(srNo));
}

// Built while the program's statics are set up, which makes the form known under this name
// together with its hooks; nothing else in the code here refers to it.
static const FormRegistration beamEntryRegistration{"frmLoomsBeamEntry",
                                                    HooksOf<frmLoomsBeamEntry>()};
