/*
 * Keeps the list of shared parties, one record each with a name and contact details, in the
 * company-list database. The constructor lays out the boxes and hands the table's options to a
 * generic record form, whose hooks are the methods below. Clearing, loading and saving all walk
 * the one table of box and column pairs that Details returns, with the name handled separately
 * because it is mandatory and must be unique. The records live on one connection, while the check
 * for use by accounts reads the open company's connection.
 */
#include "masters/frmMultiCompAccMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "platform/db/Connection.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString MultiCompAccTitle = QStringLiteral("Multi-Company Account Master");
const QString MultiCompAccTable = QStringLiteral("tbl_MultiCompAccMst");

RecordEntryOptions PartyOptions()
{
    RecordEntryOptions options;
    options.Title = MultiCompAccTitle;
    options.Table = MultiCompAccTable;
    // Leaves records with a zero or negative code out of this form.
    options.Where = QStringLiteral("Code > 0");
    // The connection pointer is read each time the function is called, not when the options are
    // built.
    options.Database = []() -> Connection& { return *CompanyListConnection; };
    options.Question = QStringLiteral("Are you sure..?");
    options.Key = KeyRule::NextFrom101;
    return options;
}

// The open company's accounts that name a shared party. Company files that do not keep the link
// have no such column, and the guard then finds nothing there.
const std::vector<MasterUse>& MultiCompanyPartyUses()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const std::vector<MasterUse> uses = {
        {"tbl_AccountMaster", "MultiCompCode"},
    };
    return uses;
}

} // namespace

frmMultiCompAccMaster::frmMultiCompAccMaster()
{
    SetCaption(MultiCompAccTitle);
    MasterLayout layout(this);
    const auto box = [&layout](const char* name, const char* label) {
        return layout.AddLineEdit(QString::fromLatin1(name), QString::fromLatin1(label));
    };
    txtCode = box("txtCode", "Code :");
    // The key is shown but cannot be typed over.
    txtCode->setEnabled(false);
    txtName = box("txtName", "Name :");
    LimitNameLength(txtName, MultiCompAccTitle);
    txtContactPerson = box("txtContactPerson", "Contact Person :");
    txtAdd1 = box("txtAdd1", "Add1 :");
    txtAdd2 = box("txtAdd2", "Add2 :");
    txtAdd3 = box("txtAdd3", "Add3 :");
    txtCity = box("txtCity", "City :");
    txtPin = box("txtPin", "Pin Code :");
    txtPhone = box("txtPhone", "Phone :");
    txtFax = box("txtFax", "Fax :");
    txtPager = box("txtPager", "Pager :");
    txtMobile = box("txtMobile", "Mobile :");
    txtEmail = box("txtEmail", "Email :");
    txtWebSite = box("txtWebSite", "WebSite :");

    // The order matters: the record form takes the code box, which must exist by now, and the
    // buttons need the record form.
    RecordEntryForm& record = MakeRecord(PartyOptions(), txtCode);
    layout.AddButtons(&record);
}

// A new detail needs its box, a pair here and a larger array size. Too many pairs do not compile,
// but too few leave a null box at the end, which the loops would then dereference.
std::array<std::pair<QLineEdit*, const char*>, 12> frmMultiCompAccMaster::Details() const
{
    return {{{txtContactPerson, "ContactPerson"},
             {txtAdd1, "Add1"},
             {txtAdd2, "Add2"},
             {txtAdd3, "Add3"},
             {txtCity, "City"},
             {txtPin, "Pin"},
             {txtPhone, "Phone"},
             {txtFax, "Fax"},
             {txtPager, "Pager"},
             {txtMobile, "Mobile"},
             {txtEmail, "Email"},
             {txtWebSite, "WebSite"}}};
}

void frmMultiCompAccMaster::ClearFields()
{
    txtName->clear();
    for (const auto& [box, column] : Details())
        box->clear();
}

void frmMultiCompAccMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    for (const auto& [box, column] : Details())
        box->setText(PlainText(row.value(QString::fromLatin1(column))));
}

void frmMultiCompAccMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    // A name of spaces only trims to nothing and counts as missing. The lookup runs only for a
    // real name, so at most one of the two messages is added.
    if (name.isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    else if (NameTaken(*CompanyListConnection, QStringLiteral("tbl_MultiCompAccMst"), name, key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
}

ColumnValues frmMultiCompAccMaster::SaveColumns()
{
    // Trimmed just as in ValidateFields, so the name stored is the name that was checked: "Main
    // Office " is saved as "Main Office".
    ColumnValues columns{{QStringLiteral("Name"), txtName->text().trimmed()}};
    for (const auto& [box, column] : Details())
        columns.append({QString::fromLatin1(column), box->text().trimmed()});
    return columns;
}

bool frmMultiCompAccMaster::VerifyTable(const QVariant& key, QString&)
{
    // False means that an account still names this party. The reasons argument is left untouched,
    // so the result alone carries the answer.
    return !MasterInUse(*CompanyConnection, MultiCompanyPartyUses(), key);
}

// New and Save leave the focus where it is: the form moves it nowhere.
QWidget* frmMultiCompAccMaster::FirstField()
{
    return nullptr;
}

QWidget* frmMultiCompAccMaster::FocusAfterSave()
{
    // Hands back whichever widget has the focus now; this is null when no widget of the
    // application has it.
    return QApplication::focusWidget();
}

// A static object, so its constructor runs at program start-up and enters the form under this name
// without any call from elsewhere.
static const FormRegistration registration{"frmMultiCompAccMaster",
                                           HooksOf<frmMultiCompAccMaster>()};
