/*
 * Keeps the accounts of a company: name, group, tax form, supplier type, address, registration
 * numbers and an optional party of a linked database. The constructor builds and wires the
 * controls, and a shared record engine then drives the overrides that clear, load, check, save and
 * delete. Pick lists run through the global HelpListKey, which OpenHelp sets and FindRecord reads
 * to tell whose pick has come back. A saved account gets a placeholder ledger row, marks its
 * linked party and is copied to the other companies; an update only marks the party.
 */
#include "masters/frmAccountMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/CopyToOtherCompanies.h"
#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "masters/frmOpenBalMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/CenterInMainWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace {

const QString AccountMasterTitle = QStringLiteral("Account Master");

// The Where condition keeps accounts with codes of 0 or less out of this form's records. The key
// rule is repeated in CopyAccountNameToAllCompany, so both must be changed together.
RecordEntryOptions AccountOptions()
{
    RecordEntryOptions options;
    options.Title = AccountMasterTitle;
    options.Table = QStringLiteral("tbl_AccountMaster");
    options.Where = QStringLiteral("Code > 0");
    options.Key = KeyRule::NextFrom101;
    options.ReportKey = QStringLiteral("AccountMaster");
    options.ListKey = QStringLiteral("AccountMaster");
    return options;
}

// The numeric value of a box's text; 0 for text that is no number.
qlonglong NumberOf(const QLineEdit* box)
{
    // toLongLong wants the whole text to be a number: " 12 " gives 12 after trimming, but "12a"
    // and an empty box give 0.
    return box->text().trimmed().toLongLong();
}

QString Trimmed(const QLineEdit* box)
{
    return box->text().trimmed();
}

// The name of a code in a small code list; "" when the code is not there.
QString NameOf(const QString& table, qlonglong code)
{
    // A table name cannot be bound as a parameter, so it is put into the text and must come from a
    // literal in this file, never from input. The code itself is bound.
    return PlainText(FirstValue(*CompanyConnection,
                                QStringLiteral("select Name from %1 where Code = ?").arg(table),
                                {code}));
}

// Puts controls that already exist side by side, in the order given. Adding them to the layout
// moves them from the form to the row widget, which becomes their parent.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return row;
}

} // namespace

// The lists the account form opens hand their picks back here.
static const LookupHandBackTable accountHandBacks{
    {"AccountMaster", TagThen(&frmAccountMaster::FindRecord)},
    {"AccountMasterGroup", TagThen(&frmAccountMaster::FindRecord)},
    {"AccountMasterSalePurTax",
     TagThen(&frmAccountMaster::FindRecord, SkipCall(&frmAccountMaster::JumpToNextField))},
    {"AccountMasterInvSupplierType",
     FillBoxes<frmAccountMaster>({{1, "txtInvSupplierTypeCode"}, {0, "txtInvSupplierTypeName"}},
                                 QStringLiteral("txtAdd1"), SkipFocus(QStringLiteral("txtAdd1")))},
    {"AccountMasterQofPartyMst",
     {.Target = LoadedForm<frmAccountMaster>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              // The cast relies on Target above, which supplies the loaded account form. Cell 1
              // holds the code and cell 0 the name, the same column order the supplier type list
              // uses.
              static_cast<frmAccountMaster&>(form).TakeLinkedParty(pick.Cell(1), pick.Cell(0));
          },
      .Skip = {},
      .ListParameters = {}}},
};

// BuildControls must come first: WireKeys attaches handlers to the boxes and buttons it creates.
frmAccountMaster::frmAccountMaster()
{
    SetCaption(AccountMasterTitle);
    BuildControls();
    WireKeys();
}

// Works in three stages: create the controls, lay them out in rows, then make the record and its
// buttons. The rows use the member pointers, so each control must be created before its row.
void frmAccountMaster::BuildControls()
{
    MasterLayout layout(this);
    // The object name is what hand-backs such as the supplier type's use to find a box. Boxes made
    // with enabled set to false are filled by code or by picks, not by typing.
    auto box = [this](const char* name, bool enabled = true) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setEnabled(enabled);
        return edit;
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // The check box goes with dates that may be missing; ClearFields gives all three pickers an
    // empty value.
    auto picker = [this](const char* name) {
        auto* p = new DTPicker(this);
        p->setObjectName(QString::fromLatin1(name));
        p->SetCheckBox(true);
        return p;
    };

    // Disabled because the code comes from the key rule. An empty code box is also how
    // TakeLinkedParty recognises a new account.
    txtCode = box("txtCode", false);
    txtName = box("txtName");
    txtGrpCode = box("txtGrpCode", false);
    txtGrpName = box("txtGrpName", false);
    cmdGroup = button("cmdGroup", QStringLiteral("..."));
    txtSalePurTaxCode = box("txtSalePurTaxCode", false);
    txtSalePurTaxName = box("txtSalePurTaxName", false);
    cmdSalePurTax = button("cmdSalePurTax", QStringLiteral("..."));
    txtInvSupplierTypeCode = box("txtInvSupplierTypeCode", false);
    txtInvSupplierTypeName = box("txtInvSupplierTypeName", false);
    cmdInvSupplierType = button("cmdInvSupplierType", QStringLiteral("..."));
    txtAdd1 = box("txtAdd1");
    txtAdd2 = box("txtAdd2");
    txtAdd3 = box("txtAdd3");
    txtPin = box("txtPin");
    txtPhone = box("txtPhone");
    txtContactPerson = box("txtContactPerson");
    txtMultiCompanyCode = box("txtMultiCompanyCode", false);
    txtMultiCompanyName = box("txtMultiCompanyName", false);
    cmdMultiCompany = button("cmdMultiCompany", QStringLiteral("..."));
    txtLSTNo = box("txtLSTNo");
    dtLSTDate = picker("dtLSTDate");
    txtCSTNo = box("txtCSTNo");
    dtCSTDate = picker("dtCSTDate");
    txtExciseNo = box("txtExciseNo");
    dtExciseDate = picker("dtExciseDate");
    txtRemarks = box("txtRemarks");
    Command1 = button("Command1", QStringLiteral("Opening Balance"));
    LimitNameLength(txtName, AccountMasterTitle);
    // These four are the name boxes filled by picks or lookups; the user cannot type in them.
    for (QLineEdit* name :
         {txtGrpName, txtSalePurTaxName, txtInvSupplierTypeName, txtMultiCompanyName})
        ShowWholeNames(name);

    layout.AddRow(QStringLiteral("Account Code :"), txtCode);
    layout.AddRow(QStringLiteral("Account Name :"), txtName);
    layout.AddRow(QStringLiteral("Group Code :"), Row(this, {txtGrpCode, txtGrpName, cmdGroup}));
    layout.AddRow(QStringLiteral("Sale / Purchase Tax :"),
                  Row(this, {txtSalePurTaxCode, txtSalePurTaxName, cmdSalePurTax}));
    layout.AddRow(QStringLiteral("Supplier Type Code :"),
                  Row(this, {txtInvSupplierTypeCode, txtInvSupplierTypeName, cmdInvSupplierType}));
    layout.AddRow(QStringLiteral("Address :"), txtAdd1);
    // The second and third address lines have no label, so they read as a continuation of the row
    // above.
    layout.AddRow({}, txtAdd2);
    layout.AddRow({}, txtAdd3);
    layout.AddRow(QStringLiteral("Pin Code :"), txtPin);
    layout.AddRow(QStringLiteral("Phone :"), txtPhone);
    layout.AddRow(QStringLiteral("Contact Person :"), txtContactPerson);
    layout.AddRow(QStringLiteral("Multi-Company Code :"),
                  Row(this, {txtMultiCompanyCode, txtMultiCompanyName, cmdMultiCompany}));
    // The number labelled TIN No is kept in the LSTNo column and its date in LSTDate; look for it
    // under those names in the rest of the code.
    layout.AddRow(QStringLiteral("TIN No :"), Row(this, {txtLSTNo, dtLSTDate}));
    layout.AddRow(QStringLiteral("C.S.T No :"), Row(this, {txtCSTNo, dtCSTDate}));
    layout.AddRow(QStringLiteral("Excise No :"), Row(this, {txtExciseNo, dtExciseDate}));
    layout.AddRow(QStringLiteral("Remarks :"), txtRemarks);
    layout.AddRow({}, Command1);

    // Comes after txtCode is created, because the record takes that box as its key box, and before
    // AddButtons, which lays out the record's own buttons.
    RecordEntryForm& record = MakeRecord(AccountOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtName, txtAdd1, txtAdd2, txtAdd3, txtPin, txtPhone, txtContactPerson,
                             txtLSTNo, txtCSTNo, txtExciseNo, txtRemarks, dtLSTDate, dtCSTDate,
                             dtExciseDate, cmdGroup, cmdSalePurTax, cmdInvSupplierType});
}

void frmAccountMaster::WireKeys()
{
    // Enter moves along the address; the name and address boxes upper-case what is typed.
    const std::vector<std::pair<QLineEdit*, QWidget*>> chain = {
        {txtName, cmdGroup},        {txtAdd1, txtAdd2}, {txtAdd2, txtAdd3},
        {txtAdd3, txtPin},          {txtPin, txtPhone}, {txtPhone, txtContactPerson},
        {txtContactPerson, nullptr}};
    // Each handler copies its target pointer, since the chain is a local list that is gone when
    // WireKeys returns.
    for (const auto& [from, to] : chain) {
        On(from).KeyPress([this, to](int& KeyAscii) {
            // Enter is used up by setting it to 0, then moves to the next control. A null target
            // marks the end of the chain: from the contact person, Enter goes to Save or else to
            // Update.
            if (KeyAscii == 13) {
                KeyAscii = 0;
                if (to)
                    RecordEntryForm::FocusIfUsable(to);
                else
                    Record().FocusSaveElseUpdate();
                return;
            }
            // Any other key typed in a box of the chain is passed on in upper case, so "a" (97)
            // arrives as "A" (65).
            KeyAscii = UpperAscii(KeyAscii);
        });
    }
    // The key given to each list must match an entry of accountHandBacks, and the group and tax
    // keys are compared again in FindRecord.
    connect(cmdGroup, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountMasterGroup")); });
    connect(cmdSalePurTax, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountMasterSalePurTax")); });
    connect(cmdInvSupplierType, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountMasterInvSupplierType")); });
    connect(cmdMultiCompany, &QPushButton::clicked, this,
            [this] { OpenHelp(QStringLiteral("AccountMasterQofPartyMst")); });
    connect(Command1, &QPushButton::clicked, this, [this] { ShowOpeningBalances(); });
}

// The record's own loading runs first. Without a path to the linked database there are no parties
// to pick, so the button is disabled, and after a tax pick FindRecord moves on to the supplier
// type button instead.
void frmAccountMaster::Form_Load()
{
    Record().Form_Load();
    if (LinkedPartyDbPath.isEmpty())
        cmdMultiCompany->setEnabled(false);
}

// HelpListKey is shared by the whole program and outlives this call: FindRecord reads it when the
// pick returns, and AfterSave looks at it again. It must be set before the dialog opens.
void frmAccountMaster::OpenHelp(const QString& listKey)
{
    HelpListKey = listKey;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

void frmAccountMaster::ShowOpeningBalances()
{
    frmOpenBalMaster& form = frmOpenBalMaster::Get();
    form.Show();
    // New is tried first, and Search takes the focus only when New cannot.
    if (!RecordEntryForm::FocusIfUsable(form.cmd(RecordEntryForm::cmdNew)))
        RecordEntryForm::FocusIfUsable(form.cmd(RecordEntryForm::cmdSearch));
    CenterInMainWindow(form);
}

// ---- Pick-list hand-backs ---------------------------------------------------------------------

void frmAccountMaster::FindRecord(const QString& tag)
{
    // Three lists hand their picks to this one method, and the tag alone does not say which. The
    // account list loads the chosen record; the other two only fill a code and its name.
    if (HelpListKey == QStringLiteral("AccountMaster")) {
        Record().FindRecord(tag);
    } else if (HelpListKey == QStringLiteral("AccountMasterGroup")) {
        const auto group = FirstRow(
            *CompanyConnection,
            QStringLiteral("select Code, Name from tbl_GroupMaster where Code = ?"), {tag});
        // A code that is no longer in the group table leaves the boxes as they were; the focus
        // still moves on.
        if (group) {
            txtGrpCode->setText(PlainText(group->value(QStringLiteral("Code"))));
            txtGrpName->setText(PlainText(group->value(QStringLiteral("Name"))));
        }
        // This must be cleared once a group is picked. AfterSave takes a remaining
        // "AccountMasterGroup" as a sign that the group list was left for a new group, and would
        // close the form after the next save.
        HelpListKey.clear();
        RecordEntryForm::FocusIfUsable(txtAdd1);
    } else if (HelpListKey == QStringLiteral("AccountMasterSalePurTax")) {
        const auto tax = FirstRow(
            *CompanyConnection,
            QStringLiteral("select Code, Name from tbl_SalePurchaseTaxMaster where Code = ?"),
            {tag.toLongLong()});
        if (tax) {
            txtSalePurTaxCode->setText(PlainText(tax->value(QStringLiteral("Code"))));
            txtSalePurTaxName->setText(PlainText(tax->value(QStringLiteral("Name"))));
        }
        HelpListKey.clear();
        // FocusIfUsable reports whether it succeeded, so a disabled linked-party button sends the
        // focus to the supplier type.
        if (!RecordEntryForm::FocusIfUsable(cmdMultiCompany))
            RecordEntryForm::FocusIfUsable(cmdInvSupplierType);
    }
}

// A party of the companion program's database: its code and name; for a new account also its
// address and contact details.
void frmAccountMaster::TakeLinkedParty(const QString& code, const QString& name)
{
    txtMultiCompanyCode->setText(code);
    txtMultiCompanyName->setText(name);
    // Only a new account, with no code yet, takes over the address. For a stored account the party
    // link changes but the address already kept is left alone. A closed or absent linked database
    // just means no details are filled.
    if (txtCode->text().isEmpty() && LinkedPartyConnection && LinkedPartyConnection->IsOpen()) {
        const auto party =
            FirstRow(*LinkedPartyConnection,
                     QStringLiteral("select * from qry_PartyMasterDetailed where PartyCode = ?"),
                     {code.toLongLong()});
        if (party) {
            // The column names are those of the linked database: its City goes into the third
            // address line. All six boxes are overwritten, including what was typed before the
            // pick.
            const std::pair<QLineEdit*, const char*> fills[] = {
                {txtAdd1, "Add1"}, {txtAdd2, "Add2"},   {txtAdd3, "City"},
                {txtPin, "Pin"},   {txtPhone, "PhOff"}, {txtContactPerson, "ContPer"}};
            for (const auto& [box, column] : fills)
                box->setText(PlainText(party->value(QString::fromLatin1(column))));
        }
    }
    RecordEntryForm::FocusIfUsable(txtAdd1);
}

void frmAccountMaster::JumpToNextField()
{
    // Runs when the tax list is left without a choice. The focus goes straight to the supplier
    // type, whereas a pick stops at the linked-party button first if that is usable.
    if (HelpListKey == QStringLiteral("AccountMasterSalePurTax"))
        RecordEntryForm::FocusIfUsable(cmdInvSupplierType);
}

// ---- Fields -----------------------------------------------------------------------------------

void frmAccountMaster::ShowTaxAndSupplierNames()
{
    // Reads the codes out of the boxes, so both code boxes must be set before this is called, as
    // ClearFields and LoadFields do.
    txtSalePurTaxName->setText(
        NameOf(QStringLiteral("tbl_SalePurchaseTaxMaster"), NumberOf(txtSalePurTaxCode)));
    txtInvSupplierTypeName->setText(
        NameOf(QStringLiteral("tbl_InvoiceSupplierTypeMaster"), NumberOf(txtInvSupplierTypeCode)));
}

void frmAccountMaster::ClearFields()
{
    // The tax form, supplier type, linked party and dates are missing from this list because they
    // get starting values of their own below.
    for (QLineEdit* box : {txtName, txtGrpCode, txtGrpName, txtAdd1, txtAdd2, txtAdd3, txtPin,
                           txtPhone, txtContactPerson, txtLSTNo, txtCSTNo, txtExciseNo, txtRemarks})
        box->clear();

    // A new account proposes the tax form and supplier type of the latest account.
    const auto last = FirstRow(*CompanyConnection,
                               QStringLiteral("select SalePurchaseTaxCode, InvSupplierTypeCode "
                                              "from tbl_AccountMaster order by Code desc limit 1"));
    // "Latest" means the highest code, not the last one edited. With no account in the table there
    // is nothing to propose, and all four boxes are emptied.
    if (!last) {
        for (QLineEdit* box :
             {txtSalePurTaxCode, txtSalePurTaxName, txtInvSupplierTypeCode, txtInvSupplierTypeName})
            box->clear();
    } else {
        txtSalePurTaxCode->setText(PlainText(last->value(QStringLiteral("SalePurchaseTaxCode"))));
        txtInvSupplierTypeCode->setText(
            PlainText(last->value(QStringLiteral("InvSupplierTypeCode"))));
        ShowTaxAndSupplierNames();
        // A proposed code whose name is not found is dropped. For the tax form, ValidateFields
        // tests only that the code box is filled, so a code left here without a name would pass
        // that test.
        if (txtSalePurTaxName->text().isEmpty())
            txtSalePurTaxCode->clear();
        if (txtInvSupplierTypeName->text().isEmpty())
            txtInvSupplierTypeCode->clear();
    }

    // -1 stands for no linked party, and LoadFields shows it as NONE too. Because the box is then
    // not empty, an account without a party passes the check in ValidateFields.
    txtMultiCompanyCode->setText(QStringLiteral("-1"));
    txtMultiCompanyName->setText(QStringLiteral("NONE"));
    // An invalid QVariant empties the picker, so a new account does not inherit the dates of the
    // record shown before.
    for (DTPicker* picker : {dtLSTDate, dtCSTDate, dtExciseDate})
        picker->SetValue(QVariant());
}

void frmAccountMaster::LoadFields(const QVariantMap& row)
{
    auto text = [&row](const char* column) {
        return PlainText(row.value(QString::fromLatin1(column)));
    };
    txtName->setText(text("Name"));
    txtGrpCode->setText(text("GrpCode"));
    // Only the group's code is in the account row, so its name is looked up each time and follows
    // a renamed group.
    txtGrpName->setText(PlainText(FirstValue(
        *CompanyConnection, QStringLiteral("select Name from tbl_GroupMaster where Code = ?"),
        {text("GrpCode")})));
    txtSalePurTaxCode->setText(text("SalePurchaseTaxCode"));
    txtInvSupplierTypeCode->setText(text("InvSupplierTypeCode"));
    // Must follow the two lines above, as it takes the codes from those boxes.
    ShowTaxAndSupplierNames();
    txtAdd1->setText(text("Add1"));
    txtAdd2->setText(text("Add2"));
    txtAdd3->setText(text("Add3"));
    txtPin->setText(text("Pin"));
    txtPhone->setText(text("Phone"));
    txtContactPerson->setText(text("ContactPerson"));

    // A null column becomes 0, which is shown as "0" without a name; only -1 is shown as NONE.
    // MarkLinkedParty likewise takes 0 as no party to mark.
    const qlonglong party = row.value(QStringLiteral("QofPartyCode")).toLongLong();
    txtMultiCompanyCode->setText(QString::number(party));
    // Cleared before the lookup so that the previous account's party name does not remain when the
    // linked database is closed or the query throws.
    txtMultiCompanyName->clear();
    if (party == -1) {
        txtMultiCompanyName->setText(QStringLiteral("NONE"));
    } else if (!LinkedPartyDbPath.isEmpty() && LinkedPartyConnection &&
               LinkedPartyConnection->IsOpen()) {
        try {
            txtMultiCompanyName->setText(PlainText(FirstValue(
                *LinkedPartyConnection,
                QStringLiteral("select Name from tbl_PartyMaster where Code = ?"), {party})));
        } catch (const DbError&) {
            // The companion program's database is not ours: a party it cannot give shows no name.
        }
    }

    txtLSTNo->setText(text("LSTNo"));
    txtCSTNo->setText(text("CSTNo"));
    txtExciseNo->setText(text("ExciseNo"));
    dtLSTDate->SetValue(row.value(QStringLiteral("LSTDate")));
    dtCSTDate->SetValue(row.value(QStringLiteral("CSTDate")));
    dtExciseDate->SetValue(row.value(QStringLiteral("ExciseDate")));
    txtRemarks->setText(text("Remarks"));
}

void frmAccountMaster::ValidateFields(const QVariant& key, QString& message)
{
    // Each problem adds its own line to the message, and the checks go on, so the user sees
    // everything that is wanting at once.
    auto fail = [&message](const char* text) {
        message += QString::fromLatin1(text) + MsgLineBreak;
    };
    if (Trimmed(txtName).isEmpty())
        fail("Name Not Entered...");
    if (Trimmed(txtGrpCode).isEmpty())
        fail("Group Not Entered...");
    if (Trimmed(txtSalePurTaxCode).isEmpty())
        fail("Sale / Purchase Tax Type Not Entered...");
    // Tests the name and not the code, so a supplier type code whose name could not be found is
    // refused as well.
    if (Trimmed(txtInvSupplierTypeName).isEmpty())
        fail("Supplier Type Not Entered...");
    if (Trimmed(txtMultiCompanyCode).isEmpty())
        fail("Multi-Company Name Not Entered...");

    // Names are stored trimmed and compared without regard to case; the fixed accounts count too.
    const QString sameName =
        QStringLiteral("select Name from tbl_AccountMaster where upper(trim(Name)) = upper(?)");
    // An existing account leaves itself out by its code. Saving account 105 as "CASH" is refused
    // if account 101 is called "cash", but row 105 itself does not count. A null key means a new
    // account, which is compared with every row.
    const bool taken = key.isNull()
                           ? AnyRow(*CompanyConnection, sameName, {Trimmed(txtName)})
                           : AnyRow(*CompanyConnection, sameName + QStringLiteral(" and Code <> ?"),
                                    {Trimmed(txtName), key});
    if (taken)
        fail("This Account Name Already Exists...");
}

ColumnValues frmAccountMaster::SaveColumns()
{
    // Used both for saving here and for the copies to other companies, so a column added here
    // reaches both. The code is left out since it is the key. Tax form, supplier type and party go
    // through NumberOf, so text that is no number would be stored as 0.
    return {
        {QStringLiteral("Name"), Trimmed(txtName)},
        {QStringLiteral("GrpCode"), Trimmed(txtGrpCode)},
        {QStringLiteral("SalePurchaseTaxCode"), NumberOf(txtSalePurTaxCode)},
        {QStringLiteral("InvSupplierTypeCode"), NumberOf(txtInvSupplierTypeCode)},
        {QStringLiteral("QofPartyCode"), NumberOf(txtMultiCompanyCode)},
        {QStringLiteral("Add1"), Trimmed(txtAdd1)},
        {QStringLiteral("Add2"), Trimmed(txtAdd2)},
        {QStringLiteral("Add3"), Trimmed(txtAdd3)},
        {QStringLiteral("Pin"), Trimmed(txtPin)},
        {QStringLiteral("Phone"), Trimmed(txtPhone)},
        {QStringLiteral("ContactPerson"), Trimmed(txtContactPerson)},
        {QStringLiteral("LSTNo"), Trimmed(txtLSTNo)},
        {QStringLiteral("LSTDate"), dtLSTDate->Value()},
        {QStringLiteral("CSTNo"), Trimmed(txtCSTNo)},
        {QStringLiteral("CSTDate"), dtCSTDate->Value()},
        {QStringLiteral("ExciseNo"), Trimmed(txtExciseNo)},
        {QStringLiteral("ExciseDate"), dtExciseDate->Value()},
        {QStringLiteral("Remarks"), Trimmed(txtRemarks)},
    };
}

// The account's placeholder ledger row, so that a balance grouped by account finds it.
void frmAccountMaster::WriteWithRecord(Connection& connection, const QVariant& key)
{
    // The type 'ZZZ' sets this row apart from other ledger rows, and its amounts of 0 leave sums
    // unchanged. DeleteWithRecord looks for the same type, and the copy to other companies repeats
    // the same insert, so all three must agree.
    connection.Execute(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) "
                                      "values ('ZZZ', ?, 0, 0)"),
                       {key});
}

void frmAccountMaster::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    // The type condition limits the deletion to the placeholder; other ledger rows of the account
    // stay.
    connection.Execute(QStringLiteral("delete from tbl_TrnMan where AccCode = ? and Type = 'ZZZ'"),
                       {key});
}

void frmAccountMaster::DeleteFromTrnMan()
{
    // The same deletion for the account now on the form, run directly on the company connection
    // with the code read from its box.
    DeleteWithRecord(*CompanyConnection, NumberOf(txtCode));
}

bool frmAccountMaster::VerifyTable(const QVariant& key, QString&)
{
    // Gives false as soon as the account is found in use in one of the places AccountUses names.
    // The message is left untouched here.
    return !MasterInUse(*CompanyConnection, AccountUses(), key);
}

// A linked party is marked in the companion program's database as used by this system.
void frmAccountMaster::MarkLinkedParty()
{
    const qlonglong party = NumberOf(txtMultiCompanyCode);
    // Without a path, a party or an open connection there is nothing to mark, and the save goes on
    // without complaint. The path is tested as well as the connection, as LoadFields does.
    if (LinkedPartyDbPath.isEmpty() || party == 0 || !LinkedPartyConnection ||
        !LinkedPartyConnection->IsOpen())
        return;
    LinkedPartyConnection->Execute(
        QStringLiteral("update tbl_PartyMaster set ComingFromVek = 'YES' where Code = ?"), {party});
}

void frmAccountMaster::AfterSave()
{
    // The marking and the copying both read the form's boxes, so they must be done before the form
    // may be unloaded below.
    MarkLinkedParty();
    CopyAccountNameToAllCompany();
    // Still "AccountMasterGroup": the group list was left for a new group through its New
    // button; the account is stored, so this form's work is done.
    if (HelpListKey == QStringLiteral("AccountMasterGroup"))
        Unload();
}

// The account just saved goes to the other companies of the year under each one's next code,
// with its placeholder ledger row there; its group, tax form and supplier type are taken over by
// name.
void frmAccountMaster::CopyAccountNameToAllCompany()
{
    MasterCopy copy;
    copy.Table = QStringLiteral("tbl_AccountMaster");
    copy.Caption = QStringLiteral("Account");
    copy.Name = Trimmed(txtName);
    copy.Key = KeyRule::NextFrom101;
    // These values still hold this company's own codes. The three columns listed in Mapped are the
    // ones that cannot be copied as they stand: a group with code 5 here may have code 9 in
    // another company. The column names there must match those from SaveColumns.
    copy.Columns = SaveColumns();
    copy.Mapped = {
        {QStringLiteral("GrpCode"), QStringLiteral("tbl_GroupMaster"), QStringLiteral("Group"),
         Trimmed(txtGrpCode)},
        {QStringLiteral("SalePurchaseTaxCode"), QStringLiteral("tbl_SalePurchaseTaxMaster"),
         QStringLiteral("Tax Form"), NumberOf(txtSalePurTaxCode)},
        {QStringLiteral("InvSupplierTypeCode"), QStringLiteral("tbl_InvoiceSupplierTypeMaster"),
         QStringLiteral("Supplier Type"), NumberOf(txtInvSupplierTypeCode)},
    };
    // Captures nothing from the form: the connection and the key come in as arguments, so the
    // placeholder row is written for the copied account under its own new code.
    copy.WriteWith = [](Connection& connection, const QVariant& key) {
        connection.Execute(QStringLiteral("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) "
                                          "values ('ZZZ', ?, 0, 0)"),
                           {key});
    };
    CopyToOtherCompaniesAndReport(copy, AccountMasterTitle);
}

void frmAccountMaster::AfterUpdate()
{
    // Marks the party again, as an update may have linked another one. Changes to a stored account
    // are not copied to the other companies; only AfterSave does that.
    MarkLinkedParty();
}

QWidget* frmAccountMaster::FirstField()
{
    // The name is the first box the user can type in, since the code box is disabled.
    return txtName;
}

// A file-level static that registers the form under its name, so other code can reach it by that
// name without including its header.
static const FormRegistration registration{"frmAccountMaster", HooksOf<frmAccountMaster>()};
