/*
 * Builds a one-record entry form for yarn received from jobwork out of two parts: flat_ holds the
 * challan fields and yarn_ the yarn, rolls and weights. Clearing, loading, checking and saving are
 * each passed to both parts, which share one record and one stored row. The constructor creates
 * the parts, attaches them to the record and sets the keyboard path. The tables at the end bring
 * pick-list choices and register rows back into the form.
 */
#include "jobwork/frmLoomsJobworkTwistedYarnRecdEntry.h"

#include "jobwork/YarnRollsBoxes.h"
#include "jobwork/frmLoomsJobworkTwistedYarnRecdEntryReport.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/common/ChallanPrinting.h"

#include <QLineEdit>
#include <QPushButton>

frmLoomsJobworkTwistedYarnRecdEntry::frmLoomsJobworkTwistedYarnRecdEntry()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Yarn Received from Jobwork Entry ");
    options.Title = QStringLiteral("Twisted Yarn Received Entry (Jobwork)");
    options.Table = QStringLiteral("tbl_LoomsJbwkTwistedYarnRecdEntry");
    options.PartyList = QStringLiteral("LoomsJbwkTwistedYarnRecdPartyName");
    options.ShowRegister = [] {
        auto& report = frmLoomsJobworkTwistedYarnRecdEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    // The order matters: the yarn part is given the challan part, and the record is made from the
    // challan part's options and its serial number box, so flat_ must exist before either.
    flat_ = new ChallanFlat(*this, options);
    yarn_ = new YarnRollsBoxes(*this, *flat_, true);

    RecordEntryForm& record = MakeRecord(flat_->RecordOptions(), flat_->txtSrNo);
    flat_->Attach(record);
    yarn_->Attach(record);
    // Given before the frame's Enter order, so that these take Enter first.
    // Enter on the date goes to the party.
    On(flat_->dtChallanDt).KeyDown([this](int& KeyCode, int) {
        // 13 is the Enter key. KeyCode is a reference, so setting it to 0 means the caller no
        // longer sees an Enter once the focus has been sent to the party button.
        if (KeyCode == 13) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(flat_->cmdGetPartyName);
        }
    });
    // Two separate chains: the first ends at the date, the second starts at the lot number. The
    // party and yarn pick buttons lie between them and are reached by the date's handler above and
    // by PartyPicked.
    flat_->EnterOrder({flat_->txtChallanNo, flat_->dtChallanDt});
    flat_->EnterOrder({yarn_->txtLotNo, yarn_->txtDenier, yarn_->txtTwist, yarn_->txtCages,
                       yarn_->txtRolls, yarn_->txtGWt, yarn_->txtTWt, yarn_->txtNetWt});
    // Leaving the rolls box: a count ("#0", 0 when emptied) and, when the count changed there,
    // the tare proposed from it; a tare typed or stored stays while the rolls are only passed.
    On(yarn_->txtRolls)
        .GotFocus([this] { rollsOnEntry_ = yarn_->txtRolls->text(); })
        .LostFocus([this] {
            // The text is normalised before it is compared, so spaces typed around an unchanged
            // count do not pass for a change. Entering on 10 and leaving on 12 proposes a tare;
            // entering and leaving on 10 does not.
            const QString text = yarn_->txtRolls->text().trimmed();
            yarn_->txtRolls->setText(IsNumericText(text) ? FormatNumber(ValueOfText(text), 0)
                                                         : QStringLiteral("0"));
            if (yarn_->txtRolls->text() != rollsOnEntry_)
                yarn_->ProposeTare();
        });
    On(yarn_->cmdGetItemNameForYarn).Click([] {
        // The key must be set before the help opens, and must match its entry in the hand-back
        // table below, or the pick would not find its way to YarnPicked.
        HelpListKey = QStringLiteral("LoomsJbwkTwistedYarnRecdItemNameForYarn");
        // ShowHelp() returns a callable that may be unset, hence the test; the second pair of
        // brackets runs it.
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
}

void frmLoomsJobworkTwistedYarnRecdEntry::Form_QueryUnload(int& Cancel)
{
    RecordEntryFormOf::Form_QueryUnload(Cancel);
    flat_->Form_QueryUnloaded();
}

void frmLoomsJobworkTwistedYarnRecdEntry::ClearFields()
{
    // The challan part is cleared first, so that anything it leaves in the number box is wiped by
    // the next line.
    flat_->ClearChallanFields();
    flat_->txtChallanNo->clear(); // the jobworker's own number: nothing is proposed
    yarn_->Clear();
}

void frmLoomsJobworkTwistedYarnRecdEntry::LoadFields(const QVariantMap& row)
{
    flat_->LoadChallanFields(row);
    yarn_->Load(row);
}

// All three checks run in turn on the same message, with no early return between them. The key is
// not used, so nothing tested here depends on which record is being saved.
void frmLoomsJobworkTwistedYarnRecdEntry::ValidateFields(const QVariant& key, QString& message)
{
    Q_UNUSED(key);
    flat_->CheckParty(message);
    yarn_->CheckYarn(message);
    yarn_->CheckNet(message);
}

// Joins the columns of both parts into one list, as they go into a single table. A field added to
// either part has to appear in its columns here and in its load, or it will not survive reopening.
ColumnValues frmLoomsJobworkTwistedYarnRecdEntry::SaveColumns()
{
    ColumnValues columns = flat_->ChallanColumns();
    columns << yarn_->Columns();
    return columns;
}

QWidget* frmLoomsJobworkTwistedYarnRecdEntry::FirstField()
{
    return flat_->txtChallanNo;
}

// Fills in the party, then moves on to the yarn pick button, which carries the keyboard path over
// the gap between the two Enter chains.
void frmLoomsJobworkTwistedYarnRecdEntry::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(yarn_->cmdGetItemNameForYarn);
}

void frmLoomsJobworkTwistedYarnRecdEntry::YarnPicked(const QString& code, const QString& name,
                                                     const QString& emptyRollWt)
{
    yarn_->YarnPicked(code, name, emptyRollWt);
}

// Keyed by list: the first key is the one given as PartyList in the constructor, the second the
// one set by the yarn button. The casts inside are unchecked and rely on Target naming the same
// form class.
static const LookupHandBackTable twistedYarnRecdHandBacks{
    {"LoomsJbwkTwistedYarnRecdPartyName",
     {.Target = LoadedForm<frmLoomsJobworkTwistedYarnRecdEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list shows the name in cell 0 and the code in cell 1, while the method takes
              // the code first, so the cells are passed in reverse.
              static_cast<frmLoomsJobworkTwistedYarnRecdEntry&>(form).PartyPicked(pick.Cell(1),
                                                                                  pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkTwistedYarnRecdItemNameForYarn",
     {.Target = LoadedForm<frmLoomsJobworkTwistedYarnRecdEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The same reversal applies here, with the empty roll weight following from cell 2
              // as text.
              static_cast<frmLoomsJobworkTwistedYarnRecdEntry&>(form).YarnPicked(
                  pick.Cell(1), pick.Cell(0), pick.Cell(2));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// A row chosen in the register under this key opens the entry form and then calls FindRecord on
// it.
static const OnLineEditTable twistedYarnRecdOnLine{
    {"LoomsJbwkTwistedYarnRecdEntryReport", OpenThen<frmLoomsJobworkTwistedYarnRecdEntry>(
                                                &frmLoomsJobworkTwistedYarnRecdEntry::FindRecord)},
};

static const FormRegistration registration{"frmLoomsJobworkTwistedYarnRecdEntry",
                                           HooksOf<frmLoomsJobworkTwistedYarnRecdEntry>()};
