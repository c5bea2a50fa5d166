/*
 * Runs the entry form of a small code-and-name list, set up by an InvoiceTypeSpec that supplies
 * the texts, the table and the delete guard. The constructor builds the boxes, then hands itself
 * to a RecordEntryForm as the RecordEntryFields that fill, check and save them. Name checking and
 * the delete guard both work from the copied spec, so one class serves lists kept in different
 * tables.
 */
#include "masters/InvoiceTypeMaster.h"

#include "masters/MasterFields.h"
#include "masters/MasterLayout.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals.h"

#include <QLabel>
#include <QLineEdit>

InvoiceTypeMaster::InvoiceTypeMaster(Form& form, const InvoiceTypeSpec& spec) : spec_(spec)
{
    form.SetCaption(spec.Caption);
    MasterLayout layout(&form);
    auto* title = new QLabel(spec.Caption, &form);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout.AddRow({}, title);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Code :"));
    // The code is shown but not typed: KeyRule::NextFromOne below assigns it.
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), spec.NameLabel);

    RecordEntryOptions options;
    // The refusals of both lists have always carried this title.
    options.Title = QStringLiteral("Style Master");
    options.Table = spec.Table;
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    options.Key = KeyRule::NextFromOne;
    options.ListKey = spec.ListKey;
    // Built after the boxes because it is given txtCode, and before AddButtons, which asks it for
    // the button panel.
    record_ = new RecordEntryForm(&form, options, *this, txtCode);
    layout.AddButtons(record_);

    record_->HighlightOnFocus({txtName});
    form.On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            // Zeroing the key swallows Enter before the focus moves on.
            KeyAscii = 0;
            record_->FocusSaveElseUpdate();
        }
    });
}

void InvoiceTypeMaster::ClearFields()
{
    txtName->clear();
}

void InvoiceTypeMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(row.value(QStringLiteral("Name")).toString());
}

void InvoiceTypeMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    // A blank name stops here, so the table is searched only for a real one.
    if (name.isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    else if (NameTaken(spec_.Table, name, key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
}

ColumnValues InvoiceTypeMaster::SaveColumns()
{
    return {{QStringLiteral("Name"), txtName->text().trimmed()}};
}

// The denial names the entry form of the table that uses the type.
bool InvoiceTypeMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // The sense is inverted: MasterInUse answers true for a key still named, while true here lets
    // the delete go on.
    return !MasterInUse(*CompanyConnection, spec_.Uses(), key, &reasons);
}

QWidget* InvoiceTypeMaster::FirstField()
{
    return txtName;
}
