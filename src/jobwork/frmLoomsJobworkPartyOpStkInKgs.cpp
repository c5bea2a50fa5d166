/*
 * Enters what a jobworker already holds at the opening, one record per jobworker. It reuses the
 * flat challan and the count boxes of the challan forms, but hides the challan number and date and
 * so clears, loads and saves the party and remarks itself instead of through the challan's own
 * methods. The constructor builds both helpers, adapts the labels and the record options, and then
 * makes the record and attaches the helpers. Picks of a party or of a record return through the
 * hand-back table.
 */
#include "jobwork/frmLoomsJobworkPartyOpStkInKgs.h"

#include "jobwork/EmptyCountBoxes.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/despatch/common/ChallanFlat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>

frmLoomsJobworkPartyOpStkInKgs::frmLoomsJobworkPartyOpStkInKgs()
{
    ChallanFlatOptions options;
    options.Caption = QStringLiteral("Party Wise Opening Stock-Jobwork");
    options.Title = QStringLiteral("Party Wise Opening Stock (Jobwork)");
    options.Table = QStringLiteral("tbl_LoomsJbwkPartyOpStkInKgs");
    options.PartyList = QStringLiteral("LoomsJbwkPartyOpStkInKgsParty");
    flat_ = new ChallanFlat(*this, options);
    counts_ = new EmptyCountBoxes(*this, *flat_, true);
    // An opening holding has no challan number and no date.
    for (int col = 0; col < 4; ++col)
        if (QLayoutItem* item = flat_->Fields->itemAtPosition(1, col); item && item->widget())
            item->widget()->hide();
    // The challan's grid has the party's label at row 2, column 0; it gets this form's own
    // wording.
    if (auto* label = qobject_cast<QLabel*>(flat_->Fields->itemAtPosition(2, 0)->widget()))
        label->setText(QStringLiteral("Party :"));

    // The two keys are changed on a copy of the challan's options and must be set before
    // MakeRecord takes it. ListKey is also the key in partyOpStkHandBacks that leads to
    // FindRecord.
    RecordEntryOptions record = flat_->RecordOptions();
    record.ReportKey = QStringLiteral("LoomJbwkPartyOpStkInKgsMasterRep");
    record.ListKey = QStringLiteral("LoomsJbwkPartyOpStkInKgsMaster");
    flat_->Attach(MakeRecord(record, flat_->txtSrNo));
    // Record() can be asked for only after MakeRecord in the line above has made it.
    counts_->Attach(Record());
    flat_->EnterOrder(counts_->Order());
}

void frmLoomsJobworkPartyOpStkInKgs::ClearFields()
{
    // The hidden challan number and date are left alone, since SaveColumns does not write them.
    for (QLineEdit* box : {flat_->txtPartyCode, flat_->txtPartyName, flat_->txtRemarks})
        box->clear();
    counts_->Clear();
}

void frmLoomsJobworkPartyOpStkInKgs::LoadFields(const QVariantMap& row)
{
    const QString party = PlainText(row.value(QStringLiteral("PartyCode")));
    flat_->txtPartyCode->setText(party);
    // The table keeps the party's code alone, so the name is read from the account master at each
    // load.
    flat_->txtPartyName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
        {party.toLongLong()})));
    flat_->txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    counts_->Load(row);
}

void frmLoomsJobworkPartyOpStkInKgs::ValidateFields(const QVariant& key, QString& message)
{
    flat_->CheckParty(message);
    // Zero counts add a message but do not end the check, so a party that already has an opening
    // is reported along with them.
    if (counts_->AllZero())
        message += QStringLiteral("Numeric Data(s) Not Entered...") + MsgLineBreak;
    // CheckParty has dealt with a missing party by now, and without one there is nothing to look
    // up.
    if (flat_->txtPartyName->text().trimmed().isEmpty())
        return;
    // One opening holding per jobworker; checked again inside the writing transaction.
    const qlonglong party = qlonglong(LeadingValue(flat_->txtPartyCode->text()));
    // A new record has a null key, and any row of the party counts against it. An update leaves
    // its own row out: record 4 of party 20 can be saved again, but a change to party 21 is
    // refused if record 6 holds it.
    const bool taken =
        key.isNull()
            ? AnyRow(
                  *CompanyConnection,
                  QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkPartyOpStkInKgs WHERE PartyCode = ?"),
                  {party})
            : AnyRow(
                  *CompanyConnection,
                  QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkPartyOpStkInKgs WHERE PartyCode = ? "
                                 "AND SrNo <> ?"),
                  {party, key});
    if (taken)
        message +=
            QStringLiteral("This Party Has Already Been Assigned Opening Stock...") + MsgLineBreak;
}

ColumnValues frmLoomsJobworkPartyOpStkInKgs::SaveColumns()
{
    // The columns are put together here and not by ChallanColumns as in the received entry,
    // because this holding has no challan number or date to save.
    ColumnValues columns{
        {QStringLiteral("PartyCode"), qlonglong(LeadingValue(flat_->txtPartyCode->text()))}};
    columns << counts_->Columns();
    columns.push_back({QStringLiteral("Remarks"), flat_->txtRemarks->text().trimmed()});
    return columns;
}

QWidget* frmLoomsJobworkPartyOpStkInKgs::FirstField()
{
    // The party button comes first, as the challan number and date before it are hidden.
    return flat_->cmdGetPartyName;
}

void frmLoomsJobworkPartyOpStkInKgs::PartyPicked(const QString& code, const QString& name)
{
    flat_->txtPartyCode->setText(code);
    flat_->txtPartyName->setText(name);
    // With the party settled, the focus goes to the first of the count boxes, ready for typing.
    RecordEntryForm::FocusIfUsable(counts_->txtBeamPipes);
}

static const LookupHandBackTable partyOpStkHandBacks{
    {"LoomsJbwkPartyOpStkInKgsParty",
     {.Target = LoadedForm<frmLoomsJobworkPartyOpStkInKgs>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The name is in cell 0 of the list and the code in cell 1, so they are passed in
              // crossed order.
              static_cast<frmLoomsJobworkPartyOpStkInKgs&>(form).PartyPicked(pick.Cell(1),
                                                                             pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
    {"LoomsJbwkPartyOpStkInKgsMaster", TagThen(&frmLoomsJobworkPartyOpStkInKgs::FindRecord)},
};

static const FormRegistration registration{"frmLoomsJobworkPartyOpStkInKgs",
                                           HooksOf<frmLoomsJobworkPartyOpStkInKgs>()};
