/*
 * Keeps the item groups, each a name under an assigned code. The record-entry base works through
 * the overrides here: LoadFields and ClearFields fill the name box, ValidateFields checks it, and
 * SaveColumns turns it into the stored column. The name box is the shared state of these steps,
 * and the copy to the other companies reads it once more after the save, so it must still hold the
 * saved name then.
 */
#include "masters/frmItemGroupMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/CopyToOtherCompanies.h"
#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/lookup/LookupCallback.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString ItemGroupMasterTitle = QStringLiteral("Item Group Master");
const QString Table = QStringLiteral("tbl_ItemGroupMaster");

RecordEntryOptions ItemGroupOptions()
{
    RecordEntryOptions options;
    options.Title = ItemGroupMasterTitle;
    options.Table = Table;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.Key = KeyRule::NextFromOne;
    options.ReportKey = QStringLiteral("ItemGroupMaster");
    options.ListKey = QStringLiteral("ItemGroupMaster");
    return options;
}

} // namespace

// The item-group list hands a pick back here.
static const LookupHandBackTable itemGroupHandBacks{
    {"ItemGroupMaster", TagThen(&frmItemGroupMaster::FindRecord)},
};

frmItemGroupMaster::frmItemGroupMaster()
{
    SetCaption(ItemGroupMasterTitle);
    MasterLayout layout(this);
    layout.AddTitle(ItemGroupMasterTitle);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Code :"));
    // The code is assigned, not typed, so the box is for display.
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Item Group Name :"));
    LimitNameLength(txtName, ItemGroupMasterTitle);

    // The record has to be made before the button row, which takes its address, and before
    // Record() is used below.
    RecordEntryForm& record = MakeRecord(ItemGroupOptions(), txtCode);
    layout.AddButtons(&record);

    Record().HighlightOnFocus({txtName});
    On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            // Zeroing the key swallows Enter once it has served to move the focus.
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmItemGroupMaster::ClearFields()
{
    txtName->clear();
}

void frmItemGroupMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
}

// Findings are appended to the message. A blank name is reported as missing and skips the
// duplicate query; the key goes along to NameTaken so that a group being updated can be told from
// the others.
void frmItemGroupMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    if (name.isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    else if (NameTaken(*CompanyConnection, Table, name, key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
}

ColumnValues frmItemGroupMaster::SaveColumns()
{
    return {{QStringLiteral("Name"), txtName->text().trimmed()}};
}

// The result is negated: true means that no use of the group was found and it may be deleted.
bool frmItemGroupMaster::VerifyTable(const QVariant& key, QString&)
{
    return !MasterInUse(*CompanyConnection, ItemGroupUses(), key);
}

void frmItemGroupMaster::AfterSave()
{
    // The copy comes before a possible Unload because it reads the form's boxes.
    CopyItemGroupToAllCompany();
    // Opened from the item form's group list through the list's New button: the new group is
    // picked from that list like any other, so this form's work is done.
    if (HelpListKey == QStringLiteral("ItemMasterGroup"))
        Unload();
}

// Hands over the name and the columns but no code, unlike the account group copy, which passes the
// typed one.
void frmItemGroupMaster::CopyItemGroupToAllCompany()
{
    MasterCopy copy;
    copy.Table = Table;
    copy.Caption = QStringLiteral("Item Group");
    copy.Name = txtName->text().trimmed();
    copy.Columns = SaveColumns();
    CopyToOtherCompaniesAndReport(copy, ItemGroupMasterTitle);
}

QWidget* frmItemGroupMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmItemGroupMaster", HooksOf<frmItemGroupMaster>()};
