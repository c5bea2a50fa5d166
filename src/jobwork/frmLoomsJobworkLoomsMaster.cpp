/*
 * Keeps the master of the looms that jobworkers run. The constructor lays out the boxes, makes the
 * record frame around the code box and wires the Enter key from loom number to party button to
 * prefix to the save buttons. The frame then calls the overrides to clear, load, check and save a
 * loom, and asks VerifyTable before a delete. The party and record lists return their picks
 * through the hand-back table, which leads to PartyPicked and FindRecord.
 */
#include "jobwork/frmLoomsJobworkLoomsMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString JobworkLoomTitle = QStringLiteral("Looms Master (Jobwork)");

RecordEntryOptions JobworkLoomOptions()
{
    RecordEntryOptions options;
    options.Title = JobworkLoomTitle;
    options.Table = QStringLiteral("tbl_LoomsJbwkLoomsMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    // "Deletion Denied..." names the entries that hold the loom.
    options.DeniedWithReasons = true;
    // ReportKey and ListKey carry the same text, and that text is also the first key of
    // jobworkLoomHandBacks; change it in all three places or a loom picked from the list is not
    // found.
    options.ReportKey = QStringLiteral("LoomsJbwkLoomsMaster");
    options.ListKey = QStringLiteral("LoomsJbwkLoomsMaster");
    return options;
}

} // namespace

static const LookupHandBackTable jobworkLoomHandBacks{
    {"LoomsJbwkLoomsMaster", TagThen(&frmLoomsJobworkLoomsMaster::FindRecord)},
    {"LoomsJbwkLoomsMstPartyName",
     {.Target = LoadedForm<frmLoomsJobworkLoomsMaster>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The party list gives the name in cell 0 and the code in cell 1, the reverse of
              // PartyPicked's parameters.
              static_cast<frmLoomsJobworkLoomsMaster&>(form).PartyPicked(pick.Cell(1),
                                                                         pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

frmLoomsJobworkLoomsMaster::frmLoomsJobworkLoomsMaster()
{
    SetCaption(JobworkLoomTitle);
    MasterLayout layout(this);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Code :"));
    // The code is the record's key, handed to MakeRecord below, so it is shown but cannot be typed
    // over.
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Loom No. :"));
    LimitNameLength(txtName, JobworkLoomTitle);
    PickBoxes party =
        AddPickBoxes(*this, layout, QStringLiteral("Party Name :"), "txtPartyCode", "txtPartyName",
                     "cmdGetPartyName", QStringLiteral("LoomsJbwkLoomsMstPartyName"));
    txtPartyCode = party.Code;
    txtPartyName = party.Name;
    cmdGetPartyName = party.Button;
    txtTakaNoPrefix = layout.AddLineEdit(QStringLiteral("txtTakaNoPrefix"),
                                         QStringLiteral("Taka No. (Prefix) :"));
    txtTakaNoPrefix->setMaxLength(100);

    // The record has to exist before the buttons, which are laid out for it, and before the Enter
    // handler of the prefix box, which asks it for the focus.
    RecordEntryForm& record = MakeRecord(JobworkLoomOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtName, cmdGetPartyName, txtTakaNoPrefix});

    On(txtName).KeyPress([this](int& KeyAscii) {
        // Enter is used up by setting it to 0 and moves on to the party button. The return keeps
        // it away from the capitals step, which is meant for typed characters: a typed k (107)
        // becomes K (75).
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmdGetPartyName);
            return;
        }
        KeyAscii = UpperAscii(KeyAscii);
    });
    On(txtTakaNoPrefix).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // The prefix is the last box, so Enter goes on to Save, or to Update when Save cannot
            // take the focus.
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmLoomsJobworkLoomsMaster::PartyPicked(const QString& code, const QString& name)
{
    txtPartyCode->setText(code);
    txtPartyName->setText(name);
    RecordEntryForm::FocusIfUsable(txtTakaNoPrefix);
}

// A new loom keeps the prefix of the loom shown before: a jobworker's looms usually share it.
void frmLoomsJobworkLoomsMaster::ClearFields()
{
    txtName->clear();
    txtPartyCode->clear();
    txtPartyName->clear();
}

void frmLoomsJobworkLoomsMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    const QVariant party = row.value(QStringLiteral("PartyCode"));
    txtPartyCode->setText(PlainText(party));
    // A loom stores the party's code and not its name. The name is read from the account master at
    // each load, so a renamed party shows its present name.
    txtPartyName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"), {party})));
    txtTakaNoPrefix->setText(PlainText(row.value(QStringLiteral("TakaNoPrefix"))));
}

void frmLoomsJobworkLoomsMaster::ValidateFields(const QVariant& key, QString& message)
{
    // Numbers are stored trimmed, so they are compared trimmed: " K1" is the loom K1.
    const QString number = txtName->text().trimmed();
    if (number.isEmpty())
        message += QStringLiteral("Loom No. Not Entered...") + MsgLineBreak;
    // The party is judged by its name box, which PartyPicked and LoadFields fill together with the
    // code.
    if (txtPartyName->text().trimmed().isEmpty())
        message += QStringLiteral("Party Not Entered...") + MsgLineBreak;
    // An empty number has nothing to look up. The return stands after the party check so that both
    // missing fields are reported in one go.
    if (number.isEmpty())
        return;
    // The key leaves the loom itself out of the search: saving loom K1 again under its own key
    // passes, while a second loom called K1 is refused.
    if (NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsJbwkLoomsMaster"), number, key))
        message += QStringLiteral("This Loom No. Already Exists...") + MsgLineBreak;
    // Own looms and jobworkers' looms share one set of numbers. The record being saved is not in
    // this other table, so there is no key to leave out and the empty one is passed.
    if (NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsMaster"), number, {}))
        message += QStringLiteral("This Loom No. Already Exists In Looms Master...") + MsgLineBreak;
}

ColumnValues frmLoomsJobworkLoomsMaster::SaveColumns()
{
    // The number is trimmed exactly as in ValidateFields, so the text that was checked is the text
    // that is stored. The party's code goes in as a whole number, taken from the text of its box.
    return {{QStringLiteral("Name"), txtName->text().trimmed()},
            {QStringLiteral("PartyCode"), qlonglong(LeadingValue(txtPartyCode->text()))},
            {QStringLiteral("TakaNoPrefix"), txtTakaNoPrefix->text().trimmed()}};
}

bool frmLoomsJobworkLoomsMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // True lets the delete go on. When the loom is in use, MasterInUse also fills the reasons,
    // which DeniedWithReasons in the options has shown to the user.
    return !MasterInUse(*CompanyConnection, JobworkLoomUses(), key, &reasons);
}

QWidget* frmLoomsJobworkLoomsMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmLoomsJobworkLoomsMaster",
                                           HooksOf<frmLoomsJobworkLoomsMaster>()};
