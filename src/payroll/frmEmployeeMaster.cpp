/*
 * Edits the employee records through a RecordEntryForm, which calls the overridden methods here to
 * clear, load, check and save the boxes. Plain text columns are bound once in texts_ and follow
 * along by themselves. The employee type, the amounts and the dates are handled by hand, so a
 * change to one of them has to be made in ClearFields, LoadFields and SaveColumns together. The
 * boxes must be built before the keys are wired, because the wiring takes the box pointers as they
 * are at that moment.
 */
#include "payroll/frmEmployeeMaster.h"

#include "masters/MasterLayout.h"
#include "masters/MasterUses.h"
#include "masters/PickBoxes.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Title = QStringLiteral("Employee Master");

RecordEntryOptions EmployeeOptions()
{
    RecordEntryOptions options;
    options.Title = Title;
    options.Table = QStringLiteral("tbl_LoomsEmployeeMaster");
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    options.ReportKey = QStringLiteral("LoomsEmployeeMaster");
    // The first row of employeeHandBacks answers to this key, so the two have to be changed
    // together.
    options.ListKey = QStringLiteral("LoomsEmployeeMaster");
    return options;
}

} // namespace

// Routes what a pick list returns. The second key is the one given to AddPickBoxes, and the boxes
// are named by the object names set in BuildControls, as text the compiler cannot check, so a
// rename there has to be repeated here.
static const LookupHandBackTable employeeHandBacks{
    {"LoomsEmployeeMaster", TagThen(&frmEmployeeMaster::FindRecord)},
    {"EmployeeMasterEmpTypeName",
     FillBoxes<frmEmployeeMaster>({{1, "txtEmployeeTypeCode"}, {0, "txtEmployeeTypeName"}},
                                  QStringLiteral("txtAdd1"))},
};

frmEmployeeMaster::frmEmployeeMaster()
{
    SetCaption(Title);
    BuildControls();
    WireKeys();
}

void frmEmployeeMaster::BuildControls()
{
    MasterLayout layout(this);
    auto text = [&](const char* name, const char* column, const QString& label) {
        QLineEdit* box = layout.AddLineEdit(QString::fromLatin1(name), label);
        // A box without a column stays out of texts_, which then neither clears, loads nor saves
        // it. The code, the day rate and the opening upar are made that way.
        if (column)
            texts_.Text(column, box);
        return box;
    };
    txtCode = text("txtCode", nullptr, QStringLiteral("Code :"));
    txtCode->setReadOnly(true);
    txtName = text("txtName", "Name", QStringLiteral("Name :"));
    LimitNameLength(txtName, Title);

    PickBoxes type =
        AddPickBoxes(*this, layout, QStringLiteral("Employee Type :"), "txtEmployeeTypeCode",
                     "txtEmployeeTypeName", "cmdGetEmployeeTypeName",
                     QStringLiteral("EmployeeMasterEmpTypeName"));
    txtEmployeeTypeCode = type.Code;
    txtEmployeeTypeName = type.Name;
    cmdGetEmployeeTypeName = type.Button;

    txtAdd1 = text("txtAdd1", "Add1", QStringLiteral("Address :"));
    txtAdd2 = text("txtAdd2", "Add2", QString());
    txtAdd3 = text("txtAdd3", "Add3", QString());
    txtCity = text("txtCity", "City", QStringLiteral("City :"));
    txtPhone = text("txtPhone", "Phone", QStringLiteral("Phone :"));
    txtSalaryPerDay = text("txtSalaryPerDay", nullptr, QStringLiteral("Salary / Day :"));
    txtOpUpar = text("txtOpUpar", nullptr, QStringLiteral("Op. Upar :"));

    auto* dates = new QGroupBox(QStringLiteral("Employee Joining / Leaving Date"), this);
    dates->setObjectName(QStringLiteral("fraDates"));
    auto* dateRow = new QHBoxLayout(dates);
    dtJoiningDt = new DTPicker(dates);
    dtJoiningDt->setObjectName(QStringLiteral("dtJoiningDt"));
    dtLeavingDt = new DTPicker(dates);
    dtLeavingDt->setObjectName(QStringLiteral("dtLeavingDt"));
    // The tick says whether there is a leaving date at all: unticked stands for an employee who is
    // still working.
    dtLeavingDt->SetCheckBox(true);
    dateRow->addWidget(new QLabel(QStringLiteral("Joining Date :"), dates));
    dateRow->addWidget(dtJoiningDt);
    dateRow->addWidget(new QLabel(QStringLiteral("Leaving Date :"), dates));
    dateRow->addWidget(dtLeavingDt);
    layout.AddRow({}, dates);
    txtMemo = text("txtMemo", "Memo", QStringLiteral("Remarks :"));

    // Needs txtCode to exist already, and the buttons below need the record made here.
    RecordEntryForm& record = MakeRecord(EmployeeOptions(), txtCode);
    layout.AddButtons(&record);
    record.HighlightOnFocus({txtCode, txtName, cmdGetEmployeeTypeName, txtAdd1, txtAdd2, txtAdd3,
                             txtCity, txtPhone, txtMemo, dtJoiningDt, dtLeavingDt});
}

void frmEmployeeMaster::WireKeys()
{
    // Enter moves on; the name, address, city, phone and remarks boxes upper-case what is typed.
    const std::pair<QLineEdit*, QWidget*> chain[] = {{txtName, cmdGetEmployeeTypeName},
                                                     {txtAdd1, txtAdd2},
                                                     {txtAdd2, txtAdd3},
                                                     {txtAdd3, txtCity},
                                                     {txtCity, txtPhone},
                                                     {txtPhone, txtSalaryPerDay},
                                                     {txtMemo, nullptr}};
    // Setting KeyAscii to 0 swallows the key. The target is captured by value because the loop
    // variables are gone when the key is pressed.
    for (const auto& [from, to] : chain)
        On(from).KeyPress([to](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                // The remarks box has no target: Enter is swallowed there and the focus stays.
                if (to)
                    RecordEntryForm::FocusIfUsable(to);
                return;
            }
            // A typed "a", 97, becomes "A", 65. Only keys pass through here, so text loaded from a
            // record keeps its case.
            KeyAscii = UpperAscii(KeyAscii);
        });

    // The amounts take only number keys, start empty when they hold 0 and leave as "#0.00".
    const std::pair<QLineEdit*, QWidget*> amounts[] = {{txtSalaryPerDay, txtOpUpar},
                                                       {txtOpUpar, dtJoiningDt}};
    for (const auto& [box, next] : amounts)
        On(box).KeyPress([next](int& KeyAscii) {
            // Enter is dealt with before the number test, so that it moves the focus on instead of
            // being judged as an amount key.
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(next);
            } else if (!NumericKeyOnly(KeyAscii)) {
                KeyAscii = 0;
            }
        });
    for (QLineEdit* box : {txtSalaryPerDay, txtOpUpar})
        AmountBox(*this, box, 2, AmountRule::ZeroClears);
    On(dtJoiningDt).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // Enter on the joining date goes straight to the save or update button, passing over
            // the leaving date and the remarks, which are optional.
            Record().FocusSaveElseUpdate();
        }
    });
}

void frmEmployeeMaster::ClearFields()
{
    texts_.Clear();
    txtEmployeeTypeCode->clear();
    txtEmployeeTypeName->clear();
    txtSalaryPerDay->clear();
    txtOpUpar->clear();
    dtJoiningDt->SetValue(QDate::currentDate());
    dtLeavingDt->setDate(QDate::currentDate()); // ticking it offers today
    // Comes after setDate, so that the picker ends up unticked with today's date kept underneath.
    dtLeavingDt->SetValue(QVariant());
}

// Fills the boxes from one stored row. The row carries the type's code only, so its name is looked
// up in the type master each time and shows a renamed type correctly.
void frmEmployeeMaster::LoadFields(const QVariantMap& row)
{
    texts_.Load(row);
    const QVariant type = row.value(QStringLiteral("EmployeeTypeCode"));
    txtEmployeeTypeCode->setText(PlainText(type));
    txtEmployeeTypeName->setText(PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("select Name from tbl_EmployeeTypeMaster where Code = ?"), {type})));
    txtSalaryPerDay->setText(PlainText(row.value(QStringLiteral("SalaryPerDay"))));
    txtOpUpar->setText(PlainText(row.value(QStringLiteral("OpUpar"))));
    dtJoiningDt->SetValue(row.value(QStringLiteral("JoiningDate")));
    const QVariant leaving = row.value(QStringLiteral("LeavingDate"));
    // Without this the picker would still hold the leaving date of the employee shown before and
    // offer it when ticked.
    if (leaving.isNull())
        dtLeavingDt->setDate(QDate::currentDate());
    dtLeavingDt->SetValue(leaving);
}

// Runs through all the tests and appends a line for each one that fails, so that the user sees
// everything at once. An empty message means the record may be saved; a null key means a new
// employee.
void frmEmployeeMaster::ValidateFields(const QVariant& key, QString& message)
{
    const QString name = txtName->text().trimmed();
    // The name was trimmed above, so a name of blanks alone counts as not entered.
    if (name.isEmpty())
        message += QStringLiteral("Name Not Entered...") + MsgLineBreak;
    if (txtEmployeeTypeName->text().trimmed().isEmpty())
        message += QStringLiteral("Employee Type Not Entered...") + MsgLineBreak;
    // An empty name is not looked up, as it has its own message already. The key is passed along
    // so that an employee's own row can be told from another's.
    if (!name.isEmpty() &&
        NameTaken(*CompanyConnection, QStringLiteral("tbl_LoomsEmployeeMaster"), name, key))
        message += QStringLiteral("This Name Already Exists...") + MsgLineBreak;
    // Leaving on the joining day itself is accepted. An unticked leaving date is not compared,
    // though the picker still holds a date underneath.
    if (dtLeavingDt->Checked() && dtLeavingDt->date() < dtJoiningDt->date())
        message +=
            QStringLiteral("(Leaving Date) cannot be Lesser than (Joining Date)...") + MsgLineBreak;
    // A new employee has no attendance yet.
    if (!key.isNull())
        CheckAttendance(key, message);
}

// The joining and leaving dates may not leave attendance of the employee outside them; attendance
// on either day itself is allowed.
void frmEmployeeMaster::CheckAttendance(const QVariant& key, QString& message)
{
    Connection& connection = *CompanyConnection;
    // Looks for attendance before the joining date, earliest first, so that the message names the
    // very first day. With attendance on the 3rd and 5th, joining on the 5th is refused and names
    // the 3rd; joining on the 3rd finds nothing and passes.
    const QVariant first = FirstValue(
        connection,
        QStringLiteral("select AttenDt from qry_AttendanceEntry where EmployeeCode = ? and "
                       "AttenDt < ? order by AttenDt"),
        {key, DbDate(dtJoiningDt->date())});
    if (!first.isNull())
        message += QStringLiteral("The First Entry For This Name In Attendance Entry Exists On ") +
                   FormatDate(first.toDate()) +
                   QStringLiteral(". Therefore Cannot Enter Joining Date After This Date...") +
                   MsgLineBreak;
    // With no leaving date there is no upper limit to check.
    if (!dtLeavingDt->Checked())
        return;
    // The mirror of the query above, latest first: with attendance on the 10th and 12th, leaving
    // on the 11th is refused and names the 12th, while leaving on the 12th passes.
    const QVariant last = FirstValue(
        connection,
        QStringLiteral("select AttenDt from qry_AttendanceEntry where EmployeeCode = ? and "
                       "AttenDt > ? order by AttenDt desc"),
        {key, DbDate(dtLeavingDt->date())});
    if (!last.isNull())
        message += QStringLiteral("The Last Entry For This Name In Attendance Entry Exists On ") +
                   FormatDate(last.toDate()) +
                   QStringLiteral(". Therefore Cannot Enter Leaving Date Before This Date...") +
                   MsgLineBreak;
}

// Adds the hand-kept columns to those of texts_, under the names LoadFields reads them by. The
// type's name is left out, since only its code belongs to the employee.
ColumnValues frmEmployeeMaster::SaveColumns()
{
    ColumnValues columns = texts_.Save();
    columns.append({QStringLiteral("EmployeeTypeCode"), txtEmployeeTypeCode->text().trimmed()});
    columns.append({QStringLiteral("SalaryPerDay"), ValueOfText(txtSalaryPerDay->text())});
    columns.append({QStringLiteral("OpUpar"), ValueOfText(txtOpUpar->text())});
    columns.append({QStringLiteral("JoiningDate"), dtJoiningDt->Value()});
    // Carries no date when the box is unticked, which LoadFields reads back as a null.
    columns.append({QStringLiteral("LeavingDate"), dtLeavingDt->Value()});
    return columns;
}

bool frmEmployeeMaster::VerifyTable(const QVariant& key, QString& reasons)
{
    // The answer is turned round: an employee found in use gives false, with the places of use
    // collected in reasons.
    return !MasterInUse(*CompanyConnection, EmployeeUses(), key, &reasons);
}

QWidget* frmEmployeeMaster::FirstField()
{
    // The code box is read-only, so typing starts at the name.
    return txtName;
}

static const FormRegistration registration{"frmEmployeeMaster", HooksOf<frmEmployeeMaster>()};
