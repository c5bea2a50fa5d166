// The voucher form as a record-entry form: the voucher read from and shown in the boxes, the new
// voucher, and the writes, which the shared protocol makes in one transaction with the voucher's
// ledger rows and settlements.
#include "vouchers/frmCashBankEntry.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "vouchers/Reconciliation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

qlonglong CodeOf(const QLineEdit* box)
{
    return static_cast<qlonglong>(LeadingValue(box->text().trimmed()));
}

QString CodeText(qlonglong code)
{
    return code == 0 ? QString() : QString::number(code);
}

} // namespace

QLineEdit* frmCashBankEntry::PartyCodeBox() const
{
    return book_.PartyIsFirst ? txtRecCode : txtPaidCode;
}

QLineEdit* frmCashBankEntry::PartyNameBox() const
{
    return book_.PartyIsFirst ? txtRecName : txtPaidName;
}

CashBankVoucher frmCashBankEntry::VoucherFromBoxes() const
{
    CashBankVoucher v;
    v.Type = book_.Type;
    v.SrNo = CodeOf(txtSrNo);
    v.Date = DTPicker1->Value().toDate();
    v.PartyCode = CodeOf(PartyCodeBox());
    v.CashBankCode = CodeOf(book_.PartyIsFirst ? txtPaidCode : txtRecCode);
    v.Amount = std::abs(ValueOfText(txtAmount->text()));
    v.ChqDdNo = book_.Bank ? txtChqDdNo->text() : QString();
    v.BVno = txtVBNo->text();
    v.Discr = txtDiscr->toPlainText();
    for (int i = 0; i < 5; ++i)
        v.AddLess[i] = {CodeOf(txtAddLessCode[i]), ValueOfText(txtExtraAmount[i]->text())};
    return v;
}

Voucher frmCashBankEntry::LedgerToWrite(const QVariant& key) const
{
    CashBankVoucher v = VoucherFromBoxes();
    v.SrNo = key.toLongLong();
    Voucher ledger = CashBankLedger(v);
    NormaliseVoucher(ledger);
    return ledger;
}

// ---- New and shown vouchers -----------------------------------------------------------------

void frmCashBankEntry::ClearAddLess()
{
    for (int i = 0; i < 5; ++i) {
        txtAddLessCode[i]->clear();
        txtAddLessName[i]->clear();
        txtExtraAmount[i]->setText(QStringLiteral("0"));
    }
}

// A new voucher: the party is emptied, the cash or bank account stays for the next voucher.
void frmCashBankEntry::ClearFields()
{
    PartyCodeBox()->clear();
    PartyNameBox()->clear();
    if (book_.Book == QLatin1String("SlipBook"))
        txtChqDdNo->clear();
    if (book_.Book == QLatin1String("ChequeBook"))
        GiveAutoChequeNo();
    txtDiscr->clear();
    txtVBNo->clear();
    txtAmount->setText(QStringLiteral("0"));
    txtPayAmount->setText(QStringLiteral("0"));
    DTPicker1->SetValue(QDate::currentDate());
    for (QLineEdit* balance : {txtRecCurBal, txtPaidCurBal})
        balance->clear();
    for (QLabel* status : {lblRecStatus, lblPaidStatus})
        status->clear();
    ClearAddLess();
    keepAddLess1_ = false;
    ClearGrid();
    storedLines_.clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdGetRecName, cmdGetPaidName, txtAmount, cmdInvoiceWise})
        w->setEnabled(true);
    KeepOnAccountBrowsing();
}

void frmCashBankEntry::LoadFields(const QVariantMap& row)
{
    const qlonglong srNo = row.value(QStringLiteral("SrNo")).toLongLong();
    const std::optional<Voucher> ledger = LoadVoucher(*CompanyConnection, book_.Type, srNo);
    const std::optional<CashBankVoucher> voucher =
        ledger ? CashBankFromLedger(*ledger) : std::nullopt;
    ClearAddLess();
    ClearGrid();
    storedLines_.clear();
    if (!voucher)
        return;
    ShowLedgerVoucher(*voucher);
    ShowSettlements(srNo);
    storedLines_ = SettledLines();
    OfferBills(LoadSettlements(*CompanyConnection, book_.Type, srNo).empty());
    keepAddLess1_ = voucher->AddLess[0].AccCode != 0 && voucher->AddLess[0].Amount != 0;
    KeepOnAccountBrowsing();
}

// A voucher that settles nothing (a new one, or one saved on account) may pick the party's bills,
// and an Update writes them with it; one that settled bills keeps them, and with them its party,
// so its bills are never listed over the ones it settled.
void frmCashBankEntry::OfferBills(bool settlesNothing)
{
    cmdInvoiceWise->setEnabled(settlesNothing);
    (book_.PartyIsFirst ? cmdGetRecName : cmdGetPaidName)->setEnabled(settlesNothing);
}

void frmCashBankEntry::ShowLedgerVoucher(const CashBankVoucher& v)
{
    showing_ = true;
    txtDiscr->setPlainText(v.Discr);
    PartyCodeBox()->setText(CodeText(v.PartyCode));
    PartyNameBox()->setText(AccountName(PartyCodeBox()->text()));
    if (book_.Bank) {
        QLineEdit* code = book_.PartyIsFirst ? txtPaidCode : txtRecCode;
        QLineEdit* name = book_.PartyIsFirst ? txtPaidName : txtRecName;
        code->setText(CodeText(v.CashBankCode));
        name->setText(AccountName(code->text()));
        txtChqDdNo->setText(v.ChqDdNo);
    }
    txtAmount->setText(FormatNumber(v.Amount, 2));
    for (int i = 0; i < 5; ++i) {
        const AddLessLine& line = v.AddLess[i];
        if (line.AccCode == 0)
            continue;
        txtAddLessCode[i]->setText(CodeText(line.AccCode));
        txtAddLessName[i]->setText(AccountName(txtAddLessCode[i]->text()));
        txtExtraAmount[i]->setText(FormatNumber(line.Amount, 2));
    }
    txtVBNo->setText(v.BVno);
    DTPicker1->SetValue(v.Date);
    GetPartyCurBalance();
    GetCashCurBalance();
    txtPayAmount->setText(QStringLiteral("0"));
    showing_ = false;
}

// ---- Checks and writes ----------------------------------------------------------------------

void frmCashBankEntry::ValidateFields(const QVariant& key, QString& message)
{
    const QDate date = DTPicker1->Value().toDate();
    if (!date.isValid() || date > YearEndDate || date < YearStartDate)
        message += QStringLiteral("Date Out Of Range...") + MsgLineBreak;
    const QString party = QStringLiteral("Party Not Entered...") + MsgLineBreak;
    if (book_.Bank) {
        if (txtRecCode->text().trimmed().isEmpty())
            message += party;
        if (txtPaidCode->text().trimmed().isEmpty())
            message += party;
    } else if (PartyCodeBox()->text().trimmed().isEmpty()) {
        message += party;
    }
    // Settlements belong to the bills of the party they were made for: a stored voucher that
    // settles bills keeps its party.
    if (!key.isNull() &&
        !LoadSettlements(*CompanyConnection, book_.Type, key.toLongLong()).empty()) {
        const std::optional<Voucher> stored =
            LoadVoucher(*CompanyConnection, book_.Type, key.toLongLong());
        const std::optional<CashBankVoucher> was =
            stored ? CashBankFromLedger(*stored) : std::nullopt;
        if (was && was->PartyCode != CodeOf(PartyCodeBox()))
            message += QStringLiteral("Bills Are Settled Against This Voucher. Party Can Not Be "
                                      "Changed...") +
                       MsgLineBreak;
    }
    // Each settled bill's balance read again (inside the write too): another PC may have paid the
    // bill or lowered it since the grid showed it. The refusal shows the lines again.
    CashBankVoucher v = VoucherFromBoxes();
    v.SrNo = key.isNull() ? 0 : key.toLongLong();
    overSettled_ = FirstOverSettled(*CompanyConnection, v, SettlementsFromGrid());
    if (overSettled_)
        message += OverSettledMessage(*overSettled_) + MsgLineBreak;
}

// A bill settled above what it owes now: the grid shows every bill as it stands now, and the box
// opens over the amount settled against that bill, to be typed again.
QWidget* frmCashBankEntry::FocusAfterRefusal(const QString& refusal)
{
    Q_UNUSED(refusal);
    if (!overSettled_)
        return nullptr;
    const Settlement bill = overSettled_->Line;
    overSettled_.reset();
    return ShowBalancesNow(bill);
}

// The row that stands for the voucher; the rest follow in WriteWithRecord.
ColumnValues frmCashBankEntry::SaveColumns()
{
    return VoucherRowColumns(LedgerToWrite(QVariant()), 0);
}

// The save and the update write the voucher's settlements the same way: each bill checked to be
// still the party's inside the transaction, and a line whose "Bill Clear" the user did not answer
// keeping the mark as the file holds it.
void frmCashBankEntry::WriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteVoucherRows(connection, LedgerToWrite(key), 1);
    CashBankVoucher v = VoucherFromBoxes();
    v.SrNo = key.toLongLong();
    ReplaceSettlements(connection, v, SettlementsFromGrid(), keep_);
}

// Update and delete let go of every ledger row of the stored voucher but the row the protocol
// itself rewrites or removes; a row that is still the same entry stays cleared by the bank as it
// was. The settlements are rewritten (or removed) after.
void frmCashBankEntry::ReleaseWithRecord(Connection& connection, const QVariant& key)
{
    marks_ = Reconciliation::MarksOf(connection, book_.Type, key.toLongLong());
    ReleaseVoucherRows(connection, book_.Type, key.toLongLong());
}

void frmCashBankEntry::RewriteWithRecord(Connection& connection, const QVariant& key)
{
    WriteWithRecord(connection, key);
    Reconciliation::RestoreMarks(connection, book_.Type, key.toLongLong(), marks_);
    marks_.clear();
}

void frmCashBankEntry::DeleteWithRecord(Connection& connection, const QVariant& key)
{
    DeleteSettlements(connection, book_.Type, key.toLongLong(), keep_);
}

bool frmCashBankEntry::ConfirmUpdate(const QVariant& key)
{
    AskHeldMarks(key, SettlementsFromGrid());
    return true;
}

bool frmCashBankEntry::ConfirmDelete(const QVariant& key)
{
    AskHeldMarks(key, {});
    return true;
}

// A bill left marked cleared by another voucher while it owes what this one paid would show
// nothing owing: the user is told which voucher holds the mark, and it goes unless kept.
void frmCashBankEntry::AskHeldMarks(const QVariant& key, const std::vector<Settlement>& settlements)
{
    keep_.clear();
    for (const HeldMark& mark :
         MarksLeftOwing(*CompanyConnection, book_.Type, key.toLongLong(), settlements))
        if (MsgBox(KeepHeldMarkQuestion(mark), vbYesNo + vbQuestion + vbDefaultButton2,
                   QStringLiteral("Clear Bill")) == vbYes)
            keep_.push_back(mark);
}

// The voucher now stored is shown as it would be opened again: bills still to pick when it settled
// none, and its add/less line 1 its own.
void frmCashBankEntry::AfterSave()
{
    GetPartyCurBalance();
    GetCashCurBalance();
    cmdGetRecName->setEnabled(true);
    txtAmount->setEnabled(true);
    AfterWrite();
}

void frmCashBankEntry::AfterUpdate()
{
    GetPartyCurBalance();
    GetCashCurBalance();
    AfterWrite();
}

void frmCashBankEntry::AfterWrite()
{
    // The grid now shows what the file holds: a later update keeps those marks unless answered.
    answered_.clear();
    keep_.clear();
    storedLines_ = SettledLines();
    OfferBills(SettlementsFromGrid().empty());
    keepAddLess1_ = !txtAddLessCode[0]->text().trimmed().isEmpty() &&
                    ValueOfText(txtExtraAmount[0]->text()) != 0;
}

// ---- Buttons of the form's own ----------------------------------------------------------------

void frmCashBankEntry::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdReports)
        PrintSlip();
    else if (index == RecordEntryForm::cmdSearch)
        SearchSerial();
}

void frmCashBankEntry::SearchSerial()
{
    const QString value =
        InputBox(QStringLiteral("Enter Serial Number :"), QStringLiteral("Search Entry"));
    if (!IsNumericText(value))
        return;
    if (!ShowVoucher(value.trimmed()))
        MsgBox(QStringLiteral("This Serial Does Not Exists..."), vbOKOnly,
               QStringLiteral("Search Entry"));
}

bool frmCashBankEntry::ShowVoucher(const QString& srNo)
{
    return Record().ShowRecordOf(QString::number(qlonglong(ValueOfText(srNo))));
}
