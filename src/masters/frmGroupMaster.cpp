#include "masters/frmGroupMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/CopyToOtherCompanies.h"
#include "masters/MasterLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/LookupCallback.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString GroupMasterTitle = QStringLiteral("Group Master");

// The category codes of the three options, in option order.
const std::array<QString, 3> CategoryCodes = {QStringLiteral("1001"), QStringLiteral("1002"),
                                              QStringLiteral("1003")};

RecordEntryOptions GroupOptions()
{
    RecordEntryOptions options;
    options.Title = GroupMasterTitle;
    options.Table = QStringLiteral("tbl_GroupMaster");
    options.TextKey = true;
    options.Key = KeyRule::Typed;
    options.ReportKey = QStringLiteral("GroupMaster");
    options.ListKey = QStringLiteral("GroupMaster");
    return options;
}

} // namespace

// The group list hands a pick back here.
static const LookupHandBackTable groupHandBacks{
    {"GroupMaster", TagThen(&frmGroupMaster::FindRecord)},
};

frmGroupMaster::frmGroupMaster()
{
    SetCaption(GroupMasterTitle);
    MasterLayout layout(this);
    txtCode = layout.AddLineEdit(QStringLiteral("txtCode"), QStringLiteral("Enter Group Code :"));
    txtName = layout.AddLineEdit(QStringLiteral("txtName"), QStringLiteral("Enter Group Name :"));
    LimitNameLength(txtName, GroupMasterTitle);

    auto* frame = new QGroupBox(QStringLiteral("Group Category"), this);
    frame->setObjectName(QStringLiteral("fraGroupCategory"));
    auto* options = new QVBoxLayout(frame);
    const char* captions[] = {"&Trading Account (G. P.)", "&Profit && Loss Account  (N. P.)",
                              "&Balance Sheet"};
    for (int i = 0; i < 3; ++i) {
        optCategory[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        optCategory[i]->setObjectName(QStringLiteral("optCategory(%1)").arg(i));
        options->addWidget(optCategory[i]);
    }
    layout.AddRow({}, frame);

    RecordEntryForm& record = MakeRecord(GroupOptions(), txtCode);
    layout.AddButtons(&record);
    // A shown group's code cannot be edited: every record button closes the code box, and only
    // New (or a save refused for a missing code) opens it again.
    record.HighlightOnFocus({txtCode, txtName, optCategory[0], optCategory[1], optCategory[2]});
    record.BeforeCommand = [this](int) { txtCode->setEnabled(false); };

    On(txtCode)
        .KeyPress([this](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(txtName);
            }
        })
        .LostFocus([this] { CheckCodeNotUsed(); });
    On(txtName)
        .KeyPress([this](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(optCategory[0]);
                return;
            }
            KeyAscii = UpperAscii(KeyAscii);
        })
        .LostFocus([this] { CheckNameNotUsed(); });
    OnArray(QStringLiteral("optCategory")).KeyPress([this](int, int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmGroupMaster::Form_Load()
{
    const bool hasRows = Record().Form_Load();
    if (hasRows) {
        txtCode->setEnabled(false);
    } else {
        txtCode->setEnabled(true);
        optCategory[0]->setChecked(true);
    }
}

void frmGroupMaster::OnlineEdit(const QString& code)
{
    try {
        Record().FindRecord(code);
        setFocus(Qt::OtherFocusReason);
    } catch (const DbError& error) {
        MsgBox(error.Text());
    }
}

QString frmGroupMaster::SelectedCategory() const
{
    for (int i = 0; i < 3; ++i)
        if (optCategory[i]->isChecked())
            return CategoryCodes[i];
    return CategoryCodes[2];
}

// While a new group is typed: a code already in use sends the user back to the code box.
void frmGroupMaster::CheckCodeNotUsed()
{
    if (!cmd(RecordEntryForm::cmdSave)->isEnabled() || !Record().HasRows())
        return;
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty())
        return;
    if (AnyRow(*CompanyConnection,
               QStringLiteral("select Code from tbl_GroupMaster where Code = ?"), {code})) {
        MsgBox(QStringLiteral("Code Already Exists..."));
        txtCode->setFocus(Qt::OtherFocusReason);
    }
}

// While a new group is typed: a name already in use (compared trimmed and without regard to case,
// as names are stored) sends the user back to the name box.
void frmGroupMaster::CheckNameNotUsed()
{
    if (!cmd(RecordEntryForm::cmdSave)->isEnabled())
        return;
    Record().AllowLan();
    if (!Record().HasRows())
        return;
    const QString name = txtName->text().trimmed();
    if (name.isEmpty())
        return;
    if (AnyRow(
            *CompanyConnection,
            QStringLiteral("select Code from tbl_GroupMaster where upper(trim(Name)) = upper(?)"),
            {name})) {
        MsgBox(QStringLiteral("Group Name Already Exists..."), vbCritical, GroupMasterTitle);
        txtName->setFocus(Qt::OtherFocusReason);
    }
}

void frmGroupMaster::ClearFields()
{
    txtCode->setEnabled(true);
    txtName->clear();
}

void frmGroupMaster::LoadFields(const QVariantMap& row)
{
    txtName->setText(PlainText(row.value(QStringLiteral("Name"))));
    const QString category = PlainText(row.value(QStringLiteral("Category")));
    const int option = category == CategoryCodes[0] ? 0 : category == CategoryCodes[1] ? 1 : 2;
    optCategory[option]->setChecked(true);
}

void frmGroupMaster::ValidateFields(const QVariant&, QString& message)
{
    if (txtCode->text().trimmed().isEmpty()) {
        message += QStringLiteral("Code Not Entered...") + MsgLineBreak;
        txtCode->setEnabled(true);
    }
    if (txtName->text().trimmed().isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
}

ColumnValues frmGroupMaster::SaveColumns()
{
    return {{QStringLiteral("Name"), txtName->text().trimmed()},
            {QStringLiteral("Category"), SelectedCategory()}};
}

// A new group prints after every other: the highest sequence plus 1 (none for the first group).
void frmGroupMaster::WriteWithRecord(Connection& connection, const QVariant& key)
{
    connection.Execute(
        QStringLiteral("update tbl_GroupMaster set Sequence = (select coalesce(max(Sequence), 0) "
                       "+ 1 from tbl_GroupMaster where Code <> ?) where Code = ? and exists "
                       "(select 1 from tbl_GroupMaster where Code <> ?)"),
        {key, key, key});
}

bool frmGroupMaster::VerifyTable(const QVariant& key, QString&)
{
    return !AnyRow(*CompanyConnection,
                   QStringLiteral("select Code from tbl_AccountMaster where GrpCode = ?"), {key});
}

void frmGroupMaster::AfterSave()
{
    CopyGroupNameToAllCompany();
    // Opened from the account form's group list through the list's New button: the new group is
    // picked from that list like any other, so this form's work is done.
    if (HelpListKey == QStringLiteral("AccountMasterGroup"))
        Unload();
}

// The group just saved goes to the other companies of the year under the code typed here, printing
// after their own groups.
void frmGroupMaster::CopyGroupNameToAllCompany()
{
    MasterCopy copy;
    copy.Table = QStringLiteral("tbl_GroupMaster");
    copy.Caption = QStringLiteral("Group");
    copy.Name = txtName->text().trimmed();
    copy.Key = KeyRule::Typed;
    copy.TypedKey = txtCode->text().trimmed();
    copy.Columns = SaveColumns();
    copy.WriteWith = [this](Connection& connection, const QVariant& key) {
        WriteWithRecord(connection, key);
    };
    CopyToOtherCompaniesAndReport(copy, GroupMasterTitle);
}

QWidget* frmGroupMaster::FirstField()
{
    return txtCode;
}

static const FormRegistration registration{"frmGroupMaster", HooksOf<frmGroupMaster>()};
