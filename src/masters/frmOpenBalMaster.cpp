/*
 * Shows one account at a time with its group and lets only the opening amount and its side be
 * changed. The database holds a single signed OpBal, which LoadFields splits into a positive
 * amount and a Credit or Debit option and SaveColumns joins again. Three handlers on the amount
 * box keep its text a plain number while it is typed in, entered and left. When there are no
 * accounts the form reports it and closes itself, with noAccounts_ telling the unload step about
 * it.
 */
#include "masters/frmOpenBalMaster.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"

#include "masters/MasterLayout.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/LookupCallback.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

RecordEntryOptions OpeningBalanceOptions()
{
    RecordEntryOptions options;
    options.Title = QStringLiteral("Opening Balance Master");
    options.Table = QStringLiteral("tbl_AccountMaster");
    options.Where = QStringLiteral("Code > 0");
    // Accounts are only updated here, which is why the header leaves ClearFields and
    // ValidateFields empty.
    options.CanAddAndDelete = false;
    options.ReportKey = QStringLiteral("OpeningBalance");
    options.ListKey = QStringLiteral("OpenBalMaster");
    options.MoveMessageTitle = QStringLiteral("Opening Balance Master");
    return options;
}

} // namespace

static const LookupHandBackTable openingBalanceHandBacks{
    {"OpenBalMaster", TagThen(&frmOpenBalMaster::FindRecord)},
};

frmOpenBalMaster::frmOpenBalMaster()
{
    SetCaption(QStringLiteral("Opening Balance Master"));
    MasterLayout layout(this);
    txtAccCode = layout.AddLineEdit(QStringLiteral("txtAccCode"), QStringLiteral("Account Code :"));
    txtAccName = layout.AddLineEdit(QStringLiteral("txtAccName"), QStringLiteral("Account Name :"));
    txtGrpCode = layout.AddLineEdit(QStringLiteral("txtGrpCode"), QStringLiteral("Group Code :"));
    txtGrpName = layout.AddLineEdit(QStringLiteral("txtGrpName"), QStringLiteral("Group Name :"));
    // These four boxes only identify the account. SaveColumns never reads them, so enabling one
    // would not make its text savable.
    for (QLineEdit* shown : {txtAccCode, txtAccName, txtGrpCode, txtGrpName})
        shown->setEnabled(false);
    ShowWholeNames(txtAccName);
    ShowWholeNames(txtGrpName);
    txtOpAmt = layout.AddLineEdit(QStringLiteral("txtOpAmt"), QStringLiteral("Opening Amount :"));

    auto* frame = new QGroupBox(QStringLiteral("Select Account Cr/Db"), this);
    frame->setObjectName(QStringLiteral("fraCategory"));
    auto* sides = new QHBoxLayout(frame);
    optCategory[0] = new QRadioButton(QStringLiteral("&Credit"), frame);
    optCategory[1] = new QRadioButton(QStringLiteral("&Debit"), frame);
    for (int i = 0; i < 2; ++i) {
        // The names come out as "optCategory(0)" and "optCategory(1)". The OnArray call below asks
        // for "optCategory", so the two spellings have to be changed together.
        optCategory[i]->setObjectName(QStringLiteral("optCategory(%1)").arg(i));
        sides->addWidget(optCategory[i]);
    }
    layout.AddRow({}, frame);

    RecordEntryForm& record = MakeRecord(OpeningBalanceOptions(), txtAccCode);
    layout.AddButtons(&record);

    record.HighlightOnFocus({optCategory[0], optCategory[1]});
    On(txtOpAmt)
        .Change([this] { AmountChanged(); })
        .GotFocus([this] { AmountGotFocus(); })
        .LostFocus([this] { AmountLostFocus(); })
        .KeyPress([this](int& KeyAscii) {
            // Enter walks from the amount to the Credit option and from either option to Update.
            // Clearing KeyAscii consumes the key.
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(optCategory[0]);
            }
        });
    OnArray(QStringLiteral("optCategory")).KeyPress([this](int, int& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            RecordEntryForm::FocusIfUsable(cmd(RecordEntryForm::cmdUpdate));
        }
    });
}

void frmOpenBalMaster::Form_Load()
{
    if (!Record().Form_Load()) {
        // Set before Unload, because Form_QueryUnload reads it to decide whether the usual closing
        // questions apply.
        noAccounts_ = true;
        MsgBox(QStringLiteral("No Records were Found ..."));
        Unload();
    }
}

void frmOpenBalMaster::Form_QueryUnload(int& Cancel)
{
    // With no account loaded there is nothing to ask about, so the base check is skipped and
    // Cancel stays as it was passed in.
    if (!noAccounts_)
        RecordEntryFormOf::Form_QueryUnload(Cancel);
}

void frmOpenBalMaster::LoadFields(const QVariantMap& row)
{
    txtAccName->setText(PlainText(row.value(QStringLiteral("Name"))));
    const QString group = PlainText(row.value(QStringLiteral("GrpCode")));
    txtGrpCode->setText(group);
    // The account row carries only the group's code, so the name is looked up afresh for each
    // account shown.
    txtGrpName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("select Name from tbl_GroupMaster where Code = ?"), {group})));
    // The sign goes to the options and the size to the box: -1500 shows as 1500 with Credit
    // chosen, 1500 as the same amount with Debit. Zero counts as Debit.
    const double balance = row.value(QStringLiteral("OpBal")).toDouble();
    txtOpAmt->setText(MoneyText(std::fabs(balance)));
    optCategory[balance < 0 ? 0 : 1]->setChecked(true);
}

// Only the amount and its side are this form's: the balance is debit positive, credit negative.
ColumnValues frmOpenBalMaster::SaveColumns()
{
    const double amount = txtOpAmt->text().trimmed().toDouble();
    const double sign = optCategory[0]->isChecked() ? -1.0 : 1.0;
    return {{QStringLiteral("OpBal"), amount * sign}};
}

void frmOpenBalMaster::AfterUpdate()
{
    RecordEntryForm::FocusIfUsable(cmd(RecordEntryForm::cmdSearch));
}

QWidget* frmOpenBalMaster::FirstField()
{
    return txtOpAmt;
}

// The amount box holds a plain positive number: the side is chosen with the options.
void frmOpenBalMaster::AmountChanged()
{
    const QString text = txtOpAmt->text();
    // An empty box is left alone so that the user can delete everything and start again;
    // AmountLostFocus puts the zero back.
    if (text.isEmpty())
        return;
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    // Text that is not a number empties the box, and a negative one loses its sign: a pasted -250
    // becomes 250 while the chosen option stays. Neither result is negative or unreadable, so a
    // further Change event caused by the correction has nothing left to correct.
    if (!isNumber)
        txtOpAmt->clear();
    else if (value < 0)
        txtOpAmt->setText(QString::number(-value, 'g', 15));
}

void frmOpenBalMaster::AmountGotFocus()
{
    HighlightCurrentControl(*this, QStringLiteral("txtOpAmt"), 0);
    if (txtOpAmt->text().trimmed().isEmpty())
        txtOpAmt->setText(QStringLiteral("0"));
    // A zero such as "0.00" is removed so that typing starts in an empty box. Other amounts stay
    // for editing.
    if (txtOpAmt->text().trimmed().toDouble() == 0)
        txtOpAmt->clear();
}

void frmOpenBalMaster::AmountLostFocus()
{
    // Undoes the emptying done by AmountGotFocus when nothing was typed, so the formatting below
    // gets a number.
    if (txtOpAmt->text().trimmed().isEmpty())
        txtOpAmt->setText(QStringLiteral("0"));
    txtOpAmt->setText(FormatTwoDecimals(txtOpAmt->text()));
}

static const FormRegistration registration{"frmOpenBalMaster", HooksOf<frmOpenBalMaster>()};
