/*
 * Entry form for empty material sent to a jobworker, one flat record per challan and no line grid.
 * Two helpers share the work: flat_ holds the challan fields and counts_ the boxes for the
 * quantities, and both attach to the same record frame. That frame asks the form to clear, load,
 * check and save, and each of these methods passes the request to both helpers in turn, adding
 * what is particular to this form. List picks and online edits come in through the static tables
 * at the end.
 */
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueEntry.h"

#include "jobwork/EmptyCountBoxes.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkEmptyMaterialIssueEntryReport.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanFlat.h"
#include "weaving/despatch/common/ChallanPrinting.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The order matters: counts_ is built on flat_, the record frame needs the options and serial box
// of flat_, and only then can both helpers attach to that frame.
frmLoomsJobworkEmptyMaterialIssueEntry::frmLoomsJobworkEmptyMaterialIssueEntry()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Empty Material send To Jobwork Entry");
    options.Title = QStringLiteral("Empty Material Issue Entry (Jobwork)");
    options.Table = QStringLiteral("tbl_LoomsJbwkEmptyMaterialIssueEntry");
    options.PartyList = QStringLiteral("LoomsJbwkEmpMatIssuePartyName");
    options.PrintChallan = [](const QString& srNo) {
        frmLoomsJobworkEmptyMaterialIssueChallanPrinting::Get().Printing().Print(srNo);
    };
    // IsLoaded is asked first, so that Get() is reached only when there is a printing form to
    // unload.
    options.UnloadPrinting = [] {
        if (frmLoomsJobworkEmptyMaterialIssueChallanPrinting::IsLoaded())
            frmLoomsJobworkEmptyMaterialIssueChallanPrinting::Get().UnloadWithoutAsking();
    };
    options.ShowRegister = [] {
        auto& report = frmLoomsJobworkEmptyMaterialIssueEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    flat_ = new ChallanFlat(*this, options);
    counts_ = new EmptyCountBoxes(*this, *flat_, false);

    RecordEntryForm& record = MakeRecord(flat_->RecordOptions(), flat_->txtSrNo);
    flat_->Attach(record);
    counts_->Attach(record);
    // Given before the frame's Enter order, so that these take Enter first.
    // Enter on the date goes to the party.
    On(flat_->dtChallanDt).KeyDown([this](int& KeyCode, int) {
        // KeyCode is passed by reference; setting it to 0 uses up the Enter, so that the order
        // given below does not move the focus a second time.
        if (KeyCode == 13) {
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(flat_->cmdGetPartyName);
        }
    });
    // Enter runs through the challan fields first and the count boxes after them. The date is
    // listed here too, but its own handler above has already taken the Enter.
    flat_->EnterOrder({flat_->txtChallanNo, flat_->dtChallanDt});
    flat_->EnterOrder(counts_->Order());
}

// The base class deals with the request and Cancel first, and flat_ is told afterwards.
void frmLoomsJobworkEmptyMaterialIssueEntry::Form_QueryUnload(int& Cancel)
{
    RecordEntryFormOf::Form_QueryUnload(Cancel);
    flat_->Form_QueryUnloaded();
}

void frmLoomsJobworkEmptyMaterialIssueEntry::ClearFields()
{
    flat_->ClearChallanFields();
    // Has to follow ClearChallanFields, so that the box ends up empty whatever that call leaves in
    // it.
    flat_->txtChallanNo->clear(); // no number is proposed
    counts_->Clear();
}

// Both helpers read the same row, each taking its own columns.
void frmLoomsJobworkEmptyMaterialIssueEntry::LoadFields(const QVariantMap& row)
{
    flat_->LoadChallanFields(row);
    counts_->Load(row);
}

// Problems are gathered in one message, so a missing party and missing counts are reported
// together. A single count other than zero is enough to pass; the key plays no part in these
// checks.
void frmLoomsJobworkEmptyMaterialIssueEntry::ValidateFields(const QVariant& key, QString& message)
{
    Q_UNUSED(key);
    flat_->CheckParty(message);
    if (counts_->AllZero())
        message += QStringLiteral("Numeric Data(s) Not Entered...") + MsgLineBreak;
}

// Joins the columns of both helpers into one list for the table and adds Remarks, trimmed, at the
// end.
ColumnValues frmLoomsJobworkEmptyMaterialIssueEntry::SaveColumns()
{
    ColumnValues columns = flat_->ChallanColumns();
    columns << counts_->Columns();
    columns.push_back({QStringLiteral("Remarks"), flat_->txtRemarks->text().trimmed()});
    return columns;
}

QWidget* frmLoomsJobworkEmptyMaterialIssueEntry::FirstField()
{
    return flat_->txtChallanNo;
}

// Fills in code and name together, so that they describe the same party, and moves on to the first
// quantity to be typed.
void frmLoomsJobworkEmptyMaterialIssueEntry::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(counts_->txtBeamPipes);
}

// The key must equal options.PartyList. The list gives the name in cell 0 and the code in cell 1,
// while PartyPicked takes the code first.
static const LookupHandBackTable emptyMaterialIssueHandBacks{
    {"LoomsJbwkEmpMatIssuePartyName",
     {.Target = LoadedForm<frmLoomsJobworkEmptyMaterialIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              static_cast<frmLoomsJobworkEmptyMaterialIssueEntry&>(form).PartyPicked(pick.Cell(1),
                                                                                     pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// An online edit under this key opens the form and passes the record on to FindRecord.
static const OnLineEditTable emptyMaterialIssueOnLine{
    {"LoomsJbwkEmpMatIssueEntryReport", OpenThen<frmLoomsJobworkEmptyMaterialIssueEntry>(
                                            &frmLoomsJobworkEmptyMaterialIssueEntry::FindRecord)},
};

static const FormRegistration registration{"frmLoomsJobworkEmptyMaterialIssueEntry",
                                           HooksOf<frmLoomsJobworkEmptyMaterialIssueEntry>()};
