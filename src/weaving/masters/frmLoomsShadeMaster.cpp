/*
 * Runs the entry window for shades. The constructor lays out the name and the group pick and
 * creates the record over a hidden code box; the record then loads, checks and saves through the
 * overrides here. The table stores only the group's code, so the group name is looked up on
 * loading and serves afterwards as the sign that a group was chosen.
 */
#include "weaving/masters/frmLoomsShadeMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "masters/PickBoxes.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString ShadeMasterTitle = QStringLiteral("Shade Master");
const QString Table = QStringLiteral("tbl_LoomsShadeMaster");

RecordEntryOptions ShadeOptions()
{
    RecordEntryOptions options;
    options.Title = ShadeMasterTitle;
    options.Table = Table;
    // This table is keyed by ShadeCode and not by Code. NameTaken in ValidateFields is told the
    // same column, so the two must be changed together.
    options.KeyColumn = QStringLiteral("ShadeCode");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    options.ReportKey = QStringLiteral("LoomsShadeMaster");
    options.ListKey = QStringLiteral("LoomsShadeMaster");
    return options;
}

} // namespace

static const LookupHandBackTable shadeHandBacks{
    {"LoomsShadeMaster", TagThen(&frmLoomsShadeMaster::FindRecord)},
    {"LoomsShadeMasterGrpName",
     {.Target = LoadedForm<frmLoomsShadeMaster>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              auto& shade = static_cast<frmLoomsShadeMaster&>(form);
              // Column 1 of the list is the group's code and column 0 its name. Both are set at
              // once because ValidateFields tests the name while SaveColumns stores the code.
              shade.txtShadeGroupCode->setText(pick.Cell(1));
              shade.txtShadeGroupName->setText(pick.Cell(0));
              // The group is the last thing to enter, so the focus goes straight on to saving.
              shade.Record().FocusSaveElseUpdate();
          },
      .Skip = {},
      .ListParameters = {}}},
};

frmLoomsShadeMaster::frmLoomsShadeMaster()
{
    SetCaption(ShadeMasterTitle);
    MasterLayout layout(this);
    layout.AddTitle(ShadeMasterTitle);
    txtShadeCode = new QLineEdit(this); // out of sight: a shade is known by its name
    txtShadeCode->setObjectName(QStringLiteral("txtShadeCode"));
    txtShadeCode->setEnabled(false);
    txtShadeCode->hide();
    txtShadeName = layout.AddLineEdit(QStringLiteral("txtShadeName"), QStringLiteral("Name :"));
    LimitNameLength(txtShadeName, ShadeMasterTitle);

    PickBoxes group = AddPickBoxes(*this, layout, QStringLiteral("Shade Group :"),
                                   "txtShadeGroupCode", "txtShadeGroupName", "cmdGetShadeGroupName",
                                   QStringLiteral("LoomsShadeMasterGrpName"));
    txtShadeGroupCode = group.Code;
    txtShadeGroupName = group.Name;
    cmdGetShadeGroupName = group.Button;

    RecordEntryForm& record = MakeRecord(ShadeOptions(), txtShadeCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtShadeName, cmdGetShadeGroupName});

    // Enter (13) is swallowed and moves on to the group button; other keys are left as typed, so a
    // shade name keeps its upper and lower case.
    On(txtShadeName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmdGetShadeGroupName);
        }
    });
}

void frmLoomsShadeMaster::ClearFields()
{
    txtShadeName->clear();
    txtShadeGroupCode->clear();
    txtShadeGroupName->clear();
}

void frmLoomsShadeMaster::LoadFields(const QVariantMap& row)
{
    txtShadeName->setText(PlainText(row.value(QStringLiteral("ShadeName"))));
    const QVariant group = row.value(QStringLiteral("ShadeGroupCode"));
    txtShadeGroupCode->setText(PlainText(group));
    // The row holds no group name, so it is read from the group table by code. Should the box end
    // up empty, ValidateFields refuses the save until a group is picked again.
    txtShadeGroupName->setText(PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("select Name from tbl_LoomsShadeGroupMaster where Code = ?"), {group})));
}

void frmLoomsShadeMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtShadeName->text().trimmed();
    if (name.isEmpty())
        message += QStringLiteral("Shade Name Not Entered...") + MsgLineBreak;
    if (txtShadeGroupName->text().trimmed().isEmpty())
        message += QStringLiteral("Shade Group Name Not Entered...") + MsgLineBreak;
    // An empty name skips the search, as it has already been reported. The key lets an existing
    // shade be saved under its own unchanged name, while a second shade of that name is refused.
    if (!name.isEmpty() && NameTaken(*CompanyConnection, Table, name, key,
                                     QStringLiteral("ShadeName"), QStringLiteral("ShadeCode")))
        message += QStringLiteral("This Shade Name Already Exists...") + MsgLineBreak;
}

ColumnValues frmLoomsShadeMaster::SaveColumns()
{
    // The group code goes out as a number: the text 12 becomes 12. toLongLong gives 0 for text
    // that is not a number, so the code box must be filled by a load or a pick, never left behind
    // by the name box.
    return {{QStringLiteral("ShadeName"), txtShadeName->text().trimmed()},
            {QStringLiteral("ShadeGroupCode"), txtShadeGroupCode->text().trimmed().toLongLong()}};
}

bool frmLoomsShadeMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // The result is reversed: a shade found in use gives false, and reasons is handed on to
    // collect the explanation.
    return !MasterInUse(*CompanyConnection, ShadeUses(), key, &reasons);
}

QWidget* frmLoomsShadeMaster::FirstField()
{
    return txtShadeName;
}

static const FormRegistration registration{"frmLoomsShadeMaster", HooksOf<frmLoomsShadeMaster>()};
