/*
 * Holds the shared behaviour of a bill form's boxes: it builds them, fills them from a BillHeader
 * and reads them back into one. Account look-ups run through HelpForField, a member that
 * DisplayName and GetCurBalance read to know which account is meant, so the code box and
 * HelpForField are set before either is called. The construction methods leave their widgets in
 * member pointers that the other methods use without a null check, so a form makes its boxes
 * first. BoxNamedBy and BoxOfFinding turn the text of a refused check into the control that should
 * take the focus.
 */
#include "bills/common/BillFormBoxes.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "bills/common/BillHeader.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/AccountBalance.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

namespace {

// The number is cut toward zero, so a reading of 12.9 becomes code 12.
qlonglong CodeOf(const QLineEdit* box)
{
    return static_cast<qlonglong>(LeadingValue(box->text()));
}

double ValueOf(const QLineEdit* box)
{
    return LeadingValue(box->text());
}

// A picker value that holds no date comes back as an invalid QDate, not as today.
QDate DateOf(const DTPicker* picker)
{
    return picker->Value().toDate();
}

// Code, percentage and amount are passed by position, in the order BillTax is initialised.
BillTax TaxOf(const QLineEdit* code, const QLineEdit* per, const QLineEdit* amt)
{
    return BillTax{CodeOf(code), ValueOf(per), ValueOf(amt)};
}

} // namespace

// The role is matched exactly, case included; any text other than "Party" or "Agent" lands on the
// book label. The amount goes in with its sign, since the label text is made from it.
void BillFormBoxes::CrDbDisplay(double amount, const QString& role)
{
    QLabel* label = role == QLatin1String("Party")   ? lblPartyStatus
                    : role == QLatin1String("Agent") ? lblAgentStatus
                                                     : lblBookStatus;
    label->setText(CrDbText(amount));
}

// At most one side is refreshed per call, the one HelpForField names. With another field there,
// such as a tax or item look-up, no box changes.
void BillFormBoxes::GetCurBalance()
{
    struct Side
    {
        const char* field;
        QLineEdit* code;
        QLineEdit* balance;
        const char* side;
    };
    // The table is built anew on each call, so it takes the box pointers as they are now. Its
    // field names must stay equal to the strings the look-ups put in HelpForField.
    const Side sides[] = {
        {"PartyName", txtPartyCode, txtPartyCurBal, "Party"},
        {"AgentName", txtAgentCode, txtAgentCurBal, "Agent"},
        {"BookName", txtBookCode, txtBookCurBal, "Book"},
    };
    for (const Side& s : sides) {
        if (HelpForField != QLatin1String(s.field))
            continue;
        // Text that is not a whole number converts to 0 here, so the balance is then asked for
        // account 0.
        const std::optional<double> balance =
            AccountCurrentBalance(*CompanyConnection, s.code->text().toLongLong());
        // No balance of this account: the box shows none, not the balance of the one before.
        s.balance->setText(balance ? MoneyText(std::abs(*balance)) : QString());
        // The side label is rewritten even without a balance, as for 0, so the side of the
        // previous account does not linger. A balance of -250.50 puts 250.50 in the box and leaves
        // the sign to this label.
        CrDbDisplay(balance.value_or(0), QString::fromLatin1(s.side));
    }
}

// HelpForField is changed here and not put back, so it still names the party afterwards.
void BillFormBoxes::DefaultPartyCodeName()
{
    txtPartyCode->setText(QStringLiteral("1"));
    HelpForField = QStringLiteral("PartyName");
    DisplayName();
}

void BillFormBoxes::DefaultBookCodeName()
{
    txtBookCode->setText(defaultBook_);
    HelpForField = QStringLiteral("BookName");
    DisplayName();
}

void BillFormBoxes::GetCurrentStock()
{
    ShowItemStock(txtItmCode, txtItmStk);
}

void BillFormBoxes::GetBatchNoExpiryDateAndMfg()
{
    ShowItemBatch(txtItmCode, txtBatchNo, txtExpiryDate, txtMfgName);
}

// A tag that is no number is looked up as code 0. When no item has the code, the item boxes, the
// stock and the focus stay as they were.
void BillFormBoxes::FindRecordItem(const QString& tag)
{
    const auto item = FirstRow(
        *CompanyConnection, QStringLiteral("SELECT Code, Name FROM tbl_ItemMaster WHERE Code = ?"),
        {tag.toLongLong()});
    if (!item)
        return;
    txtItmCode->setText(PlainText(item->value(QStringLiteral("Code"))));
    txtItmName->setText(PlainText(item->value(QStringLiteral("Name"))));
    // The stock read-out works from txtItmCode, so it must follow the filling of that box.
    GetCurrentStock();
    RecordEntryForm::FocusIfUsable(txtPieces);
}

// No agent, no balance: the box stays empty rather than showing a 0 of no account.
void BillFormBoxes::ClearAgent()
{
    txtAgentCode->clear();
    txtAgentName->clear();
    txtAgentCurBal->clear();
    lblAgentStatus->clear();
}

// Only copies: nothing is checked here, and Type is left for the caller to fill. The due date is
// not read either, as it is derived from the bill date and the due days.
void BillFormBoxes::ReadHeaderBoxes(BillHeader& bill) const
{
    bill.SrNo = CodeOf(txtSrNo);
    // The check is copied, not moved out, so the form still holds it when the boxes are read
    // again.
    bill.MadeFrom = madeFrom_;
    bill.Date = DateOf(dtBillDt);
    bill.BVno = txtBillNo->text();
    bill.AccCode = CodeOf(txtPartyCode);
    bill.AgentCode = CodeOf(txtAgentCode);
    bill.BookCode = CodeOf(txtBookCode);
    bill.VAT = TaxOf(txtVATCode, txtVATPer, txtVATAmt);
    bill.VATADD = TaxOf(txtVATADDCode, txtVATADDPer, txtVATADDAmt);
    bill.FreightAmt = ValueOf(txtFreightAmt);
    bill.DisAmt = ValueOf(txtDisAmt);
    bill.BasicAmt = ValueOf(txtBillAmtSub);
    bill.InvoiceAmt = ValueOf(txtBillAmtTot);
    bill.OrdNo = txtOrdNo->text();
    bill.OrdDt = DateOf(dtOrdDt);
    bill.LRNo = txtLRNo->text();
    bill.LRDt = DateOf(dtLRDt);
    bill.Tpt = txtTpt->text();
    bill.ChlNo = txtChlNo->text();
    bill.ChlDt = DateOf(dtChlDt);
    bill.DueDays = int(ValueOf(txtDueDays));
}

// Each account goes through the same three steps: code into its box, HelpForField set, DisplayName
// called. Setting HelpForField later would look up the account of the step before. The book comes
// last, so HelpForField ends as "BookName".
void BillFormBoxes::ShowBillAccounts(const BillHeader& bill)
{
    txtSrNo->setText(QString::number(bill.SrNo));
    txtBillNo->setText(bill.BVno);
    dtBillDt->SetValue(bill.Date);
    txtPartyCode->setText(QString::number(bill.AccCode));
    HelpForField = QStringLiteral("PartyName");
    DisplayName();
    // Cleared before the test, so a bill without an agent does not keep the agent of the bill
    // shown before it.
    ClearAgent();
    if (bill.AgentCode != 0) {
        txtAgentCode->setText(QString::number(bill.AgentCode));
        HelpForField = QStringLiteral("AgentName");
        DisplayName();
    }
    txtBookCode->setText(QString::number(bill.BookCode));
    HelpForField = QStringLiteral("BookName");
    DisplayName();
}

// The bill date stands in for a missing date in the picker only; `bill` itself is unchanged. The
// due date box is not touched here, so it needs UpdateDueDate after the due days are set.
void BillFormBoxes::ShowDespatch(const BillHeader& bill)
{
    txtChlNo->setText(bill.ChlNo);
    dtChlDt->SetValue(bill.ChlDt.isValid() ? bill.ChlDt : bill.Date);
    txtOrdNo->setText(bill.OrdNo);
    dtOrdDt->SetValue(bill.OrdDt.isValid() ? bill.OrdDt : bill.Date);
    txtLRNo->setText(bill.LRNo);
    dtLRDt->SetValue(bill.LRDt.isValid() ? bill.LRDt : bill.Date);
    txtTpt->setText(bill.Tpt);
    txtDueDays->setText(QString::number(bill.DueDays));
}

// Bill date 25 March with 10 due days gives 4 April; a fraction of a day is dropped. Negative days
// would move the date back.
void BillFormBoxes::UpdateDueDate()
{
    const QDate date = DateOf(dtBillDt);
    txtDueDate->setText(FormatDate(txtDueDays->text().isEmpty()
                                       ? date
                                       : date.addDays(qint64(LeadingValue(txtDueDays->text())))));
}

void BillFormBoxes::BillDateLeft()
{
    const QDate date = DateOf(dtBillDt);
    // Whatever the three pickers held is replaced, dates entered by hand included.
    for (DTPicker* picker : {dtChlDt, dtOrdDt, dtLRDt})
        picker->SetValue(date);
    txtDueDate->setText(FormatDate(date));
}

// Entries are tried in table order and the first matching start wins, so a longer text must stand
// before a shorter one that begins it. The comparison is case-sensitive.
QWidget* BillFormBoxes::BoxOfFinding(const QString& finding,
                                     std::initializer_list<std::pair<const char*, QWidget*>> table)
{
    for (const auto& [start, box] : table) {
        // A null box is skipped and the search goes on, which lets a form list controls it has not
        // made.
        if (!box || !finding.startsWith(QLatin1String(start)))
            continue;
        // A box on a page of the tab strip is shown with its page.
        for (QWidget* w = box; w && SSTab1; w = w->parentWidget())
            if (const int page = SSTab1->indexOf(w); page >= 0) {
                // The climb from the box through its parents ends at the widget that is itself a
                // tab page. The page is switched before the visibility test below, because a
                // control on a page not shown counts as hidden.
                SSTab1->setCurrentIndex(page);
                break;
            }
        // A matching box that cannot take the focus ends the search; later entries are not tried.
        return box->isVisible() && box->isEnabled() ? box : nullptr;
    }
    return nullptr;
}

// With a VAT amount of 125 and code 0 the VAT pick is returned. With an amount of 0, or a code
// present, the answer is the additional pick, without looking at the additional boxes, so call it
// only when one of the two accounts is known to be missing.
QWidget* BillFormBoxes::MissingVatPick(QWidget* vatPick, QWidget* additionalPick) const
{
    return ValueOf(txtVATAmt) != 0 && CodeOf(txtVATCode) == 0 ? vatPick : additionalPick;
}

QWidget* BillFormBoxes::BoxNamedBy(const QString& finding)
{
    // These texts must match the beginnings of the messages the bill checks produce; a reworded
    // message simply finds no box. Party, book and items lead to their pick buttons, since those
    // are chosen by look-up.
    return BoxOfFinding(finding, {
                                     {"Date (Bill)", dtBillDt},
                                     {"Date (Challan)", dtChlDt},
                                     {"Date (L.R)", dtLRDt},
                                     {"Date (Order)", dtOrdDt},
                                     {"Bill No. Not Entered", txtBillNo},
                                     {"This Bill No. Already Exists", txtBillNo},
                                     {"Party Not Entered", cmdGetPartyName},
                                     {"Purchase Book Not Entered", cmdGetBookName},
                                     {"Sale Book Not Entered", cmdGetBookName},
                                     {"Transactions Not Entered", cmdGetItemName},
                                 });
}

void BillFormBoxes::MakeBillNumberBoxes(QWidget* parent, const QString& title)
{
    lblTitle = Named<QLabel>(parent, QStringLiteral("lblTitle"));
    lblTitle->setText(title);
    txtSrNo = Named<QLineEdit>(parent, QStringLiteral("txtSrNo"));
    txtSrNo->setReadOnly(true);
    // The serial is shown only: a form opening takes the keys at the bill number, not here.
    txtSrNo->setFocusPolicy(Qt::NoFocus);
    txtType = Named<QLineEdit>(parent, QStringLiteral("txtType"));
    txtBillNo = Named<QLineEdit>(parent, QStringLiteral("txtBillNo"));
    txtBillNo->setMaxLength(50);
    cmdNarrationBillNo = BillButton(parent, QStringLiteral("cmdNarrationBillNo"));
}

void BillFormBoxes::MakeBatchBoxes(QWidget* parent)
{
    txtBatchNo = Named<QLineEdit>(parent, QStringLiteral("txtBatchNo"));
    txtExpiryDate = Named<QLineEdit>(parent, QStringLiteral("txtExpiryDate"));
    txtMfgName = Named<QLineEdit>(parent, QStringLiteral("txtMfgName"));
    lblBatchNo = Named<QLabel>(parent, QStringLiteral("lblBatchNo"));
    lblBatchNo->setText(QStringLiteral("Batch No :"));
    lblExpiryDate = Named<QLabel>(parent, QStringLiteral("lblExpiryDate"));
    lblExpiryDate->setText(QStringLiteral("Exp. :"));
    lblMfgName = Named<QLabel>(parent, QStringLiteral("lblMfgName"));
    lblMfgName->setText(QStringLiteral("Mfg :"));
}

// Must run before MakeBillLines, which dereferences the grid and hands on the three totals.
// Read-only stops typing, while setText from code still works.
void BillFormBoxes::MakeGridAndTotals(QWidget* page)
{
    MSHFlexGrid1 = Named<FlexGrid>(page, QStringLiteral("MSHFlexGrid1"));
    txtPiecesTot = Named<QLineEdit>(page, QStringLiteral("txtPiecesTot"));
    txtQtyTot = Named<QLineEdit>(page, QStringLiteral("txtQtyTot"));
    txtAmtTot = Named<QLineEdit>(page, QStringLiteral("txtAmtTot"));
    for (QLineEdit* total : {txtPiecesTot, txtQtyTot, txtAmtTot}) {
        total->setReadOnly(true);
        SetBackColor(*total, LightOrange);
    }
}

// The three options share Frame7 as parent, which makes them exclude one another. None is checked
// here, so the form has to choose the starting one.
void BillFormBoxes::MakeDiscountBasis(QWidget* page)
{
    Frame7 = Named<QGroupBox>(page, QStringLiteral("Frame7"));
    Frame7->setTitle(QStringLiteral("Discount On"));
    optBasicAmt = Named<QRadioButton>(Frame7, QStringLiteral("optBasicAmt"));
    optBasicAmt->setText(QStringLiteral("&Basic Amt."));
    optBasicAmtDiscounted = Named<QRadioButton>(Frame7, QStringLiteral("optBasicAmtDiscounted"));
    optBasicAmtDiscounted->setText(QStringLiteral("Basic Amt. (&Discounted)"));
    optFullAmt = Named<QRadioButton>(Frame7, QStringLiteral("optFullAmt"));
    optFullAmt->setText(QStringLiteral("&Full Amt."));
    auto* options = new QHBoxLayout(Frame7);
    for (QRadioButton* o : {optBasicAmt, optBasicAmtDiscounted, optFullAmt})
        options->addWidget(o);
}

void BillFormBoxes::MakeDueBoxes(QWidget* page)
{
    txtDueDays = Named<QLineEdit>(page, QStringLiteral("txtDueDays"));
    txtDueDate = Named<QLineEdit>(page, QStringLiteral("txtDueDate"));
    txtDueDate->setReadOnly(true);
    SetBackColor(*txtDueDate, LightOrange);
}

// The box pointers are copied as they stand, so the item boxes, the pick button and the grid must
// exist by now. Lines() dereferences lines_ and may be used only after this call.
void BillFormBoxes::MakeBillLines(Form& form, BillItemOptions options)
{
    // The boxes are matched by position, so their order must follow the fields of BillItemBoxes.
    const BillItemBoxes boxes{cmdGetItemName, txtItmCode, txtItmName, txtDescription,
                              txtPieces,      txtQty,     txtRate,    txtItmAmt,
                              txtPiecesTot,   txtQtyTot,  txtAmtTot};
    lines_ = new BillItemLines(form, *MSHFlexGrid1, boxes, std::move(options));
    // The cmdTrn members are further names for buttons that the line entry supplies; no second set
    // is made.
    cmdTrnNew = lines_->Button(GridLineEntry::btnNew);
    cmdTrnSave = lines_->Button(GridLineEntry::btnSave);
    cmdTrnUpdate = lines_->Button(GridLineEntry::btnUpdate);
    cmdTrnDelete = lines_->Button(GridLineEntry::btnDelete);
    cmdTrnRefresh = lines_->Button(GridLineEntry::btnRefresh);
}

// NameCaptions is read when the row is added, so it must be set before; changing it later does not
// alter a row already laid out. The caption labels are children of `head` and are deleted with it.
void BillFormBoxes::AddPartyRow(BillRowsLayout& rows, QWidget* head)
{
    if (NameCaptions)
        rows.Add(QStringLiteral("Party Code :"),
                 {txtPartyCode, cmdGetPartyName, new QLabel(QStringLiteral("Party Name :"), head),
                  txtPartyName, new QLabel(QStringLiteral("Current Balance :"), head),
                  txtPartyCurBal, lblPartyStatus});
    else
        rows.Add(QStringLiteral("Party Code :"),
                 {txtPartyCode, cmdGetPartyName, txtPartyName,
                  new QLabel(QStringLiteral("Balance :"), head), txtPartyCurBal, lblPartyStatus});
}

void BillFormBoxes::AddAgentRow(BillRowsLayout& rows, QWidget* head)
{
    if (NameCaptions)
        rows.Add(QStringLiteral("Agent Code :"),
                 {txtAgentCode, cmdGetAgentName, new QLabel(QStringLiteral("Agent Name :"), head),
                  txtAgentName, new QLabel(QStringLiteral("Current Balance :"), head),
                  txtAgentCurBal, lblAgentStatus, cmdClearAgent});
    else
        rows.Add(QStringLiteral("Agent Code :"), {txtAgentCode, cmdGetAgentName, txtAgentName,
                                                  new QLabel(QStringLiteral("Balance :"), head),
                                                  txtAgentCurBal, lblAgentStatus, cmdClearAgent});
}

// The caption is a widget from the caller, unlike the fixed texts of the party and agent rows, so
// each form can word it.
void BillFormBoxes::AddBookRow(BillRowsLayout& rows, QWidget* head, QWidget* caption)
{
    if (NameCaptions)
        rows.Add(caption,
                 {txtBookCode, cmdGetBookName, new QLabel(QStringLiteral("Book Name :"), head),
                  txtBookName, new QLabel(QStringLiteral("Current Balance :"), head), txtBookCurBal,
                  lblBookStatus});
    else
        rows.Add(caption,
                 {txtBookCode, cmdGetBookName, txtBookName,
                  new QLabel(QStringLiteral("Balance :"), head), txtBookCurBal, lblBookStatus});
}
