/*
 * Records the advances paid to and returned by employees and shows the employee's balance beside
 * the entry. The constructor builds the boxes, makes the shared record around the serial number
 * box and wires the keys; the record then calls back into ClearFields, LoadFields, ValidateFields
 * and SaveColumns as the user moves, edits and saves. GetBalanceUpar reads the employee from
 * txtEmployeeCode, so that box must be filled before the call.
 */
#include "payroll/frmEmployeeUparEntry.h"

#include "masters/MasterFields.h"
#include "payroll/common/PayrollAmounts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString UparEntryTitle = QStringLiteral("Employee Upar Entry");

RecordEntryOptions UparEntryOptions()
{
    RecordEntryOptions options;
    options.Title = UparEntryTitle;
    options.Table = QStringLiteral("tbl_EmployeeUparEntry");
    options.KeyColumn = QStringLiteral("SrNo");
    options.Nav = Navigation::KeyList;
    options.Question = QStringLiteral("Are you sure..?");
    options.Declined = DeclinedDelete::Message;
    // The serial number box is disabled, so a new voucher's number has to come from this rule and
    // not from typing.
    options.Key = KeyRule::NextFromOne;
    return options;
}

// Looks the report up by name first, so the command does nothing where the form directory has no
// such form. Going by name also spares this form an include of the report's header.
void ShowUparReport()
{
    if (FindForm(QStringLiteral("frmEmployeeUparReport")))
        ShowFormByName(QStringLiteral("frmEmployeeUparReport"));
}

} // namespace

static const LookupHandBackTable uparHandBacks{
    {"EmployeeUparEntryEmployeeName",
     {.Target = LoadedForm<frmEmployeeUparEntry>(),
      .Pick =
          [](QWidget& form, const LookupPick& pick) {
              auto& upar = static_cast<frmEmployeeUparEntry&>(form);
              // The list gives the name in cell 0 and the code in cell 1. The code must be in its
              // box before GetBalanceUpar, which reads the employee from there; called earlier, it
              // would work out the balance of the employee picked before.
              upar.txtEmployeeCode->setText(pick.Cell(1));
              upar.txtEmployeeName->setText(pick.Cell(0));
              upar.GetBalanceUpar();
              RecordEntryForm::FocusIfUsable(upar.txtPaidAmt);
          },
      .Skip = {},
      .ListParameters = {}}},
    {"NarrationEmployeeUparEntryRemarks", FillBoxes<frmEmployeeUparEntry>({{0, "txtRemarks"}})},
};

// The upar report's on-screen list opens a listed voucher here.
static const OnLineEditTable uparOnLineEdits{
    {"EmployeeUparReport", OpenThen(&frmEmployeeUparEntry::FindRecordFromOnLine)},
};

frmEmployeeUparEntry::frmEmployeeUparEntry()
{
    SetCaption(QStringLiteral("Upar Entry"));
    BuildLayout();
    WireKeys();
}

void frmEmployeeUparEntry::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Upar Entry"), this);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    auto box = [this](const char* name) {
        return Named<QLineEdit>(this, QString::fromLatin1(name));
    };
    auto pick = [this](const char* name) {
        auto* button = Named<QPushButton>(this, QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setAutoDefault(true);
        return button;
    };
    txtSrNo = box("txtSrNo");
    txtSrNo->setEnabled(false);
    dtUparDt = Named<DTPicker>(this, QStringLiteral("dtUparDt"));
    txtEmployeeName = box("txtEmployeeName");
    txtEmployeeName->setReadOnly(true);
    txtEmployeeName->setFocusPolicy(Qt::NoFocus);
    ShowWholeNames(txtEmployeeName);
    cmdGetEmployeeName = pick("cmdGetEmployeeName");
    txtEmployeeCode = box("txtEmployeeCode");
    txtEmployeeCode->setEnabled(false);
    txtPaidAmt = box("txtPaidAmt");
    txtRecdAmt = box("txtRecdAmt");
    txtRemarks = box("txtRemarks");
    cmdRemarks = pick("cmdRemarks");
    txtBalanceUpar = box("txtBalanceUpar");
    txtBalanceUpar->setReadOnly(true);
    txtBalanceUpar->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* amount : {txtPaidAmt, txtRecdAmt, txtBalanceUpar})
        amount->setAlignment(Qt::AlignRight);

    int row = 0;
    // Takes row by reference and moves it on after each call, so the order of the calls below is
    // the order on screen. The employee line, for example, is row 2, with its label, box and
    // button in columns 0, 1 and 2.
    auto line = [&](const QString& label, QWidget* field, QWidget* button = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (button)
            grid->addWidget(button, row, 2);
        ++row;
    };
    line(QStringLiteral("Serial No. :"), txtSrNo);
    line(QStringLiteral("Upar Date :"), dtUparDt);
    line(QStringLiteral("Employee Name :"), txtEmployeeName, cmdGetEmployeeName);
    line(QStringLiteral("Employee Code :"), txtEmployeeCode);
    line(QStringLiteral("Paid Amount :"), txtPaidAmt);
    line(QStringLiteral("Returned Amount :"), txtRecdAmt);
    line(QStringLiteral("Remarks :"), txtRemarks, cmdRemarks);
    line(QStringLiteral("Balance Upar :"), txtBalanceUpar);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    // The record takes txtSrNo as its key box, so it is made after the boxes exist.
    RecordEntryForm& record = MakeRecord(UparEntryOptions(), txtSrNo);
    layout->addWidget(record.ButtonPanel());
    record.BeforeCommand = [](int index) {
        if (index == RecordEntryForm::cmdReports || index == RecordEntryForm::cmdSearch)
            ShowUparReport();
    };
}

void frmEmployeeUparEntry::WireKeys()
{
    const std::pair<QPushButton*, const char*> pickers[] = {
        {cmdGetEmployeeName, "EmployeeUparEntryEmployeeName"},
        {cmdRemarks, "NarrationEmployeeUparEntryRemarks"}};
    for (const auto& [button, key] : pickers) {
        const QString listKey = QString::fromLatin1(key);
        connect(button, &QPushButton::clicked, this, [listKey] {
            // The key must be set before the help opens, as it names the list wanted. ShowHelp
            // gives a callable that may be empty, hence the test before the second pair of
            // brackets calls it.
            HelpListKey = listKey;
            if (RecordEntryForm::ShowHelp())
                RecordEntryForm::ShowHelp()();
        });
    }
    On(dtUparDt).KeyPress([this](int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmdGetEmployeeName);
        }
    });
    for (QLineEdit* amount : {txtPaidAmt, txtRecdAmt}) {
        AmountBox(*this, amount, 2, AmountRule::ZeroClears);
        On(amount).KeyPress([this, amount](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                // Enter walks from the paid box to the returned box, and from there to Save or
                // else Update.
                if (amount == txtPaidAmt)
                    RecordEntryForm::FocusIfUsable(txtRecdAmt);
                else
                    Record().FocusSaveElseUpdate();
            } else if (!NumericKeyOnly(KeyAscii)) {
                KeyAscii = 0;
            }
        });
    }
    On(txtRemarks).KeyPress([](int& KeyAscii) { KeyAscii = UpperAscii(KeyAscii); });
}

void frmEmployeeUparEntry::Form_Load()
{
    Record().Form_Load();
}

void frmEmployeeUparEntry::ClearFields()
{
    dtUparDt->setDate(QDate::currentDate());
    // The balance box is emptied here too, because GetBalanceUpar leaves it alone when the code is
    // 0.
    for (QLineEdit* box :
         {txtEmployeeCode, txtEmployeeName, txtPaidAmt, txtRecdAmt, txtRemarks, txtBalanceUpar})
        box->clear();
}

void frmEmployeeUparEntry::LoadFields(const QVariantMap& row)
{
    dtUparDt->setDate(ToDate(row.value(QStringLiteral("UparDt"))));
    const QVariant code = row.value(QStringLiteral("EmployeeCode"));
    // The code box is filled before GetBalanceUpar runs at the end, which reads it. The name is
    // not stored in the voucher but looked up by code, so a renamed employee appears under his
    // present name.
    txtEmployeeCode->setText(PlainText(code));
    const QVariant name = FirstValue(
        *CompanyConnection,
        QStringLiteral("select Name from tbl_LoomsEmployeeMaster where Code = ?"), {code});
    // An employee no longer in the master shows no name (not the one of the entry shown before).
    txtEmployeeName->setText(PlainText(name));
    txtPaidAmt->setText(MoneyText(row.value(QStringLiteral("PaidAmt")).toDouble()));
    txtRecdAmt->setText(MoneyText(row.value(QStringLiteral("RecdAmt")).toDouble()));
    txtRemarks->setText(PlainText(row.value(QStringLiteral("Remarks"))));
    GetBalanceUpar();
}

void frmEmployeeUparEntry::GetBalanceUpar()
{
    // A blank code box counts as 0, and the method then returns without a query and without
    // touching the balance box.
    const qlonglong code = static_cast<qlonglong>(ValueOfText(txtEmployeeCode->text()));
    if (code == 0)
        return;
    Connection& connection = *CompanyConnection;
    const double opening =
        FirstValue(connection,
                   QStringLiteral("select OpUpar from tbl_LoomsEmployeeMaster where Code = ?"),
                   {code})
            .toDouble();
    // The sums run over the employee's stored vouchers, so a new one counts only once saved; that
    // is why AfterSave and AfterUpdate call this method again. With no vouchers the sums are null
    // and read as 0.
    const std::optional<QVariantMap> sums =
        FirstRow(connection,
                 QStringLiteral("select sum(PaidAmt) as TotPaidAmt, sum(RecdAmt) as TotRecdAmt "
                                "from tbl_EmployeeUparEntry where EmployeeCode = ?"),
                 {code});
    const double paid = sums ? sums->value(QStringLiteral("TotPaidAmt")).toDouble() : 0.0;
    const double returned = sums ? sums->value(QStringLiteral("TotRecdAmt")).toDouble() : 0.0;
    // With an opening of 500, 200 paid and 50 returned, the box shows 650.00.
    txtBalanceUpar->setText(FormatNumber(UparBalanceOf(opening, paid, returned, true), 2));
}

// Each failed check adds its own line to message, so the user sees the faults together. Both end
// days of the year are allowed.
void frmEmployeeUparEntry::ValidateFields(const QVariant&, QString& message)
{
    if (txtEmployeeName->text().trimmed().isEmpty())
        message += QStringLiteral("Employee Name Not Entered...") + MsgLineBreak;
    const QDate date = dtUparDt->date();
    if (date < YearStartDate || date > YearEndDate)
        message += QStringLiteral("Upad Date Is Out Of Range...") + MsgLineBreak;
    // Amounts are judged after rounding, the same way SaveColumns stores them: 0.004 rounds to 0
    // and counts as not entered. Exactly one side must be filled: 500 and 0 passes, while 0 and 0
    // or 500 and 200 does not.
    const bool paid = RoundToPaise(ValueOfText(txtPaidAmt->text())) != 0;
    const bool returned = RoundToPaise(ValueOfText(txtRecdAmt->text())) != 0;
    if (!paid && !returned)
        message += QStringLiteral("Amount Not Entered...") + MsgLineBreak;
    if (paid && returned)
        message += QStringLiteral("Cannot Simultaneously Enter Both Paid And Received Amounts...") +
                   MsgLineBreak;
}

ColumnValues frmEmployeeUparEntry::SaveColumns()
{
    return {{QStringLiteral("UparDt"), DbDate(dtUparDt->date())},
            {QStringLiteral("EmployeeCode"), txtEmployeeCode->text().trimmed().toLongLong()},
            {QStringLiteral("PaidAmt"), RoundToPaise(ValueOfText(txtPaidAmt->text()))},
            {QStringLiteral("RecdAmt"), RoundToPaise(ValueOfText(txtRecdAmt->text()))},
            {QStringLiteral("Remarks"), txtRemarks->text().trimmed()}};
}

QWidget* frmEmployeeUparEntry::FirstField()
{
    return dtUparDt;
}

static const FormRegistration registration{"frmEmployeeUparEntry", HooksOf<frmEmployeeUparEntry>()};
