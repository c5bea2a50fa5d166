/*
 * Runs a master form that has just a code and a name, with the differences between masters held in
 * a CodeNameDesign. The constructor lays out the two boxes and creates a RecordEntryForm, which is
 * given this object and calls back to clear, load, check and save the name. Names are checked and
 * saved in trimmed form. The delete check gathers its reasons in the same call-back style.
 */
#include "masters/CodeNameMaster.h"

#include "platform/system/PlainNumber.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Gives a starting design for masters that move through their records by key list. The one key
// serves both the report and the list; labels, uses and the duplicate message keep their defaults
// until the caller sets them.
CodeNameDesign KeyListCodeName(const QString& title, const QString& table, const QString& key)
{
    CodeNameDesign design;
    RecordEntryOptions& options = design.Options;
    options.Title = title;
    options.Table = table;
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.NewTest = NewRecordTest::SaveEnabled;
    options.ReportKey = key;
    options.ListKey = key;
    return design;
}

// The design is moved into design_ first, so the body must read design_ and not the emptied
// parameter.
CodeNameMaster::CodeNameMaster(Form& form, CodeNameDesign design) : design_(std::move(design))
{
    const QString caption = design_.Caption.isEmpty() ? design_.Options.Title : design_.Caption;
    form.SetCaption(caption);
    auto* outer = new QVBoxLayout(&form);
    auto* fields = new QFormLayout;
    outer->addLayout(fields);
    if (design_.TitleLabel) {
        auto* title = new QLabel(caption, &form);
        title->setObjectName(QStringLiteral("lblTitle"));
        fields->addRow(title);
    }
    txtCode = new QLineEdit(&form);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setEnabled(false); // the form fills it
    fields->addRow(design_.CodeLabel, txtCode);
    txtName = new QLineEdit(&form);
    txtName->setObjectName(QStringLiteral("txtName"));
    LimitNameLength(txtName, design_.Options.Title);
    ShowWholeNames(txtName);
    fields->addRow(design_.NameLabel, txtName);

    // Both boxes must exist by now: the record form is handed txtCode, and its call-backs work on
    // txtName.
    record_ = new RecordEntryForm(&form, design_.Options, *this, txtCode);
    outer->addWidget(record_->ButtonPanel());
    if (design_.HideCodeAndMoves) {
        fields->setRowVisible(txtCode, false);
        if (auto* preview = form.findChild<QGroupBox*>(QStringLiteral("fraPreview")))
            preview->hide();
    }

    record_->HighlightOnFocus({txtName});
    // 13 is the Enter key. Setting it to 0 swallows the key, and the focus goes on to the save or
    // update button.
    form.On(txtName).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            record_->FocusSaveElseUpdate();
        }
    });
}

void CodeNameMaster::ClearFields()
{
    txtName->clear();
}

void CodeNameMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
}

// An empty name returns at once, so the user gets one message and the table is not searched for a
// blank.
void CodeNameMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    if (name.isEmpty()) {
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
        return;
    }
    const bool taken = NameTaken(*CompanyConnection, design_.Options.Table, name, key);
    if (taken)
        message += design_.DuplicateMessage + MsgLineBreak;
}

ColumnValues CodeNameMaster::SaveColumns()
{
    return {{QStringLiteral("Name"), txtName->text().trimmed()}};
}

// Returns true when the record may be deleted. MasterInUse stands left of && so that it runs even
// when the default record has already been refused; for record 1 that is also in use, the user
// reads both reasons. Swapping the operands would lose the second.
bool CodeNameMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    bool free = true;
    if (design_.DefaultRecordOne && key.toLongLong() == 1) {
        reasons += QStringLiteral("This Is The Default Record. Cannot Be Deleted...\r\n");
        free = false;
    }
    return !MasterInUse(*CompanyConnection, design_.Uses, key, &reasons) && free;
}

QWidget* CodeNameMaster::FirstField()
{
    return txtName;
}
