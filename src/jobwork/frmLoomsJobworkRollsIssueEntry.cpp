/*
 * Runs the entry of rolls sent to a jobworker by joining two helpers on one record form:
 * ChallanFlat holds the challan number, date and party, YarnRollsBoxes the yarn, lot, counts and
 * weights. Clearing, loading and saving go to the challan part first and then to the yarn part,
 * and both give columns for the same row. Pick lists hand their choice back through the table near
 * the end, which calls PartyPicked or YarnPicked on the loaded form.
 */
#include "jobwork/frmLoomsJobworkRollsIssueEntry.h"

#include "jobwork/YarnRollsBoxes.h"
#include "jobwork/frmLoomsJobworkRollsIssueChallanPrinting.h"
#include "jobwork/frmLoomsJobworkRollsIssueEntryReport.h"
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

frmLoomsJobworkRollsIssueEntry::frmLoomsJobworkRollsIssueEntry()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Rolls Send To Jobwork Entry");
    options.Title = QStringLiteral("Rolls Issue Entry (Jobwork)");
    options.Table = QStringLiteral("tbl_LoomsJbwkRollsIssueEntry");
    options.PartyList = QStringLiteral("LoomsJbwkRollsIssuePartyName");
    options.PrintChallan = [](const QString& srNo) {
        frmLoomsJobworkRollsIssueChallanPrinting::Get().Printing().Print(srNo);
    };
    options.UnloadPrinting = [] {
        // Without this test Get would be called for a printing form that nobody has opened.
        if (frmLoomsJobworkRollsIssueChallanPrinting::IsLoaded())
            frmLoomsJobworkRollsIssueChallanPrinting::Get().UnloadWithoutAsking();
    };
    options.ShowRegister = [] {
        auto& report = frmLoomsJobworkRollsIssueEntryReport::Get();
        report.Show();
        CenterInMainWindow(report);
    };
    flat_ = new ChallanFlat(*this, options);
    yarn_ = new YarnRollsBoxes(*this, *flat_, false);

    // The record takes its options and its serial number box from the challan helper, so the
    // helpers are built first and attached once the record exists.
    RecordEntryForm& record = MakeRecord(flat_->RecordOptions(), flat_->txtSrNo);
    flat_->Attach(record);
    yarn_->Attach(record);
    // Given before the frame's Enter order, so that these take Enter first.
    // Enter on the date goes to the party.
    On(flat_->dtChallanDt).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == 13) {
            // Zero marks the key as used, so that the Enter order given below does not act on the
            // same press.
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(flat_->cmdGetPartyName);
        }
    });
    // Enter in the rolls box proposes the tare (leaving it otherwise does not).
    On(yarn_->txtRolls).KeyDown([this](int& KeyCode, int) {
        if (KeyCode != 13)
            return;
        KeyCode = 0;
        yarn_->ProposeTare();
        RecordEntryForm::FocusIfUsable(yarn_->txtGWt);
    });
    flat_->EnterOrder({flat_->txtChallanNo, flat_->dtChallanDt});
    flat_->EnterOrder({yarn_->txtLotNo, yarn_->txtCages, yarn_->txtRolls, yarn_->txtGWt,
                       yarn_->txtTWt, yarn_->txtNetWt});
    // Every typed letter of the challan number in upper case.
    On(flat_->txtChallanNo).KeyPress([](int& KeyAscii) {
        // Only a to z are shifted: 'b' is 98, less 32 gives 66, which is 'B'. Digits and signs
        // pass unchanged.
        if (KeyAscii >= 'a' && KeyAscii <= 'z')
            KeyAscii -= 'a' - 'A';
    });
    On(yarn_->cmdGetItemNameForYarn).Click([] {
        // The key is set before the list opens, since ShowHelp is given no argument; the hand-back
        // table below uses the same key.
        HelpListKey = QStringLiteral("LoomsJbwkItemNameForYarn");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
}

void frmLoomsJobworkRollsIssueEntry::Form_QueryUnload(int& Cancel)
{
    // The base class has its say first; the challan helper is told afterwards whether or not
    // Cancel was set.
    RecordEntryFormOf::Form_QueryUnload(Cancel);
    flat_->Form_QueryUnloaded();
}

void frmLoomsJobworkRollsIssueEntry::ClearFields()
{
    flat_->ClearChallanFields();
    yarn_->Clear();
}

void frmLoomsJobworkRollsIssueEntry::LoadFields(const QVariantMap& row)
{
    flat_->LoadChallanFields(row);
    yarn_->Load(row);
}

void frmLoomsJobworkRollsIssueEntry::ValidateFields(const QVariant& key, QString& message)
{
    Q_UNUSED(key);
    // The checks share one message, so their sequence is the order of the complaints. Uniqueness
    // comes last and alone needs the key of the row.
    flat_->CheckChallanNo(message);
    flat_->CheckParty(message);
    yarn_->CheckYarn(message);
    yarn_->CheckRolls(message);
    yarn_->CheckNet(message);
    flat_->CheckUnique(key, message);
}

ColumnValues frmLoomsJobworkRollsIssueEntry::SaveColumns()
{
    ColumnValues columns = flat_->ChallanColumns();
    columns << yarn_->Columns();
    return columns;
}

QWidget* frmLoomsJobworkRollsIssueEntry::FirstField()
{
    return flat_->txtChallanNo;
}

void frmLoomsJobworkRollsIssueEntry::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(yarn_->cmdGetItemNameForYarn);
}

void frmLoomsJobworkRollsIssueEntry::YarnPicked(const QString& code, const QString& name,
                                                const QString& emptyRollWt)
{
    yarn_->YarnPicked(code, name, emptyRollWt);
}

static const LookupHandBackTable rollsIssueHandBacks{
    {"LoomsJbwkRollsIssuePartyName",
     {.Target = LoadedForm<frmLoomsJobworkRollsIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The list has the name in cell 0 and the code in cell 1, while PartyPicked takes
              // the code first.
              static_cast<frmLoomsJobworkRollsIssueEntry&>(form).PartyPicked(pick.Cell(1),
                                                                             pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkItemNameForYarn",
     {.Target = LoadedForm<frmLoomsJobworkRollsIssueEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // Cell 2 is the weight of an empty roll. Cells are read by position, so the list
              // must keep its column order.
              static_cast<frmLoomsJobworkRollsIssueEntry&>(form).YarnPicked(
                  pick.Cell(1), pick.Cell(0), pick.Cell(2));
          },
      .Skip = {},
      .ListParameters = {}}},
};

static const OnLineEditTable rollsIssueOnLine{
    {"LoomsJbwkRollsIssueEntryReport",
     OpenThen<frmLoomsJobworkRollsIssueEntry>(&frmLoomsJobworkRollsIssueEntry::FindRecord)},
};

static const FormRegistration registration{"frmLoomsJobworkRollsIssueEntry",
                                           HooksOf<frmLoomsJobworkRollsIssueEntry>()};
