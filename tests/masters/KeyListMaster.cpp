/*
 * Sets up a small code-and-name form and leaves the save, move and delete steps to the record
 * object built by MakeRecord. The only check of its own is that the name is not blank.
 */
#include "KeyListMaster.h"

#include "masters/MasterLayout.h"
#include "shell/globals/Results.h"

frmKeyListTestMaster::frmKeyListTestMaster()
{
    SetCaption(QStringLiteral("Invoice Supplier Type Master"));
    MasterLayout layout(this);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Code :"));
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Name :"));

    RecordEntryOptions options;
    options.Title = QStringLiteral("Invoice Supplier Type Master");
    options.Table = QStringLiteral("tbl_InvoiceSupplierTypeMaster");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    options.Key = KeyRule::NextFromOne;
    layout.AddButtons(&MakeRecord(options, txtCode));
    // Enter (13) is zeroed before the focus moves on to Save or Update; other keys pass through
    // unchanged.
    On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmKeyListTestMaster::ValidateFields(const QVariant&, QString& message)
{
    // A name of blanks counts as missing, matching the trimmed text that SaveColumns stores.
    if (txtName->text().trimmed().isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
}
