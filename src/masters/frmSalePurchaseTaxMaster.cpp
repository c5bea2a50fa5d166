/*
 * Edits the tax forms of tbl_SalePurchaseTaxMaster, each a name with a sales and a purchase
 * percentage. The constructor lays out the boxes, hands the options to MakeRecord and then chains
 * the Enter key through the fields to the buttons. On a save, ValidateFields checks the name
 * against the table and SaveColumns supplies the three values; VerifyTable decides whether a row
 * may be deleted. The list returns its pick to FindRecord through the hand-back table.
 */
#include "masters/frmSalePurchaseTaxMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Used for the caption, the heading and two of the message titles. TaxOptions sets the form's own
// Title separately, in a different spelling.
const QString SalePurchaseTaxTitle = QStringLiteral("Sale / Purchase Tax Master");
const QString SalePurchaseTaxTable = QStringLiteral("tbl_SalePurchaseTaxMaster");

RecordEntryOptions TaxOptions()
{
    RecordEntryOptions options;
    // Validation refusals carry the title without blanks beside the slash.
    options.Title = QStringLiteral("Sale/Purchase Tax Master");
    options.Table = SalePurchaseTaxTable;
    // Limits the rows this form works on, but not the name check in ValidateFields, which is given
    // the table without this condition.
    options.Where = QStringLiteral("Code > 0");
    options.Question = QStringLiteral("Are you sure..?");
    options.Key = KeyRule::NextFromOne;
    options.ReportKey = QStringLiteral("SalePurTaxMaster");
    options.ListKey = QStringLiteral("SalPurTaxMst");
    options.MoveMessageTitle = SalePurchaseTaxTitle;
    options.DeniedTitle = SalePurchaseTaxTitle;
    return options;
}

// A number kept as typed: 0 when the box is empty.
QVariant Percentage(const QLineEdit* box)
{
    return ValueOfText(box->text().trimmed());
}

// A percentage box on its row with its label before it and "%" after it.
QLineEdit* PercentBox(QWidget* form, MasterLayout& layout, const QString& name,
                      const QString& label)
{
    // The box and its "%" label sit inside one small widget because the layout takes a single
    // widget for a row. Qt's parent links make the form own the row and the row own both parts, so
    // nothing is deleted by hand.
    auto* row = new QWidget(form);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLineEdit(row);
    // This box is not made by AddLineEdit, so its object name has to be set here.
    box->setObjectName(name);
    rowLayout->addWidget(box);
    rowLayout->addWidget(new QLabel(QStringLiteral("%"), row));
    layout.AddRow(label, row);
    return box;
}

} // namespace

// The tax-form list hands a pick back here.
static const LookupHandBackTable taxHandBacks{
    {"SalPurTaxMst", TagThen(&frmSalePurchaseTaxMaster::FindRecord)},
};

frmSalePurchaseTaxMaster::frmSalePurchaseTaxMaster()
{
    SetCaption(SalePurchaseTaxTitle);
    MasterLayout layout(this);
    auto* title = new QLabel(SalePurchaseTaxTitle, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout.AddRow({}, title);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Tax / Form Code :"));
    txtCode->setEnabled(false);
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Tax / Form Name :"));
    LimitNameLength(txtName, QStringLiteral("Sale/Purchase Tax Master"));
    txtSalPer = PercentBox(this, layout, QStringLiteral("txtSalPer"), QStringLiteral("Sales :"));
    txtPurPer = PercentBox(this, layout, QStringLiteral("txtPurPer"), QStringLiteral("Purchase :"));

    RecordEntryForm& record = MakeRecord(TaxOptions(), txtCode);
    // The button belongs to the record form, so its text can only be changed once MakeRecord has
    // run.
    Record().cmd(RecordEntryForm::cmdPrevious)->setText(QStringLiteral("&Prv."));
    layout.AddButtons(&record);

    Record().HighlightOnFocus({txtName});
    AmountBox(*this, txtSalPer, 2);
    AmountBox(*this, txtPurPer, 2);
    // Builds the Enter handler for one box. A null target marks the end of the chain, where the
    // focus goes to Save or else Update. The inner handler copies "this" and the target because it
    // runs long after this helper and the constructor have ended; capturing the target by
    // reference would leave it dangling.
    const auto enterTo = [this](QLineEdit* from, QWidget* to) {
        On(from).KeyPress([this, to](int& KeyAscii) {
            if (KeyAscii != 13)
                return;
            KeyAscii = 0;
            if (to)
                RecordEntryForm::FocusIfUsable(to);
            else
                Record().FocusSaveElseUpdate();
        });
    };
    // The order of entry is name, sales, purchase, then the buttons. A new field has to be linked
    // in here, or Enter will pass it by.
    enterTo(txtName, txtSalPer);
    enterTo(txtSalPer, txtPurPer);
    enterTo(txtPurPer, nullptr);
}

void frmSalePurchaseTaxMaster::ClearFields()
{
    txtName->clear();
    // A new record starts with 0 in both percentages, the same value an empty box is saved as.
    txtSalPer->setText(QStringLiteral("0"));
    txtPurPer->setText(QStringLiteral("0"));
}

void frmSalePurchaseTaxMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    txtSalPer->setText(PlainText(row.value(QStringLiteral("SalePer"))));
    txtPurPer->setText(PlainText(row.value(QStringLiteral("PurchasePer"))));
}

void frmSalePurchaseTaxMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    // An empty name is reported without asking the database, so at most one of the two messages is
    // added. The key goes along with the name so that a record being updated can be told apart
    // from another one holding the same name.
    if (name.isEmpty())
        message += QStringLiteral("Tax / Form Name Not Entered...") + MsgLineBreak;
    // Unique over the whole table, the rows below code 1 included.
    else if (NameTaken(*CompanyConnection, SalePurchaseTaxTable, name, key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
}

ColumnValues frmSalePurchaseTaxMaster::SaveColumns()
{
    // The name is trimmed as in ValidateFields, so the name found to be free is the one stored.
    return {{QStringLiteral("Name"), txtName->text().trimmed()},
            {QStringLiteral("SalePer"), Percentage(txtSalPer)},
            {QStringLiteral("PurchasePer"), Percentage(txtPurPer)}};
}

// A form named by an account, or by a sale or purchase bill, cannot be deleted: the bill would
// lose its tax form.
bool frmSalePurchaseTaxMaster::VerifyTable(const QVariant& key, QString&)
{
    // True lets the delete go ahead. The reasons parameter is left unnamed, so a refusal adds no
    // text of its own. A new table that refers to tax forms has to be covered by
    // SalePurchaseTaxUses.
    return !MasterInUse(*CompanyConnection, SalePurchaseTaxUses(), key);
}

QWidget* frmSalePurchaseTaxMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmSalePurchaseTaxMaster",
                                           HooksOf<frmSalePurchaseTaxMaster>()};
