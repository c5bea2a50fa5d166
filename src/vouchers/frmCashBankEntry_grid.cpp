// The settlement grid: the party's pending bills, the amount of this voucher typed against each
// in the floating box over "Amount Adjusted", the bills to be marked cleared, the totals, and the
// short payment on the cleared bills proposed as add/less line 1.
#include "vouchers/frmCashBankEntry.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

enum Column
{
    colMark = 0,
    colSrNo = 1,
    colDate = 2,
    colBillNo = 3,
    colAccCode = 4,
    colAccName = 5,
    colInvoiceAmt = 6,
    colSettled = 7,
    colBalance = 8,
    colAdjusted = 9,
    colType = 10,
    colClear = 11,
};

const QString kTitle = QStringLiteral("OutStanding Entry");
const QString kSelected = QStringLiteral("S");
const QString kYes = QStringLiteral("Yes");

QStringList GridLine(const PendingBill& bill, double adjusted, bool selected, bool clear)
{
    return {selected ? kSelected : QString(),
            QString::number(bill.SrNo),
            FormatDate(bill.InvDate),
            bill.InvoiceNo,
            QString::number(bill.AccCode),
            bill.AccName,
            MoneyText(bill.InvoiceAmt),
            MoneyText(bill.Settled),
            MoneyText(bill.Balance),
            selected ? MoneyText(adjusted) : QStringLiteral("0"),
            bill.Type,
            clear ? kYes : QString()};
}

} // namespace

void frmCashBankEntry::WireGrid()
{
    connect(cmdInvoiceWise, &QPushButton::clicked, this, [this] { OpenOutstanding(); });
    // A click on "Amount Adjusted" opens the box there; anywhere else it closes.
    On(MSHFlexGrid1).Click([this] {
        if (MSHFlexGrid1->Col() == colAdjusted && !grid_->IsEmptyLine(MSHFlexGrid1->Row())) {
            grid_->MoveGridTextBox();
        } else {
            txtGridTextBox->hide();
        }
    });
    On(txtGridTextBox).GotFocus([this] {
        HighlightCurrentControl(*this, QStringLiteral("txtGridTextBox"), 0);
    });
}

void frmCashBankEntry::GridDimAndTitle()
{
    grid_->GridDimAndTitle();
}

void frmCashBankEntry::ClearGrid()
{
    grid_->ClearGrid();
    answered_.clear();
    txtGridTextBox->hide();
    txtSelectedBillsAmount->clear();
    txtPayAmount->clear();
    txtClearBillAmount->clear();
    txtClearAmount->clear();
}

void frmCashBankEntry::OpenOutstanding()
{
    // The party of the book must be picked first: bills are listed for it alone.
    if (PartyCodeBox()->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Party Not Selected..."), vbInformation, kTitle);
        return;
    }
    LoadGrid();
    if (grid_->IsEmptyLine(1)) {
        MsgBox(QStringLiteral("OutStanding Invoices do Not Exist..."), vbInformation, kTitle);
        return;
    }
    // The bills belong to this party: it can no longer be changed for this voucher.
    (book_.PartyIsFirst ? cmdGetRecName : cmdGetPaidName)->setEnabled(false);
    cmdInvoiceWise->setEnabled(false);
    MSHFlexGrid1->SetRow(1);
    MSHFlexGrid1->SetCol(colAdjusted);
    MoveGridTextBox();
}

void frmCashBankEntry::LoadGrid()
{
    if (PartyNameBox()->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Party Not Selected..."), vbInformation, kTitle);
        return;
    }
    const std::vector<PendingBill> bills = PendingBills(
        *CompanyConnection, book_, PartyCodeBox()->text().trimmed().toLongLong(), YearEndDate);
    QList<QStringList> lines;
    lines.reserve(qsizetype(bills.size()));
    for (const PendingBill& bill : bills)
        lines << GridLine(bill, 0, false, false);
    ClearGrid();
    if (!lines.isEmpty())
        grid_->LoadLines(lines, colMark);
}

// Every bill of the party as it stands now, paid off ones included.
std::vector<PendingBill> frmCashBankEntry::PartyBillsNow() const
{
    return PendingBills(*CompanyConnection, book_, PartyCodeBox()->text().trimmed().toLongLong(),
                        YearEndDate, -1e12);
}

namespace {

// The bill a settlement names among the party's bills (a bill of the year by its kind and serial,
// an opening bill by its number within its record as well); nullptr for one no longer stored.
const PendingBill* ListedBill(const std::vector<PendingBill>& bills, const Settlement& s)
{
    for (const PendingBill& b : bills)
        if (b.Type == s.SalPurType && b.SrNo == s.SalPurSrNo && b.InvoiceNo == s.BillNo)
            return &b;
    return nullptr;
}

// The bill as this voucher settles it: what other vouchers settled of it, and what was open before
// this voucher, whose own settlement `own` was of those settled.
PendingBill OpenBeforeVoucher(PendingBill bill, double own)
{
    bill.Settled = (Money::FromDouble(bill.Settled) - Money::FromDouble(own)).ToDouble();
    bill.Balance =
        (Money::FromDouble(bill.InvoiceAmt) - Money::FromDouble(bill.Settled)).ToDouble();
    return bill;
}

} // namespace

// The stored voucher's settlements, each against its bill as it stands now: received or paid by
// other vouchers, and what was open before this voucher.
void frmCashBankEntry::ShowSettlements(qlonglong srNo)
{
    const std::vector<Settlement> settlements =
        LoadSettlements(*CompanyConnection, book_.Type, srNo);
    if (settlements.empty())
        return;
    const std::vector<PendingBill> bills = PartyBillsNow();
    QList<QStringList> lines;
    for (const Settlement& s : settlements) {
        PendingBill bill;
        bill.SrNo = s.SalPurSrNo;
        bill.Type = s.SalPurType;
        bill.InvoiceNo = s.BillNo;
        if (const PendingBill* now = ListedBill(bills, s))
            bill = *now;
        bill = OpenBeforeVoucher(bill, s.Amount);
        // "Bill Clear" shows the mark this voucher set. An update keeps the mark as the file
        // holds it then, unless the line's question is answered again: a mark set on (or taken
        // off by) the mark-as-cleared form meanwhile is not the voucher's to write or take off.
        lines << GridLine(bill, s.Amount, true, s.Clear);
    }
    grid_->LoadLines(lines, colMark);
    ShowTotals(false);
    // A bill deleted (or given another party) from outside since: said, not written back unseen.
    CashBankVoucher voucher;
    voucher.Type = book_.Type;
    voucher.PartyCode = PartyCodeBox()->text().trimmed().toLongLong();
    const std::vector<Settlement> gone = GoneBills(*CompanyConnection, voucher, settlements);
    if (!gone.empty())
        MsgBox(GoneBillsShownMessage(gone), vbExclamation, kTitle);
}

// After a refused write: each listed bill's amount, what other vouchers settled of it and what it
// owes, as the file holds them now; the amounts typed against the bills and their "Bill Clear"
// stay. The box opens over the amount settled against `bill`, to be typed again.
QWidget* frmCashBankEntry::ShowBalancesNow(const Settlement& bill)
{
    const std::vector<PendingBill> bills = PartyBillsNow();
    const std::vector<Settlement> stored =
        Record().IsNewRecordState()
            ? std::vector<Settlement>()
            : LoadSettlements(*CompanyConnection, book_.Type, txtSrNo->text().toLongLong());
    int billRow = -1;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (grid_->IsEmptyLine(r))
            continue;
        const Settlement line{MSHFlexGrid1->TextMatrix(r, colSrNo).toLongLong(),
                              MSHFlexGrid1->TextMatrix(r, colType),
                              MSHFlexGrid1->TextMatrix(r, colBillNo)};
        if (line.SalPurType == bill.SalPurType && line.SalPurSrNo == bill.SalPurSrNo &&
            line.BillNo == bill.BillNo)
            billRow = r;
        const PendingBill* now = ListedBill(bills, line);
        if (!now)
            continue;
        double own = 0;
        for (const Settlement& s : stored)
            if (ListedBill(bills, s) == now)
                own = s.Amount;
        const PendingBill shown = OpenBeforeVoucher(*now, own);
        MSHFlexGrid1->SetTextMatrix(r, colInvoiceAmt, MoneyText(shown.InvoiceAmt));
        MSHFlexGrid1->SetTextMatrix(r, colSettled, MoneyText(shown.Settled));
        MSHFlexGrid1->SetTextMatrix(r, colBalance, MoneyText(shown.Balance));
    }
    GridTotals();
    if (billRow < 1)
        return MSHFlexGrid1;
    MSHFlexGrid1->SetRow(billRow);
    MSHFlexGrid1->SetCol(colAdjusted);
    MoveGridTextBox();
    return txtGridTextBox;
}

QString frmCashBankEntry::LineBill(int row) const
{
    return MSHFlexGrid1->TextMatrix(row, colType) + u'|' + MSHFlexGrid1->TextMatrix(row, colSrNo) +
           u'|' + MSHFlexGrid1->TextMatrix(row, colBillNo);
}

std::vector<Settlement> frmCashBankEntry::SettlementsFromGrid() const
{
    std::vector<Settlement> settlements;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (MSHFlexGrid1->TextMatrix(r, colMark) != kSelected)
            continue;
        // A line loaded from the stored voucher and not answered since keeps the file's mark.
        settlements.push_back(
            {MSHFlexGrid1->TextMatrix(r, colSrNo).toLongLong(),
             MSHFlexGrid1->TextMatrix(r, colType), MSHFlexGrid1->TextMatrix(r, colBillNo),
             ValueOfText(MSHFlexGrid1->TextMatrix(r, colAdjusted)),
             MSHFlexGrid1->TextMatrix(r, colClear) == kYes, !answered_.contains(LineBill(r)),
             ValueOfText(MSHFlexGrid1->TextMatrix(r, colBalance))});
    }
    return settlements;
}

QStringList frmCashBankEntry::SettledLines() const
{
    QStringList lines;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        if (MSHFlexGrid1->TextMatrix(r, colMark) == kSelected)
            lines << LineBill(r) + u'|' + MSHFlexGrid1->TextMatrix(r, colAdjusted) + u'|' +
                         MSHFlexGrid1->TextMatrix(r, colClear);
    return lines;
}

bool frmCashBankEntry::LeaveChangedSettlements()
{
    if (Record().IsNewRecordState() || SettledLines() == storedLines_)
        return true;
    return MsgBox(QStringLiteral("The Settled Bills Have Been Changed. Want To Continue Without "
                                 "Updating...?"),
                  vbYesNo + vbQuestion + vbDefaultButton2,
                  QStringLiteral("Update Current Record")) == vbYes;
}

// ---- Typing the amounts -----------------------------------------------------------------------

// The box over a bill this voucher settles shows the amount set against it, to be typed over; over
// any other bill it offers what is still unadjusted of the voucher.
void frmCashBankEntry::MoveGridTextBox()
{
    grid_->MoveGridTextBox();
    const int end = int(txtGridTextBox->text().size());
    if (MSHFlexGrid1->TextMatrix(MSHFlexGrid1->Row(), colMark) == kSelected) {
        txtGridTextBox->setSelection(0, end);
        return;
    }
    const double rest = ValueOfText(txtAmount->text()) - ValueOfText(txtPayAmount->text());
    txtGridTextBox->setText(MoneyText(rest));
    txtGridTextBox->setCursorPosition(txtGridTextBox->text().size());
}

void frmCashBankEntry::ValidateLine(int, QString&) {}

// Enter on a settled bill whose amount was not typed over moves on and leaves the line as it is:
// walking down a stored voucher's bills changes none of them and asks nothing.
bool frmCashBankEntry::EnterOnColumn(int)
{
    const int row = MSHFlexGrid1->Row();
    if (MSHFlexGrid1->TextMatrix(row, colMark) == kSelected && !FloatingBoxTyped(txtGridTextBox) &&
        txtGridTextBox->text() == MSHFlexGrid1->TextMatrix(row, colAdjusted))
        NextBill();
    else
        CommitAdjusted();
    return true;
}

// Only an amount typed over "Amount Adjusted" is taken; the box moved onto another column by the
// arrows takes nothing.
bool frmCashBankEntry::LeaveOnColumn(int col)
{
    if (col == colAdjusted)
        WriteAdjusted();
    return true;
}

// The box stands only over a listed bill's "Amount Adjusted", as a click opens it there.
bool frmCashBankEntry::BoxOverCell(int row, int col)
{
    return col == colAdjusted && !grid_->IsEmptyLine(row);
}

void frmCashBankEntry::CommitAdjusted()
{
    if (WriteAdjusted())
        NextBill();
}

bool frmCashBankEntry::WriteAdjusted()
{
    const int row = MSHFlexGrid1->Row();
    const QString text = txtGridTextBox->text().trimmed();
    if (!IsNumericText(text)) {
        MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
        txtGridTextBox->setText(QStringLiteral("0"));
        return false;
    }
    const double value = ValueOfText(text);
    txtGridTextBox->setText(MoneyText(value));
    MSHFlexGrid1->SetTextMatrix(row, colAdjusted, txtGridTextBox->text());
    if (value != 0) {
        MSHFlexGrid1->SetTextMatrix(row, colMark, kSelected);
        const bool clear =
            MsgBox(QStringLiteral("Mark OutStanding As Clear....?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Clear Bill")) == vbYes;
        MSHFlexGrid1->SetTextMatrix(row, colClear, clear ? kYes : QString());
        answered_.insert(LineBill(row));
    } else {
        // Not settled by this voucher after all.
        txtGridTextBox->clear();
        MSHFlexGrid1->SetTextMatrix(row, colAdjusted, QStringLiteral("0"));
        MSHFlexGrid1->SetTextMatrix(row, colMark, QString());
        MSHFlexGrid1->SetTextMatrix(row, colClear, QString());
    }
    GridTotals();
    return true;
}

void frmCashBankEntry::NextBill()
{
    const int row = MSHFlexGrid1->Row();
    if (row >= MSHFlexGrid1->Rows() - 1) {
        txtGridTextBox->hide();
        if (ValueOfText(txtExtraAmount[0]->text()) == 0)
            RecordEntryForm::FocusIfUsable(cmdNarration);
        else
            RecordEntryForm::FocusIfUsable(cmdAddLessName[0]);
        return;
    }
    MSHFlexGrid1->SetRow(row + 1);
    MSHFlexGrid1->SetCol(colAdjusted);
    MoveGridTextBox();
}

// ---- Totals -------------------------------------------------------------------------------

// The short payment is proposed as add/less line 1 unless the line is a stored voucher's own
// posting (a discount saved with it): settling bills later does not replace it.
void frmCashBankEntry::GridTotals()
{
    ShowTotals(!keepAddLess1_);
}

// A bill taken out of the list takes its amounts out of the totals at once, and out of the
// write-off: the voucher no longer settles it, so it writes off nothing of it. A stored voucher's
// own add/less line 1 is changed only where it is that write-off.
void frmCashBankEntry::LineDeleted(const QStringList& cells)
{
    if (cells.value(colMark) != kSelected)
        return; // it settled nothing: no total holds it
    if (!keepAddLess1_) {
        GridTotals();
        return;
    }
    const Money writtenOff =
        MoneyOfText(txtClearBillAmount->text()) - MoneyOfText(txtClearAmount->text());
    const bool isWriteOff = MoneyOfText(txtExtraAmount[0]->text()) == writtenOff;
    ShowTotals(isWriteOff);
}

// The sums over the bills this voucher settles, and over those among them to be marked cleared;
// what is left unpaid on the cleared ones is written off through add/less line 1.
void frmCashBankEntry::ShowTotals(bool proposeShortPayment)
{
    Money bills, paid, clearBills, clearPaid;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        if (MSHFlexGrid1->TextMatrix(r, colMark) != kSelected)
            continue;
        const Money balance = MoneyOfText(MSHFlexGrid1->TextMatrix(r, colBalance));
        const Money adjusted = MoneyOfText(MSHFlexGrid1->TextMatrix(r, colAdjusted));
        bills += balance;
        paid += adjusted;
        if (MSHFlexGrid1->TextMatrix(r, colClear) == kYes) {
            clearBills += balance;
            clearPaid += adjusted;
        }
    }
    txtClearBillAmount->setText(MoneyText(clearBills));
    txtClearAmount->setText(MoneyText(clearPaid));
    txtSelectedBillsAmount->setText(MoneyText(bills));
    txtPayAmount->setText(MoneyText(paid));
    if (proposeShortPayment)
        txtExtraAmount[0]->setText(MoneyText(clearBills - clearPaid));
}
