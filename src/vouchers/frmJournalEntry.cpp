// The journal form's controls, keys, line boxes and look-ups; the record part (new, load, checks
// and writes) is in frmJournalEntry_record.cpp.
#include "vouchers/frmJournalEntry.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/AccountBalance.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"
#include "vouchers/VoucherTitle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Numbers the grid's columns from colMark = 0 to colCredit = 6. BuildLayout lists its column
// settings by position in this same order, and the key, mark and totals settings use these names,
// so a column added or moved here has to be added or moved there too.
enum Column
{
    colMark,
    colCode,
    colName,
    colVBNo,
    colDiscr,
    colDebit,
    colCredit,
};

// Makes one of the small look-up buttons beside a box. The click itself is wired later, in
// WireLines.
QPushButton* PickButton(QWidget* parent, const char* name)
{
    auto* button = Named<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setAutoDefault(true); // Enter on a focused button is its click
    return button;
}

} // namespace

// Says what is done with a row picked from a look-up list, by the list's key. The keys are the
// same strings WireLines gives to the four buttons, so a key changed in one place must be changed
// in the other. Picking an account goes through FindRecord, which reads the account again; the
// other three put the picked text straight into a box.
static const LookupHandBackTable journalHandBacks{
    {"JournalEntry", TagThen(&frmJournalEntry::FindRecord)},
    {"JournalEntryRemarks", FillBoxes<frmJournalEntry>({{0, "txtDiscr"}}, "txtDbAmt", {}, true)},
    {"NarrationJournalEntryDescription", FillBoxes<frmJournalEntry>({{0, "txtDiscr"}})},
    {"NarrationJournalEntryVBNo", FillBoxes<frmJournalEntry>({{0, "txtVBNo"}})},
};

// The order matters: BuildLayout creates the boxes, the buttons and lines_, and the two wiring
// steps use those pointers at once.
frmJournalEntry::frmJournalEntry()
{
    SetCaption(QStringLiteral("Journal Entry"));
    BuildLayout();
    WireKeys();
    WireLines();
}

void frmJournalEntry::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VoucherTitle(this, QStringLiteral("Journal Entry")));

    auto* header = new QHBoxLayout;
    txtSrNo = Named<QLineEdit>(this, QStringLiteral("txtSrNo"));
    txtSrNo->setEnabled(false);
    txtType = Named<QLineEdit>(this, QStringLiteral("txtType"));
    txtType->setEnabled(false);
    DTPicker1 = Named<DTPicker>(this, QStringLiteral("DTPicker1"));
    header->addWidget(new QLabel(QStringLiteral("Serial No. :"), this));
    header->addWidget(txtSrNo);
    header->addWidget(txtType);
    header->addWidget(new QLabel(QStringLiteral("Date :"), this));
    header->addWidget(DTPicker1);
    header->addStretch();
    layout->addLayout(header);

    // The stretch of 1 on the grid gives it the spare height when the form grows, while the boxes
    // and button panels keep theirs.
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(560, 160);
    layout->addWidget(MSHFlexGrid1, 1);

    auto* boxes = new QGridLayout;
    // Code and name are disabled, so an account cannot be typed: it comes from the pick list
    // through FindRecord, or from a grid line shown in the boxes.
    txtPartyCode = Named<QLineEdit>(this, QStringLiteral("txtPartyCode"));
    txtPartyCode->setEnabled(false);
    txtPartyName = Named<QLineEdit>(this, QStringLiteral("txtPartyName"));
    txtPartyName->setEnabled(false);
    ShowWholeNames(txtPartyName);
    cmdGetPartyName = PickButton(this, "cmdGetPartyName");
    txtCurBal = Named<QLineEdit>(this, QStringLiteral("txtCurBal"));
    txtCurBal->setEnabled(false);
    lblStatus = Named<QLabel>(this, QStringLiteral("lblStatus"));
    txtVBNo = Named<QLineEdit>(this, QStringLiteral("txtVBNo"));
    cmdNarrationVBNo = PickButton(this, "cmdNarrationVBNo");
    txtDiscr = Named<QLineEdit>(this, QStringLiteral("txtDiscr"));
    cmdGetPartyNameRemarks = PickButton(this, "cmdGetPartyNameRemarks");
    cmdNarrationDescription = PickButton(this, "cmdNarrationDescription");
    txtDbAmt = Named<QLineEdit>(this, QStringLiteral("txtDbAmt"));
    txtCrAmt = Named<QLineEdit>(this, QStringLiteral("txtCrAmt"));
    for (QLineEdit* amount : {txtDbAmt, txtCrAmt})
        amount->setAlignment(Qt::AlignRight);
    boxes->addWidget(new QLabel(QStringLiteral("Party Code :"), this), 0, 0);
    boxes->addWidget(txtPartyCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Account Name :"), this), 0, 2);
    boxes->addWidget(txtPartyName, 0, 3);
    boxes->addWidget(cmdGetPartyName, 0, 4);
    boxes->addWidget(new QLabel(QStringLiteral("Current Balance :"), this), 1, 2);
    boxes->addWidget(txtCurBal, 1, 3);
    boxes->addWidget(lblStatus, 1, 4);
    boxes->addWidget(new QLabel(QStringLiteral("Bill No / Voucher No:"), this), 2, 0);
    boxes->addWidget(txtVBNo, 2, 1);
    boxes->addWidget(cmdNarrationVBNo, 2, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Remarks :"), this), 3, 0);
    boxes->addWidget(txtDiscr, 3, 1, 1, 3);
    auto* remarkPicks = new QHBoxLayout;
    remarkPicks->addWidget(cmdGetPartyNameRemarks);
    remarkPicks->addWidget(cmdNarrationDescription);
    boxes->addLayout(remarkPicks, 3, 4);
    boxes->addWidget(new QLabel(QStringLiteral("Debit Amount :"), this), 4, 0);
    boxes->addWidget(txtDbAmt, 4, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Credit Amount :"), this), 4, 2);
    boxes->addWidget(txtCrAmt, 4, 3);
    layout->addLayout(boxes);

    GridLineOptions grid;
    grid.Style = LineEntryStyle::LineBoxes;
    // Each entry gives heading, width, alignment, decimals and the box tied to the column. Text
    // columns have -1 for decimals, the two amounts have 2, and the mark column has no box.
    grid.Columns = {
        {QString(), 285},
        {QStringLiteral("Code"), 675, flexAlignLeftCenter, -1, txtPartyCode},
        {QStringLiteral("Name"), 1600, flexAlignLeftCenter, -1, txtPartyName},
        {QStringLiteral("Voucher No."), 1100, flexAlignLeftCenter, -1, txtVBNo},
        {QStringLiteral("Description"), 1575, flexAlignLeftCenter, -1, txtDiscr},
        {QStringLiteral("Debit Amt"), 1200, flexAlignRightCenter, 2, txtDbAmt},
        {QStringLiteral("Credit Amt"), 1200, flexAlignRightCenter, 2, txtCrAmt},
    };
    grid.KeyColumn = colCode;
    grid.MarkColumn = colMark;
    grid.FirstColumn = colCode;
    // A new line starts with the bill number and description of the line before, at the party.
    grid.KeptByNew = {txtVBNo, txtDiscr};
    grid.NewLineFocus = cmdGetPartyName;
    auto* totals = new QGroupBox(QStringLiteral("Transaction Details"), this);
    auto* totalsLayout = new QHBoxLayout(totals);
    // The totals boxes are created before the line grid because its options carry pointers to
    // them.
    txtDbTotal = Named<QLineEdit>(totals, QStringLiteral("txtDbTotal"));
    txtCrTotal = Named<QLineEdit>(totals, QStringLiteral("txtCrTotal"));
    totalsLayout->addWidget(new QLabel(QStringLiteral("Totals :"), totals));
    for (QLineEdit* total : {txtDbTotal, txtCrTotal}) {
        // The totals are worked out from the lines, so they take neither typing nor focus, and Tab
        // passes over them.
        total->setReadOnly(true);
        total->setFocusPolicy(Qt::NoFocus);
        total->setAlignment(Qt::AlignRight);
        totalsLayout->addWidget(total);
    }
    // Currency sums shown as plain numbers (1500, 1500.5): equal texts are equal totals.
    grid.Totals = {{colDebit, TotalKind::Currency, txtDbTotal, 2},
                   {colCredit, TotalKind::Currency, txtCrTotal, 2}};
    grid.Title = QStringLiteral("Journal Entry");
    // The letter after each & is the button's Alt key: W, V, A, L and E. Qt does not click a
    // button whose letter is shared by another on the same window, so a new caption needs a letter
    // of its own.
    grid.ButtonCaptions = {QStringLiteral("Ne&wTransaction"), QStringLiteral("Sa&ve Transaction"),
                           QStringLiteral("Upd&ate Transaction"),
                           QStringLiteral("De&lete Transaction"),
                           QStringLiteral("R&efresh Transaction")};
    // All the options have to be filled in by this point, since the line grid is built from them
    // and its button panel is added to the layout right after.
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this);
    layout->addWidget(lines_->LineButtonPanel());
    layout->addWidget(totals);

    // The record part handles the voucher as a whole, under type JOU with txtSrNo as its serial
    // box, while lines_ handles the single lines. Its options are adjusted after it is made: here
    // a deleted voucher closes the form.
    RecordEntryForm& record = MakeRecord(
        VoucherEntryOptions(QStringLiteral("JOU"), QStringLiteral("Journal Entry")), txtSrNo);
    record.Options().MoveMessageTitle.clear();
    record.Options().Deleted = AfterDelete::CloseForm;
    layout->addWidget(record.ButtonPanel());
    record.HighlightOnFocus({cmdGetPartyName, cmdNarrationVBNo, cmdNarrationDescription, txtVBNo,
                             txtDiscr, txtDbAmt, txtCrAmt});
    record.BeforeCommand = [this](int index) { BeforeCommand(index); };
}

// Enter walks the form in entry order: date, party button, voucher number, description, debit,
// credit, then the line's Save or Update button.
void frmJournalEntry::WireKeys()
{
    // Setting KeyAscii to 0 uses up the Enter, so the box does not handle it as well. The target
    // is captured by value, so it must already exist when the key is wired.
    auto enterTo = [this](QWidget* from, QWidget* to) {
        On(from).KeyPress([to](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(to);
            }
        });
    };
    enterTo(DTPicker1, cmdGetPartyName);
    for (QLineEdit* box : {txtVBNo, txtDiscr}) {
        On(box).KeyPress([this, box](int& KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                RecordEntryForm::FocusIfUsable(box == txtVBNo ? txtDiscr : txtDbAmt);
                // The description may still hold the text kept from the line before. The cursor
                // goes to its end with nothing selected, so typing adds to that text instead of
                // replacing it; this has to follow the focus change.
                if (box == txtVBNo)
                    txtDiscr->end(false);
            } else {
                KeyAscii = UpperAscii(KeyAscii);
            }
        });
    }
    // Amounts: a text that is no number is emptied, a negative one made positive; the box empties
    // on arrival while it holds 0 and is written "#0.00" on leaving.
    for (QLineEdit* amount : {txtDbAmt, txtCrAmt}) {
        On(amount)
            .KeyPress([this, amount](int& KeyAscii) {
                if (KeyAscii != 13)
                    return;
                KeyAscii = 0;
                // From the credit box Enter goes to the line's Save button, and to Update only
                // when Save cannot take the focus.
                if (amount == txtDbAmt)
                    RecordEntryForm::FocusIfUsable(txtCrAmt);
                else if (!RecordEntryForm::FocusIfUsable(lines_->Button(GridLineEntry::btnSave)))
                    RecordEntryForm::FocusIfUsable(lines_->Button(GridLineEntry::btnUpdate));
            })
            .Change([amount] {
                // An empty box and a lone point are let through, so that an amount such as .5 can
                // be typed from its first key.
                const QString text = amount->text().trimmed();
                if (text.isEmpty() || text == QLatin1String("."))
                    return;
                // Setting the text raises Change again, and the second pass ends by itself: an
                // emptied box returns above, and a positive number meets neither test. For
                // example, -250 has its minus at position 0, so the text from position 1, 250, is
                // put back.
                if (!IsNumericText(text))
                    amount->clear();
                else if (ValueOfText(text) < 0)
                    amount->setText(text.mid(text.indexOf(u'-') + 1).trimmed());
            })
            .GotFocus([amount] {
                if (ValueOfText(amount->text()) == 0)
                    amount->clear();
            })
            .LostFocus([amount] { amount->setText(FormatNumber(ValueOfText(amount->text()), 2)); });
    }
}

void frmJournalEntry::WireLines()
{
    const std::pair<QPushButton*, const char*> pickers[] = {
        {cmdGetPartyName, "JournalEntry"},
        {cmdGetPartyNameRemarks, "JournalEntryRemarks"},
        {cmdNarrationVBNo, "NarrationJournalEntryVBNo"},
        {cmdNarrationDescription, "NarrationJournalEntryDescription"},
    };
    for (const auto& [button, key] : pickers) {
        // The key is copied into a QString that the click handler holds by value, so it does not
        // depend on the local table after this method returns.
        const QString listKey = QString::fromLatin1(key);
        connect(button, &QPushButton::clicked, this, [this, listKey] { OpenHelp(listKey); });
    }
    // The line buttons do their work in the line grid; the party's balance shown follows them.
    for (auto button : {GridLineEntry::btnNew, GridLineEntry::btnRefresh, GridLineEntry::btnDelete})
        On(lines_->Button(button)).Click([this] {
            // Without this, the balance of the account shown before could stand beside boxes that
            // no longer hold that account. FindRecord or LineBoxesShown fills it in again.
            txtCurBal->clear();
            lblStatus->clear();
        });
}

// A line shown in the boxes, chosen by a click or by the keys, shows its account's balance.
void frmJournalEntry::LineBoxesShown(int row)
{
    // Lines start at row 1; a lower row is no line and leaves the balance as it is.
    if (row >= 1)
        GetPartyCurBalance();
}

void frmJournalEntry::LineUpdated(int)
{
    // The changed line still has to be stored with its voucher, so the focus moves on to the
    // voucher's own Update button, not the line's.
    RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

void frmJournalEntry::OpenHelp(const QString& listKey)
{
    // The key is set first because the list is opened without arguments: HelpListKey is all that
    // tells it which list is wanted. The handler is tested before the call, so with none installed
    // the click does nothing more.
    HelpListKey = listKey;
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

void frmJournalEntry::FindRecord(const QString& tag)
{
    // A tag that is not a number converts to 0, and the Code > 0 condition then finds no row, so
    // the boxes keep the account they had.
    const auto account =
        FirstRow(*CompanyConnection,
                 QStringLiteral("SELECT Code, Name FROM tbl_AccountMaster WHERE Code > 0 AND "
                                "Code = ?"),
                 {tag.toLongLong()});
    // Cleared before the test below, so the key does not linger when no account was found.
    HelpListKey.clear();
    if (!account)
        return;
    txtPartyCode->setText(PlainText(account->value(QStringLiteral("Code"))));
    txtPartyName->setText(PlainText(account->value(QStringLiteral("Name"))));
    // The balance is looked up from the code box, so this must come after the code is set.
    GetPartyCurBalance();
    RecordEntryForm::FocusIfUsable(txtVBNo);
}

void frmJournalEntry::GetPartyCurBalance()
{
    // The account is taken from txtPartyCode, not passed in, so callers must fill that box first.
    // An empty box is looked up as account 0.
    const std::optional<double> balance =
        AccountCurrentBalance(*CompanyConnection, txtPartyCode->text().toLongLong());
    if (!balance) {
        // No balance of this account: the box shows none, not the balance of the one before.
        txtCurBal->clear();
        lblStatus->setText(QStringLiteral("Nill"));
        return;
    }
    // The box and the label both come from this one paise amount. The box shows it without a sign,
    // and the label tells the side, so a balance of -1250.50 appears as a positive 1250.50 with
    // its side in lblStatus.
    const Money amount = Money::FromDouble(*balance).Paise();
    txtCurBal->setText(MoneyText(amount.Abs()));
    lblStatus->setText(CrDbText(amount.ToDouble()));
}

void frmJournalEntry::CrDbTotal()
{
    // The line grid adds up the debit and credit columns and writes the sums to the two totals
    // boxes named in its options.
    lines_->GridTotals();
}

// ---- The line check --------------------------------------------------------------------------

void frmJournalEntry::ValidateLine(int, QString& message)
{
    // A blank or unreadable amount becomes 0 first, so the checks below and the line itself work
    // with a number.
    for (QLineEdit* amount : {txtDbAmt, txtCrAmt})
        if (!IsNumericText(amount->text()))
            amount->setText(QStringLiteral("0"));
    // The amounts are compared in whole paise: 0.004 rounds to 0 and counts as blank, while 0.01
    // is 1 and counts as entered. Debit 500 with credit 0 passes; debit 500 with credit 200 is
    // refused.
    const double debit = ValueOfText(txtDbAmt->text());
    const double credit = ValueOfText(txtCrAmt->text());
    // A line is one ledger row, and a ledger row is a debit or a credit, of an account.
    if (std::llround(debit * 100) == 0 && std::llround(credit * 100) == 0)
        message += QStringLiteral("Debit Or Credit Amount Cannot be Blank...") + MsgLineBreak;
    else if (std::llround(debit * 100) != 0 && std::llround(credit * 100) != 0)
        message += QStringLiteral("Enter Either Debit Or Credit Amount...") + MsgLineBreak;
    // Tested apart from the amounts, so a wholly blank line reports both the missing amount and
    // the missing account in one message.
    if (txtPartyCode->text().trimmed().isEmpty())
        message += QStringLiteral("Account Not Entered...") + MsgLineBreak;
}

// After a line is added: another one, or on to saving the voucher.
void frmJournalEntry::LinesDone()
{
    // No is the default answer, so pressing Enter here leads on to storing the voucher.
    if (MsgBox(QStringLiteral("Add Another Transaction?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Save Transaction")) == vbYes) {
        // This only moves the focus to the New button; the new line starts when the user presses
        // it.
        RecordEntryForm::FocusIfUsable(lines_->Button(GridLineEntry::btnNew));
    } else if (!RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdSave))) {
        // Reached when the voucher's Save button cannot take the focus; Update is then the button
        // tried.
        RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
    }
}

// These two objects are used for what their constructors do at program start: they register the
// form under its name, once as a form and once as a ledger voucher. Nothing in this code calls
// them, yet removing either drops that registration.
static const FormRegistration registration{"frmJournalEntry", HooksOf<frmJournalEntry>()};
static const LedgerVoucherRegistration ledgerVoucher{"frmJournalEntry",
                                                     LedgerVoucherOf<frmJournalEntry>()};
