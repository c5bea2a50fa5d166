/*
 * Puts one text box over tbl_NarrationMaster and leaves browsing, saving and deleting to the
 * shared record form. The constructor builds the boxes, then MakeRecord ties the options and the
 * code box to that form; the overrides below only move the name between its box and a row. A pick
 * from the list comes back through the hand-back table to FindRecord.
 */
#include "masters/frmNarrationMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

RecordEntryOptions NarrationOptions()
{
    RecordEntryOptions options;
    options.Title = QStringLiteral("Narration Master");
    options.Table = QStringLiteral("tbl_NarrationMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.Key = KeyRule::NextFromOne;
    options.ReportKey = QStringLiteral("NarrationMaster");
    options.ListKey = QStringLiteral("NarrationMaster");
    return options;
}

} // namespace

// The narration list hands a pick back here.
static const LookupHandBackTable narrationHandBacks{
    {"NarrationMaster", TagThen(&frmNarrationMaster::FindRecord)},
};

frmNarrationMaster::frmNarrationMaster()
{
    SetCaption(QStringLiteral("Narration Master"));
    MasterLayout layout(this);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Code :"));
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Name :"));

    // The boxes have to exist by now: MakeRecord takes txtCode, and Record() in the key handler
    // relies on the form made here.
    RecordEntryForm& record = MakeRecord(NarrationOptions(), txtCode);
    record.AddButton(11, QStringLiteral("&Tree"), QStringLiteral("Search"), true);
    layout.AddButtons(&record);

    record.HighlightOnFocus({txtName});
    On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            // Zeroing the key consumes Enter, so it only moves the focus on to the buttons.
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmNarrationMaster::ClearFields()
{
    txtName->clear();
}

void frmNarrationMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
}

void frmNarrationMaster::ValidateFields(const QVariant&, QString& message)
{
    // Appends to the message rather than replacing it. A name of blanks alone counts as empty.
    if (txtName->text().trimmed().isEmpty())
        message += QStringLiteral("Narration Not Entered...") + MsgLineBreak;
}

ColumnValues frmNarrationMaster::SaveColumns()
{
    // Trimmed just as in ValidateFields, so the text checked is the text stored. The code is not
    // among these columns.
    return {{QStringLiteral("Name"), txtName->text().trimmed()}};
}

QWidget* frmNarrationMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmNarrationMaster", HooksOf<frmNarrationMaster>()};
