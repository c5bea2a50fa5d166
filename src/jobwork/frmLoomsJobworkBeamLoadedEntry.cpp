/*
 * Records on which jobworker's loom a sent beam is mounted, from what date and in what position,
 * and takes that record off again. The user picks a beam, which fills the boxes, then a loom of
 * that beam's party, and Load Beam or Unload Beam passes the result to LoadJobworkBeam or
 * UnloadJobworkBeam. Both picks arrive through the hand-back table at the end, under the keys
 * given to ShowBeamLoadedList. The boxes are the form's only state: nothing is stored until one of
 * the two buttons is pressed. SetLoomControls shuts the loom and position while a jobwork taka
 * names the beam.
 */
#include "jobwork/frmLoomsJobworkBeamLoadedEntry.h"

#include "jobwork/JobworkBeams.h"
#include "jobwork/frmLoomsJobworkBeamIssueEntry.h"
#include "platform/db/DbError.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/production/Beams.h"
#include "weaving/production/frmLoomsBeamEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString BeamLoadedTitle = QStringLiteral("Beam Loaded Entry (Jobwork)");
const QString BeamLoadedLowerBeam = QStringLiteral("Lower Beam");

void ShowBeamLoadedList(const QString& key)
{
    // The key must be set before the call, since the help function takes no arguments. ShowHelp()
    // returns that function and the second pair of parentheses runs it; when none is installed,
    // nothing opens.
    HelpListKey = key;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// Opens an entry form from this one: shown, its New button (or else the named box) focused.
template <class F> void OpenEntryFromBeamLoaded(const char* box)
{
    auto& form = F::Get();
    form.Show();
    if (!RecordEntryForm::FocusIfUsable(
            form.template findChild<QWidget*>(QStringLiteral("cmd(0)"))))
        RecordEntryForm::FocusIfUsable(form.template findChild<QWidget*>(QString::fromLatin1(box)));
    // Beside the beam loading, at one third of the main window.
    CenterInMainWindow(form, Placement::OneThird);
}

} // namespace

frmLoomsJobworkBeamLoadedEntry::frmLoomsJobworkBeamLoadedEntry()
{
    SetCaption(QStringLiteral("Beam Loaded Entry-Jobwork"));
    // BuildLayout must come before Wire, which attaches handlers to widgets that do not exist
    // until then.
    BuildLayout();
    Wire();
}

void frmLoomsJobworkBeamLoadedEntry::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Boxes are read-only unless asked otherwise and then take no focus, so Tab passes over them
    // and their text comes only from picks.
    auto box = [this](const char* name, bool readOnly = true) {
        auto* edit = Named<QLineEdit>(this, QString::fromLatin1(name));
        edit->setReadOnly(readOnly);
        if (readOnly)
            edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    };
    auto button = [this](const char* name, const char* text) {
        auto* b = Named<QPushButton>(this, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(true);
        return b;
    };
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };

    txtBeamNo = box("txtBeamNo");
    cmdGetBeamNo = button("cmdGetBeamNo", "...");
    txtPartyName = box("txtPartyName");
    txtChlDate = box("txtChlDate");
    txtYarnName = box("txtYarnName");
    txtLotNo = box("txtLotNo");
    txtTakas = box("txtTakas");
    txtMtrs = box("txtMtrs");
    txtNetWt = box("txtNetWt");
    // Holds the loom's code for LoadBeam while txtLoomName shows the name. It is hidden and never
    // placed in the grid, but the two must always be set and cleared together.
    txtLoomCode = box("txtLoomCode");
    txtLoomCode->setEnabled(false);
    txtLoomCode->hide();
    txtLoomName = box("txtLoomName");
    cmdGetLoomName = button("cmdGetLoomName", "...");
    dtBeamLoadedDt = Named<DTPicker>(this, QStringLiteral("dtBeamLoadedDt"));
    cboBeamPosition = Named<QComboBox>(this, QStringLiteral("cboBeamPosition"));
    chkBeamCompleted = Named<QCheckBox>(this, QStringLiteral("chkBeamCompleted"));
    chkBeamCompleted->setText(QStringLiteral("&Beam Bhiran"));
    for (QLineEdit* number : {txtTakas, txtMtrs, txtNetWt})
        number->setAlignment(Qt::AlignRight);
    for (QLineEdit* name : {txtPartyName, txtYarnName, txtLoomName})
        ShowWholeNames(name);

    grid->addWidget(label("Beam No. :"), 0, 0);
    grid->addWidget(txtBeamNo, 0, 1);
    grid->addWidget(cmdGetBeamNo, 0, 2);
    grid->addWidget(label("Challan Date :"), 0, 3);
    grid->addWidget(txtChlDate, 0, 4);
    grid->addWidget(label("Party Name :"), 1, 0);
    grid->addWidget(txtPartyName, 1, 1, 1, 4);
    grid->addWidget(label("Yarn :"), 2, 0);
    grid->addWidget(txtYarnName, 2, 1, 1, 2);
    grid->addWidget(label("Lot No :"), 2, 3);
    grid->addWidget(txtLotNo, 2, 4);
    grid->addWidget(label("Takas :"), 3, 0);
    grid->addWidget(txtTakas, 3, 1);
    grid->addWidget(label("Mtrs :"), 3, 3);
    grid->addWidget(txtMtrs, 3, 4);
    grid->addWidget(label("Net Wt. :"), 4, 0);
    grid->addWidget(txtNetWt, 4, 1);
    grid->addWidget(label("Loom No. :"), 5, 0);
    grid->addWidget(txtLoomName, 5, 1);
    grid->addWidget(cmdGetLoomName, 5, 2);
    grid->addWidget(label("Loaded Dt :"), 5, 3);
    grid->addWidget(dtBeamLoadedDt, 5, 4);
    grid->addWidget(label("Beam Position :"), 6, 0);
    grid->addWidget(cboBeamPosition, 6, 1);
    grid->addWidget(chkBeamCompleted, 6, 3, 1, 2);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdLoadBeam = button("cmdLoadBeam", "&Load Beam");
    cmdUnloadBeam = button("cmdUnloadBeam", "&Unload Beam");
    cmdExit = button("cmdExit", "E&xit");
    Command1 = button("Command1", "Go Beam Entry");
    Command2 = button("Command2", "Go Beam Send To Jbwk Entry");
    for (QPushButton* b : {cmdLoadBeam, cmdUnloadBeam, cmdExit, Command1, Command2})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

void frmLoomsJobworkBeamLoadedEntry::Wire()
{
    // The element type is written out because these pointers have different classes, from which a
    // common list type cannot be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             dtBeamLoadedDt, cboBeamPosition, chkBeamCompleted, cmdGetBeamNo, cmdGetLoomName,
             cmdLoadBeam, cmdUnloadBeam, cmdExit})
        On(control).GotFocus(
            [this, control] { HighlightCurrentControl(*this, control->objectName(), 0); });
    // The old beam is cleared before the list opens, so leaving the list without a pick leaves no
    // beam number for Load Beam or Unload Beam to act on.
    On(cmdGetBeamNo).Click([this] {
        ClearBoxes();
        ShowBeamLoadedList(QStringLiteral("LoomsJbwkBeamLoadedEntryBeamNo"));
    });
    // The loom list takes the party name as its parameter, so it is not opened without one. The
    // party comes only with a picked beam, which is why the message sends the user to the beam
    // number.
    On(cmdGetLoomName).Click([this] {
        if (txtPartyName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Party Not Entered. Enter Beam No. To Enter Party..."),
                   vbInformation, BeamLoadedTitle);
            return;
        }
        ShowBeamLoadedList(QStringLiteral("LoomsJbwkBeamLoadedEntryLoomName"));
    });
    // Key 13 is Enter. KeyCode is a reference, and setting it to 0 hands the key back as used, so
    // that Enter only moves the focus.
    On(dtBeamLoadedDt).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 13) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(cboBeamPosition);
        }
    });
    // Enter on the position goes straight to Load Beam and passes over the finished mark, which is
    // reached by Tab, mouse or its Alt key.
    for (QWidget* control : std::initializer_list<QWidget*>{cboBeamPosition, chkBeamCompleted})
        On(control).KeyDown([this](int& KeyCode, int) {
            if (KeyCode == 13) {
                KeyCode = 0;
                RecordEntryForm::FocusIfUsable(cmdLoadBeam);
            }
        });
    On(cmdLoadBeam).Click([this] { LoadBeam(); });
    On(cmdUnloadBeam).Click([this] { UnloadBeam(); });
    ClosesOnClick(*cmdExit);
    On(Command1).Click([] {
        // The mode is shared with the beam entry form and is set before that form is fetched and
        // shown, so that it is already in place when the form opens.
        BeamEntryMode = QStringLiteral("Pur");
        OpenEntryFromBeamLoaded<frmLoomsBeamEntry>("txtBeamNo");
    });
    On(Command2).Click(
        [] { OpenEntryFromBeamLoaded<frmLoomsJobworkBeamIssueEntry>("txtChallanNo"); });
}

void frmLoomsJobworkBeamLoadedEntry::Form_Load()
{
    dtBeamLoadedDt->setDate(QDate::currentDate());
    // Cleared first, so that loading the form again does not list the positions twice.
    cboBeamPosition->clear();
    // Offers the first four entries of BeamPositions; their order there decides what can be chosen
    // here.
    cboBeamPosition->addItems(BeamPositions().mid(0, 4));
    cboBeamPosition->setCurrentText(BeamLoadedLowerBeam);
}

void frmLoomsJobworkBeamLoadedEntry::Form_Activate()
{
    // Checked again on each activation, because a taka naming the beam may have been entered in
    // another form meanwhile.
    SetLoomControls();
}

void frmLoomsJobworkBeamLoadedEntry::ClearBoxes()
{
    // Empties the screen only; the beam's stored loading is not touched.
    for (QLineEdit* box : {txtBeamNo, txtPartyName, txtChlDate, txtYarnName, txtLotNo, txtTakas,
                           txtMtrs, txtNetWt, txtLoomCode, txtLoomName})
        box->clear();
    dtBeamLoadedDt->setDate(QDate::currentDate());
    cboBeamPosition->setCurrentText(BeamLoadedLowerBeam);
    chkBeamCompleted->setChecked(false);
}

void frmLoomsJobworkBeamLoadedEntry::SetLoomControls()
{
    bool free = true;
    try {
        // Only the loom and the position depend on this answer. The loaded date and the finished
        // mark stay open, so a beam already being woven can still be marked as finished.
        free = !BeamInJobworkTaka(*CompanyConnection, txtBeamNo->text());
    } catch (const DbError&) {
        // The controls stay as they are; Load Beam checks again when it writes.
    }
    cmdGetLoomName->setEnabled(free);
    cboBeamPosition->setEnabled(free);
}

void frmLoomsJobworkBeamLoadedEntry::BeamPicked(const LookupPick& pick)
{
    // BeamNo, ChallanDate, PartyName, YarnName, LotNo, Ends, Takas, Mtrs, NetWeight, LoomCode,
    // LoomNo, LoadedDt, BeamPosition, Over.
    txtBeamNo->setText(pick.Cell(0));
    txtChlDate->setText(pick.Cell(1));
    txtPartyName->setText(pick.Cell(2));
    txtYarnName->setText(pick.Cell(3));
    txtLotNo->setText(pick.Cell(4));
    txtTakas->setText(pick.Cell(6));
    txtMtrs->setText(pick.Cell(7));
    txtNetWt->setText(pick.Cell(8));
    txtLoomCode->setText(pick.Cell(9));
    txtLoomName->setText(pick.Cell(10));
    // The list shows the date in the short date format; the record keeps it as a date.
    const QDate loaded = pick.Record.value(QStringLiteral("LoadedDt")).toDate();
    // A beam not yet loaded has no valid date, so today is proposed. Likewise a blank position
    // becomes Lower Beam below.
    dtBeamLoadedDt->setDate(loaded.isValid() ? loaded : QDate::currentDate());
    const QString position = pick.Cell(12).trimmed();
    cboBeamPosition->setCurrentText(position.isEmpty() ? BeamLoadedLowerBeam : position);
    // Only the exact text YES, after trimming, ticks the box; a blank or anything else leaves it
    // clear.
    chkBeamCompleted->setChecked(pick.Cell(13).trimmed() == QLatin1String("YES"));
    // Must follow the setting of txtBeamNo, which it reads, and come before the focus, since it
    // decides whether the loom button is enabled.
    SetLoomControls();
    RecordEntryForm::FocusIfUsable(cmdGetLoomName);
}

void frmLoomsJobworkBeamLoadedEntry::LoomPicked(const QString& code, const QString& name)
{
    // Fills the boxes only; the loom reaches the beam's record when Load Beam is pressed.
    txtLoomCode->setText(code);
    txtLoomName->setText(name);
    RecordEntryForm::FocusIfUsable(dtBeamLoadedDt);
}

void frmLoomsJobworkBeamLoadedEntry::LoadBeam()
{
    if (txtBeamNo->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Beam No. Not Entered..."), vbInformation, BeamLoadedTitle);
        return;
    }
    // Brings the controls up to date but does not stop the load: a disabled loom or position is
    // still sent with its shown value, and any refusal comes from LoadJobworkBeam.
    SetLoomControls();
    QString refused;
    try {
        refused = LoadJobworkBeam(*CompanyConnection,
                                  {.BeamNo = txtBeamNo->text(),
                                   .LoomCode = qlonglong(LeadingValue(txtLoomCode->text())),
                                   .LoomName = txtLoomName->text(),
                                   .LoadedDate = dtBeamLoadedDt->date(),
                                   .Position = cboBeamPosition->currentText(),
                                   .Completed = chkBeamCompleted->isChecked()});
    } catch (const DbError& e) {
        MsgBox(e.Text(), vbCritical, BeamLoadedTitle);
        return;
    }
    // Failure comes in two ways: a DbError from the database, or a returned text that says why the
    // load was refused. Only an empty text leads on to the success message.
    if (!refused.isEmpty()) {
        MsgBox(refused, vbCritical, BeamLoadedTitle);
        return;
    }
    MsgBox(QStringLiteral("This Beam Has Been Loaded / Updated..."), vbInformation,
           BeamLoadedTitle);
    // The boxes keep the loaded beam, and the focus goes to the beam button, ready for the next
    // pick.
    RecordEntryForm::FocusIfUsable(cmdGetBeamNo);
}

void frmLoomsJobworkBeamLoadedEntry::UnloadBeam()
{
    if (txtBeamNo->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Beam No. Not Entered..."), vbInformation, BeamLoadedTitle);
        return;
    }
    QString refused;
    try {
        // Only the beam number is passed, so unsaved changes to the loom, date or position on
        // screen play no part. A refusal is reported as in LoadBeam.
        refused = UnloadJobworkBeam(*CompanyConnection, txtBeamNo->text());
    } catch (const DbError& e) {
        MsgBox(e.Text(), vbCritical, BeamLoadedTitle);
        return;
    }
    if (!refused.isEmpty()) {
        MsgBox(refused, vbCritical, BeamLoadedTitle);
        return;
    }
    // Reached only after a successful unload. The beam and its party stay shown, so it can be
    // given another loom without being picked again.
    txtLoomCode->clear();
    txtLoomName->clear();
    dtBeamLoadedDt->setDate(QDate::currentDate());
    cboBeamPosition->setCurrentText(BeamLoadedLowerBeam);
    MsgBox(QStringLiteral("This Beam Has Been Unloaded..."), vbInformation, BeamLoadedTitle);
}

// Each key must equal the one its button passes to ShowBeamLoadedList. The loom entry also
// supplies the party name, read from the form when the parameters are asked for.
static const LookupHandBackTable beamLoadedHandBacks{
    {"LoomsJbwkBeamLoadedEntryBeamNo",
     {.Target = LoadedForm<frmLoomsJobworkBeamLoadedEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkBeamLoadedEntry&>(form).BeamPicked(pick);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkBeamLoadedEntryLoomName",
     {.Target = LoadedForm<frmLoomsJobworkBeamLoadedEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list row holds the name in cell 0 and the code in cell 1, while LoomPicked
              // takes the code first, so the cells are passed in reverse.
              static_cast<frmLoomsJobworkBeamLoadedEntry&>(form).LoomPicked(pick.Cell(1),
                                                                            pick.Cell(0));
          },
      .Skip = {},
      .ListParameters =
          [](QWidget& form) {
              return QVariantMap{
                  {QStringLiteral("PartyName"),
                   static_cast<frmLoomsJobworkBeamLoadedEntry&>(form).txtPartyName->text()}};
          }}},
};

// Constructed during static initialisation, so the form is registered without a call from here.
// Being static, the name does not clash with the same one in the other forms' files.
static const FormRegistration registration{"frmLoomsJobworkBeamLoadedEntry",
                                           HooksOf<frmLoomsJobworkBeamLoadedEntry>()};
