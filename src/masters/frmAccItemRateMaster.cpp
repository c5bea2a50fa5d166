/*
 * Enters and edits the sale and purchase rate of one party for one item. The constructor builds
 * the boxes, hands them to a shared record engine and wires the keys; the engine works through the
 * overrides that clear, load, check and save the fields. Party and item arrive by another road: a
 * pick button sets the global HelpListKey and opens the list dialog, and the hand-back table
 * writes the picked code and name into the boxes by object name. The table stores codes only, so
 * names are looked up again on loading.
 */
#include "masters/frmAccItemRateMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Serves both as the window caption and as the heading label; the record options carry a different
// title of their own.
const QString Title = QStringLiteral("Item Rate Master(Party Wise)");
// The names the rate boxes' refusals give them.
const QString PartySaleRateName = QStringLiteral("Sale Rate");
const QString PartyPurchaseRateName = QStringLiteral("Purchase Rate");

// The table and key column named here are repeated in the SQL of ValidateFields, so a change to
// either must be made in both places.
RecordEntryOptions RateOptions()
{
    RecordEntryOptions options;
    options.Title = QStringLiteral("Account-Item Rate Master");
    options.Table = QStringLiteral("tbl_AccItemRateMaster");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Question = QStringLiteral("Are you sure..?");
    options.Key = KeyRule::NextFromOne;
    // Reports and Search both open the rate list report (below).
    return options;
}

// A code box, its read-only name box and the pick button, on one row.
QLineEdit* PickRow(QWidget* form, MasterLayout& layout, const QString& codeName,
                   const QString& codeLabel, const QString& nameName, const QString& nameLabel,
                   const QString& buttonName, QLineEdit*& nameBox, QPushButton*& button)
{
    // The code box goes in through the layout under its own label; only the name box and the
    // button share the row widget built below.
    auto* code = layout.AddLineEdit(codeName, codeLabel);
    code->setEnabled(false);
    auto* row = new QWidget(form);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    nameBox = new QLineEdit(row);
    nameBox->setObjectName(nameName);
    nameBox->setReadOnly(true);
    // Read-only alone would still let the box take the focus; with NoFocus, Tab and the mouse pass
    // it by.
    nameBox->setFocusPolicy(Qt::NoFocus);
    ShowWholeNames(nameBox);
    button = new QPushButton(QStringLiteral("..."), row);
    button->setObjectName(buttonName);
    // The stretch of 1 gives spare width to the name box, while the button keeps its own size.
    line->addWidget(nameBox, 1);
    line->addWidget(button);
    layout.AddRow(nameLabel, row);
    return code;
}

} // namespace

// The party and item lists write their picks straight into the boxes.
static const LookupHandBackTable rateHandBacks{
    {"AccountItemRateMasterAccountName",
     FillBoxes<frmAccItemRateMaster>({{1, "txtAccCode"}, {0, "txtAccName"}},
                                     QStringLiteral("cmdGetItemName"))},
    {"AccountItemRateMasterItemName",
     FillBoxes<frmAccItemRateMaster>({{1, "txtItemCode"}, {0, "txtItemName"}},
                                     QStringLiteral("txtSaleRate"))},
};

// The order matters: the serial box must exist before MakeRecord takes it, the record before its
// buttons are laid out, and the rate boxes before their keys are wired.
frmAccItemRateMaster::frmAccItemRateMaster()
{
    SetCaption(Title);
    MasterLayout layout(this);
    auto* title = new QLabel(Title, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    layout.AddRow({}, title);
    txtSrNo = layout.AddLineEdit(QStringLiteral("txtSrNo"), QStringLiteral("Serial Number :"));
    // Disabled because the serial number comes from the key rule in RateOptions, not from the
    // user.
    txtSrNo->setEnabled(false);
    txtAccCode =
        PickRow(this, layout, QStringLiteral("txtAccCode"), QStringLiteral("Account Code :"),
                QStringLiteral("txtAccName"), QStringLiteral("Party Name :"),
                QStringLiteral("cmdGetAccName"), txtAccName, cmdGetAccName);
    txtItemCode =
        PickRow(this, layout, QStringLiteral("txtItemCode"), QStringLiteral("Item Code :"),
                QStringLiteral("txtItemName"), QStringLiteral("Item Name :"),
                QStringLiteral("cmdGetItemName"), txtItemName, cmdGetItemName);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* rates = new QWidget(SSTab1);
    auto* ratesForm = new QFormLayout(rates);
    txtSaleRate = new QLineEdit(rates);
    // The item list's hand-back names this box as the place to go after a pick, so the object name
    // must stay the same in both.
    txtSaleRate->setObjectName(QStringLiteral("txtSaleRate"));
    txtPurchaseRate = new QLineEdit(rates);
    txtPurchaseRate->setObjectName(QStringLiteral("txtPurchaseRate"));
    ratesForm->addRow(QStringLiteral("Sale Rate :"), txtSaleRate);
    ratesForm->addRow(QStringLiteral("Purchase Rate :"), txtPurchaseRate);
    SSTab1->addTab(rates, QStringLiteral("&Rates"));
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("---------------"));
    layout.AddRow({}, SSTab1);

    RecordEntryForm& record = MakeRecord(RateOptions(), txtSrNo);
    layout.AddButtons(&record);
    record.HighlightOnFocus({cmdGetAccName, cmdGetItemName});
    // The names passed here are used again by ValidateFields, so a rate is called the same whether
    // it is refused in the box or on saving.
    RateDecimalsBox(*this, txtSaleRate, PartySaleRateName, 4);
    RateDecimalsBox(*this, txtPurchaseRate, PartyPurchaseRateName);
    // Enter (13) is set to 0 so that the key is used up here and only moves the focus on to the
    // purchase rate.
    On(txtSaleRate).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(txtPurchaseRate);
        }
    });
    // The purchase rate is the last field, so Enter leads to the Save button or, failing that, to
    // Update.
    On(txtPurchaseRate).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
    // This key and the item key below must match the entries of rateHandBacks letter for letter;
    // otherwise the pick has no entry to fill the boxes.
    connect(cmdGetAccName, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountItemRateMasterAccountName")); });
    connect(cmdGetItemName, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountItemRateMasterItemName")); });
    for (int button : {RecordEntryForm::cmdReports, RecordEntryForm::cmdSearch})
        connect(record.cmd(button), &QPushButton::clicked, this, [this] { ShowRateReport(); });
}

// The key is set before the dialog is opened because it tells which list is wanted. ShowHelp()
// yields a callable that may be empty; then nothing opens, though the key stays set.
void frmAccItemRateMaster::OpenHelp(const QString& listKey)
{
    HelpListKey = listKey;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

// The report form is found by its registered name, so this file needs no header of it. If no form
// is registered under that name, the click does nothing.
void frmAccItemRateMaster::ShowRateReport()
{
    const FormHooks* report = FindForm(QStringLiteral("frmAccItemRateMasterReport"));
    if (!report)
        return;
    Form& form = report->get();
    form.Show();
    CenterInMainWindow(form);
}

void frmAccItemRateMaster::ClearFields()
{
    for (QLineEdit* box : {txtAccCode, txtAccName, txtItemCode, txtItemName})
        box->clear();
    // Rates start as "0" rather than blank, so a rate the user never touches is a zero and not an
    // empty text when SaveColumns reads it.
    txtSaleRate->setText(QStringLiteral("0"));
    txtPurchaseRate->setText(QStringLiteral("0"));
}

void frmAccItemRateMaster::LoadFields(const QVariantMap& row)
{
    const QVariant party = row.value(QStringLiteral("AccCode"));
    const QVariant item = row.value(QStringLiteral("ItemCode"));
    txtAccCode->setText(PlainText(party));
    // The rate row holds no names, so each is fetched from its master by code. An empty name box
    // later makes ValidateFields skip its duplicate check.
    txtAccName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("select Name from tbl_AccountMaster where Code = ?"), {party})));
    txtItemCode->setText(PlainText(item));
    txtItemName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("select Name from tbl_ItemMaster where Code = ?"), {item})));
    txtSaleRate->setText(PlainText(row.value(QStringLiteral("SaleRate"))));
    txtPurchaseRate->setText(StoredRateShown(row.value(QStringLiteral("PurchaseRate"))));
}

void frmAccItemRateMaster::ValidateFields(const QVariant& key, QString& message)
{
    // Problems are appended to the message rather than returned at the first one, so a single
    // attempt to save can list several. A null key means a new record.
    const QString party = txtAccCode->text().trimmed();
    const QString item = txtItemCode->text().trimmed();
    if (party.isEmpty())
        message += QStringLiteral("Account Not Entered...") + MsgLineBreak;
    if (item.isEmpty())
        message += QStringLiteral("Item Not Entered...") + MsgLineBreak;
    // A rate of more decimals than a rate keeps is refused, unless the record keeps it.
    const std::optional<QVariantMap> stored =
        key.isNull() ? std::nullopt
                     : FirstRow(*CompanyConnection,
                                QStringLiteral("select SaleRate, PurchaseRate from "
                                               "tbl_AccItemRateMaster where SrNo = ?"),
                                {key});
    // For a new record, or a serial number that is no longer found, this gives an invalid
    // QVariant, meaning there is no kept rate to compare with.
    const auto storedRate = [&stored](const char* column) {
        return stored ? stored->value(QLatin1String(column)) : QVariant();
    };
    CheckRateDecimals(txtSaleRate, PartySaleRateName, storedRate("SaleRate"), message);
    CheckRateDecimals(txtPurchaseRate, PartyPurchaseRateName, storedRate("PurchaseRate"), message);
    // The duplicate check makes sense only for a full pair of party and item; without both names
    // it is left out and the messages gathered so far stand.
    if (txtAccName->text().isEmpty() || txtItemName->text().isEmpty())
        return;
    QString sql =
        QStringLiteral("select 1 from tbl_AccItemRateMaster where AccCode = ? and ItemCode = ?");
    QVariantList params{party.toLongLong(), item.toLongLong()};
    // A record being edited must not count as its own duplicate. Editing serial 7 for party 12 and
    // item 5 binds 12, 5 and 7: row 7 is passed over, but any other row with 12 and 5 is refused.
    // The key is appended last to match the third placeholder.
    if (!key.isNull()) {
        sql += QStringLiteral(" and SrNo <> ?");
        params << key;
    }
    if (AnyRow(*CompanyConnection, sql, params))
        message +=
            QStringLiteral("Rate For This Account and Item Already Exists...") + MsgLineBreak;
}

ColumnValues frmAccItemRateMaster::SaveColumns()
{
    // The codes are sent as whole numbers, as in the duplicate check. The serial number is not
    // among the columns, and neither are the names, which LoadFields looks up.
    return {{QStringLiteral("AccCode"), txtAccCode->text().trimmed().toLongLong()},
            {QStringLiteral("ItemCode"), txtItemCode->text().trimmed().toLongLong()},
            {QStringLiteral("SaleRate"), ValueOfText(txtSaleRate->text().trimmed())},
            {QStringLiteral("PurchaseRate"), ValueOfText(txtPurchaseRate->text().trimmed())}};
}

QWidget* frmAccItemRateMaster::FirstField()
{
    // The account pick button, since the serial, code and name boxes cannot take the focus.
    return cmdGetAccName;
}

// A file-level static, so the form is registered without any code having to call into this file.
static const FormRegistration registration{"frmAccItemRateMaster", HooksOf<frmAccItemRateMaster>()};
