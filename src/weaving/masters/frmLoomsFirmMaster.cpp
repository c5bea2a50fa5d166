/*
 * Keeps the firm master: the constructor builds the form, and the record entry object from
 * MakeRecord runs it. Box and Picker tie each field to its table column in columns_ as they create
 * it, so SaveColumns needs no field list of its own. Columns that are not shown still get a
 * widget, so their values have a place on the form. ValidateFields checks the name, and
 * VerifyTable asks whether the firm is in use elsewhere.
 */
#include "weaving/masters/frmLoomsFirmMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

const QString Title = QStringLiteral("Firm Master");

RecordEntryOptions FirmOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_LoomsFirmMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.ReportKey = QStringLiteral("LoomsFirmMaster");
    options.ListKey = QStringLiteral("LoomsFirmMaster");
    return options;
}

} // namespace

// The key equals ListKey in FirmOptions; a firm picked from that list comes back through it to
// FindRecord.
static const LookupHandBackTable firmHandBacks{
    {"LoomsFirmMaster", TagThen(&frmLoomsFirmMaster::FindRecord)},
};

// Creates a text box of at most 100 characters, bound to its column but not yet placed. The caller
// has to put it in a layout or under a hidden parent, or it would lie loose on the form.
QLineEdit* frmLoomsFirmMaster::Box(const char* name, const char* column)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(100);
    columns_.Text(column, box);
    return box;
}

DTPicker* frmLoomsFirmMaster::Picker(const char* name, const char* column)
{
    auto* picker = new DTPicker(this);
    picker->setObjectName(QString::fromLatin1(name));
    // The check box gives the date an off state, for a firm that has no such date.
    picker->SetCheckBox(true);
    columns_.Date(column, picker);
    return picker;
}

frmLoomsFirmMaster::frmLoomsFirmMaster()
{
    SetCaption(Title);
    MasterLayout layout(this);
    layout.AddTitle(Title);
    // Made without Box, so the code is not bound in columns_ and is not among the saved columns;
    // it goes to MakeRecord below as the record's key box.
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->hide();
    txtName = Box("txtName", "Name");
    LimitNameLength(txtName, Title);
    layout.AddRow(QStringLiteral("Name :"), txtName);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout.AddRow({}, SSTab1);

    // "&Address Details": what the user sees, with the memo and sales-tax frame out of sight.
    auto* address = new QWidget(SSTab1);
    auto* addressRows = new QFormLayout(address);
    txtAdd1 = Box("txtAdd1", "Add1");
    txtAdd2 = Box("txtAdd2", "Add2");
    txtAdd3 = Box("txtAdd3", "Add3");
    txtCity = Box("txtCity", "City");
    txtPhone = Box("txtPhone", "Phone");
    addressRows->addRow(QStringLiteral("Address :"), txtAdd1);
    addressRows->addRow(QString(), txtAdd2);
    addressRows->addRow(QString(), txtAdd3);
    addressRows->addRow(QStringLiteral("City :"), txtCity);
    addressRows->addRow(QStringLiteral("Phone :"), txtPhone);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("txtMemo"));
    columns_.Memo("Memo", memo);
    memo->hide();
    auto* saleTax = new QGroupBox(QStringLiteral("Sale - Tax"), this);
    saleTax->setObjectName(QStringLiteral("fraSaleTax"));
    // Box and Picker create their widgets on the form itself. Moving them into the frame lets the
    // single hide() below cover all four, while their column bindings stay as they are.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Box("txtLSTNo", "LSTNo"), Picker("dtLSTDate", "LSTDate"),
                                         Box("txtCSTNo", "CSTNo"), Picker("dtCSTDate", "CSTDate")})
        w->setParent(saleTax);
    saleTax->hide();
    SSTab1->addTab(address, QStringLiteral("&Address Details"));

    // The excise particulars: kept, never shown.
    auto* excise = new QWidget(SSTab1);
    const std::pair<const char*, const char*> exciseBoxes[] = {
        {"txtSubCompanyName", "SubCompanyName"},
        {"txtEccNo", "EccNo"},
        {"txtDivision", "Division"},
        {"txtRange", "Range"},
        {"txtCollectorate", "Collectorate"},
        {"txtPLANo", "PLANo"},
        {"txtNotificationNo1", "NotificationNo1"},
        {"txtNotificationNo2", "NotificationNo2"},
        {"txtAmedNotiNo", "AmedNotiNo"},
        {"txtExcComodityName", "ExcComodityName"},
        {"txtTarrifHeadingNo", "TarrifHeadingNo"},
        {"txtSubHeadingNo", "SubHeadingNo"},
        {"txtDeemedCrExcNo", "DeemedCrExcNo"},
        {"txtDutyPayableUnderRule", "DutyPayableUnderRule"},
    };
    // These boxes have no member pointer; they are reached through columns_ or by object name.
    for (const auto& [name, column] : exciseBoxes)
        Box(name, column)->setParent(excise);
    const std::pair<const char*, const char*> excisePickers[] = {
        {"dtEcc", "EccDt"},
        {"dtPLA", "PLADt"},
        {"dtNotificationNo1", "NotificationNo1Dt"},
        {"dtNotificationNo2", "NotificationNo2Dt"},
        {"dtAmedNoti", "AmedNotiNoDt"},
        {"dtDeemedCrExc", "DeemedCrExcNoDt"},
    };
    for (const auto& [name, column] : excisePickers)
        Picker(name, column)->setParent(excise);
    // Qt shows a page's children along with the page unless they were hidden one by one. Without
    // this loop the boxes, which no layout places, would pile up in the corner when the tab is
    // opened. findChildren also goes down into the pickers' own parts.
    for (QWidget* w : excise->findChildren<QWidget*>())
        w->hide();
    SSTab1->addTab(excise, QStringLiteral("--------------------"));

    // Comes after the fields are built, and before the buttons and focus colouring, which both
    // need the record object.
    RecordEntryForm& record = MakeRecord(FirmOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtName, txtAdd1, txtAdd2, txtAdd3, txtCity, txtPhone});

    // Enter moves down the shown boxes; each of them upper-cases what is typed.
    const std::pair<QLineEdit*, QLineEdit*> chain[] = {{txtName, txtAdd1},  {txtAdd1, txtAdd2},
                                                       {txtAdd2, txtAdd3},  {txtAdd3, txtCity},
                                                       {txtCity, txtPhone}, {txtPhone, nullptr}};
    // Each handler keeps its own copy of the next box, as the chain array is gone once the
    // constructor ends. Enter in txtCity moves to txtPhone; txtPhone has a null next box, so Enter
    // there goes to the save or update button.
    for (const auto& [from, to] : chain)
        On(from).KeyPress([this, to](int& KeyAscii) {
            if (KeyAscii == 13) {
                // Zero swallows the Enter, so the box does not handle it as well.
                KeyAscii = 0;
                if (to)
                    RecordEntryForm::FocusIfUsable(to);
                else
                    Record().FocusSaveElseUpdate();
                return;
            }
            KeyAscii = UpperAscii(KeyAscii);
        });
}

// A blank name, or one of spaces only, gives just the first message, and the table is not
// searched. The key goes along to NameTaken so that a firm being updated can be told apart from
// another firm of the same name.
void frmLoomsFirmMaster::ValidateFields(const QVariant& key, QString& message)
{
    if (txtName->text().trimmed().isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    else if (NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsFirmMaster"), txtName->text(),
                       key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
}

ColumnValues frmLoomsFirmMaster::SaveColumns()
{
    return columns_.Save();
}

bool frmLoomsFirmMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // The answer is turned round: true here means no use was found. The uses that stand in the way
    // are written to reasons.
    return !MasterInUse(*CompanyConnection, FirmUses(), key, &reasons);
}

QWidget* frmLoomsFirmMaster::FirstField()
{
    return txtName;
}

static const FormRegistration registration{"frmLoomsFirmMaster", HooksOf<frmLoomsFirmMaster>()};
