/*
 * Builds the purchase bill's boxes as a head above three tabs and dresses them for the kind of
 * bill the form was opened for. The constructor makes the controls, then the record part, then the
 * layout, and wires the handlers last, because later steps use pointers that earlier ones filled.
 * Form_Load sets the texts that depend on the kind before it starts the record part. The line
 * callbacks tie the tabs together: the lines' total flows into the tax tab, and the focus follows
 * when the last line is done.
 */
#include "bills/purchase/frmPurchaseEntry.h"
#include "shell/lookup/LedgerVoucher.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

void Shade(QLineEdit* box, const QColor& colour)
{
    SetBackColor(*box, colour);
}

// An explicit hide outlasts the showing of the parent, so controls hidden while the form is being
// built stay hidden when it opens. They still exist and can hold text.
void HideAll(std::initializer_list<QWidget*> controls)
{
    for (QWidget* c : controls)
        c->setVisible(false);
}

} // namespace

// The kind is read once, when the form loads; every bill it keeps is of that type.
frmPurchaseEntry::frmPurchaseEntry()
    : BillFormOf(PurchaseKind, PurchaseTypeOfKind(PurchaseKind), QStringLiteral("3"))
{
    setObjectName(QStringLiteral("frmPurchaseEntry"));
    SetCaption(QStringLiteral("Purchase Entry"));
    // The order matters: BuildItemTab creates SSTab1, to which the next two methods add their
    // pages, and BuildLayout takes the button panel from Record(), so MakeBillRecord goes before
    // it.
    BuildHeader();
    BuildItemTab();
    BuildTaxTab();
    BuildDespatchTab();
    MakeBillRecord();
    BuildLayout();
    WireKeys();
    WireAmounts();
    WireLookups();
}

// Makes the controls above the tabs with the form as their parent for the time being; BuildLayout
// moves them into the head panel.
void frmPurchaseEntry::BuildHeader()
{
    MakeBillNumberBoxes(this, QStringLiteral("Purchase Entry"));
    // The type is fixed when the form is created and filled in by Form_Load, so it cannot be typed
    // over.
    txtType->setReadOnly(true);
    txtInvDocTypeCode = Named<QLineEdit>(this, QStringLiteral("txtInvDocTypeCode"));
    txtInvDocTypeName = Named<QLineEdit>(this, QStringLiteral("txtInvDocTypeName"));
    txtInvDocTypeName->setReadOnly(true);
    cmdGetInvDocTypeName = BillButton(this, QStringLiteral("cmdGetInvDocTypeName"));
    dtBillDt = Named<DTPicker>(this, QStringLiteral("dtBillDt"));

    MakeAccountBoxes(this, QStringLiteral("Party"), txtPartyCode, txtPartyName, txtPartyCurBal,
                     lblPartyStatus, cmdGetPartyName);
    MakeAccountBoxes(this, QStringLiteral("Agent"), txtAgentCode, txtAgentName, txtAgentCurBal,
                     lblAgentStatus, cmdGetAgentName);
    MakeAccountBoxes(this, QStringLiteral("Book"), txtBookCode, txtBookName, txtBookCurBal,
                     lblBookStatus, cmdGetBookName);
    // The ampersand makes C the button's shortcut letter; the tab captions mark theirs in the same
    // way.
    cmdClearAgent = BillButton(this, QStringLiteral("cmdClearAgent"), QStringLiteral("&Clear"));
    NarrowToCaption(cmdClearAgent);
    // This label is a member, unlike most captions, because Form_Load changes its text for a
    // general purchase.
    lblBookExpCode = Named<QLabel>(this, QStringLiteral("lblBookExpCode"));
    lblBookExpCode->setText(QStringLiteral("Book Code :"));
    Shade(txtSrNo, LightOrange);
    Shade(txtInvDocTypeName, LightOrange);

    // These boxes are made and placed like the others, but they are read-only, and Form_Load hides
    // them with their labels for every kind.
    MakeBatchBoxes(this);
    for (QLineEdit* box : {txtBatchNo, txtExpiryDate, txtMfgName})
        box->setReadOnly(true);
    // Shown on no bill of this build: the document type code and the bill number's narration.
    HideAll({txtInvDocTypeCode, cmdNarrationBillNo});
}

// Makes the tab widget and its first page, index 0: the boxes for one line, the line buttons, the
// grid and the totals.
void frmPurchaseEntry::BuildItemTab()
{
    SSTab1 = Named<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("&Item Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name) {
        return Named<QLineEdit>(page, QString::fromLatin1(name));
    };

    cmdGetItemName = BillButton(page, QStringLiteral("cmdGetItemName"));
    txtItmCode = box("txtItmCode");
    txtItmName = box("txtItmName");
    txtItmName->setReadOnly(true);
    Shade(txtItmName, Silver);
    txtItmStk = box("txtItmStk");
    txtItmStk->setReadOnly(true);
    // The label is held in a variable so that it can be hidden together with its box and placed in
    // the item row below.
    auto* stockLabel = new QLabel(QStringLiteral("Item Stock :"), page);
    // The item code and stock are out of sight, but their boxes must exist: the row below places
    // them, and the callback in MakeLines clears the stock box.
    HideAll({txtItmCode, txtItmStk, stockLabel});
    txtPieces = box("txtPieces");
    txtQty = box("txtQty");
    txtRate = box("txtRate");
    txtItmAmt = box("txtItmAmt");
    txtDescription = Named<QPlainTextEdit>(page, QStringLiteral("txtDescription"));
    txtDescription->setMaximumHeight(38);
    // Otherwise Tab would put a tab character into the remarks instead of moving on to the next
    // box.
    txtDescription->setTabChangesFocus(true);
    cmdNarrationDescription = BillButton(page, QStringLiteral("cmdNarrationDescription"));
    // Has to come before the rows at the end of this method, which place the grid and the three
    // totals.
    MakeGridAndTotals(page);

    // The picked item's whole name, on a row of its own so that its width does not widen the
    // columns of the rows below.
    ShowWholeNames(txtItmName);
    auto* item = new QWidget(page);
    auto* itemRow = new QHBoxLayout(item);
    itemRow->setContentsMargins(0, 0, 0, 0);
    itemRow->addWidget(new QLabel(QStringLiteral("Item Name :"), item));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGetItemName, txtItmName, txtItmCode,
                                                      stockLabel, txtItmStk}) {
        // The boxes were made on the page and move to the row's own widget here. A change of
        // parent does not undo an explicit hide, so the code, the stock and its label stay hidden.
        w->setParent(item);
        itemRow->addWidget(w);
    }
    // The stretch takes up the spare width, so the controls keep to the left.
    itemRow->addStretch(1);
    rows.AddWide(item, 8);
    rows.Add(QStringLiteral("Pieces :"),
             {txtPieces, new QLabel(QStringLiteral("Quantity :"), page), txtQty,
              new QLabel(QStringLiteral("Rate :"), page), txtRate,
              new QLabel(QStringLiteral("Amount :"), page), txtItmAmt});
    rows.Add(QStringLiteral("Item Remarks :"), {txtDescription, cmdNarrationDescription});
    // Runs once the line boxes and the grid are there, and before the first use of Lines() just
    // below.
    MakeLines();
    rows.AddWide(Lines().LineButtonPanel(), 8);
    rows.AddWide(MSHFlexGrid1, 8);
    rows.Add(QStringLiteral("Totals :"), {txtPiecesTot, txtQtyTot, txtAmtTot});
}

// Adds the second page, index 1, which the LinesDone callback opens by that number; a page put in
// front of it would send the user to the wrong tab.
void frmPurchaseEntry::BuildTaxTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("&Tax Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name) {
        return Named<QLineEdit>(page, QString::fromLatin1(name));
    };
    // The object names stand in the same order as the pointers that follow: button, code, name,
    // percentage, amount. A swapped pair would leave a pointer on the wrong box.
    MakeTaxBoxes(page, {"cmdTDSName", "txtTDSCode", "txtTDSName", "txtTDSPer", "txtTDSAmt"},
                 cmdTDSName, txtTDSCode, txtTDSName, txtTDSPer, txtTDSAmt);
    MakeTaxBoxes(page, {"cmdGetVATName", "txtVATCode", "txtVATName", "txtVATPer", "txtVATAmt"},
                 cmdGetVATName, txtVATCode, txtVATName, txtVATPer, txtVATAmt);
    MakeTaxBoxes(
        page,
        {"cmdGetVATADDName", "txtVATADDCode", "txtVATADDName", "txtVATADDPer", "txtVATADDAmt"},
        cmdGetVATADDName, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt);
    txtFreightAmt = box("txtFreightAmt");
    txtDisAmt = box("txtDisAmt");
    // Has to come before the next two lines, which use the option and the frame. With the frame
    // hidden the user cannot pick another discount basis, so the one checked here stands unless
    // code changes it.
    MakeDiscountBasis(page);
    optBasicAmt->setChecked(true);
    Frame7->setVisible(false);
    txtBillAmtSub = box("txtBillAmtSub");
    // Read-only because the figure is a copy: the AfterTotals callback overwrites it with the
    // total of the lines.
    txtBillAmtSub->setReadOnly(true);
    Shade(txtBillAmtSub, LightOrange);
    txtBillAmtTot = box("txtBillAmtTot");

    // A tax account's "..." and whole name take two columns; the boxes of the other rows stand
    // over both.
    rows.Add(QStringLiteral("Bill Amt (Sub Total) :"), {txtBillAmtSub});
    rows.Span(txtBillAmtSub, 2);
    rows.Add(QStringLiteral("T.D.S :"),
             {cmdTDSName, txtTDSName, txtTDSCode, txtTDSPer,
              new QLabel(QStringLiteral("TDS Amount :"), page), txtTDSAmt});
    rows.Add(QStringLiteral("Freight Amount :"), {txtFreightAmt});
    rows.Span(txtFreightAmt, 2);
    rows.Add(QStringLiteral("Discount Amount :"), {txtDisAmt});
    rows.Span(txtDisAmt, 2);
    rows.AddWide(Frame7);
    rows.Add(QStringLiteral("VAT :"),
             {cmdGetVATName, txtVATName, txtVATCode, txtVATPer,
              new QLabel(QStringLiteral("VAT Amount :"), page), txtVATAmt});
    rows.Add(QStringLiteral("A VAT :"),
             {cmdGetVATADDName, txtVATADDName, txtVATADDCode, txtVATADDPer,
              new QLabel(QStringLiteral("A VAT Amount :"), page), txtVATADDAmt});
    rows.Add(QStringLiteral("Total Bill Amount :"), {txtBillAmtTot});
    rows.Span(txtBillAmtTot, 2);
}

// Adds the third page: transport and due date in view, challan and order hidden. All of them are
// laid out in the same way, so the hidden ones differ only by the call at the end.
void frmPurchaseEntry::BuildDespatchTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("C&hallan / Transporter Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name, int maxLength) {
        auto* b = Named<QLineEdit>(page, QString::fromLatin1(name));
        // A length of 0 would leave Qt's own limit in place; the calls below all pass 50, which
        // stops typing at 50 characters.
        if (maxLength > 0)
            b->setMaxLength(maxLength);
        return b;
    };
    auto date = [page](const char* name) {
        return Named<DTPicker>(page, QString::fromLatin1(name));
    };
    txtChlNo = box("txtChlNo", 50);
    dtChlDt = date("dtChlDt");
    cmdNarrationChNo = BillButton(page, QStringLiteral("cmdNarrationChNo"));
    txtOrdNo = box("txtOrdNo", 50);
    dtOrdDt = date("dtOrdDt");
    cmdNarrationOrderNo = BillButton(page, QStringLiteral("cmdNarrationOrderNo"));
    txtLRNo = box("txtLRNo", 50);
    dtLRDt = date("dtLRDt");
    cmdNarrationLRNo = BillButton(page, QStringLiteral("cmdNarrationLRNo"));
    txtTpt = box("txtTpt", 50);
    cmdNarrationTransporter = BillButton(page, QStringLiteral("cmdNarrationTransporter"));
    MakeDueBoxes(page);

    // These four labels are held in variables because they are hidden with their boxes at the end;
    // the labels that stay in view are made where they are placed.
    auto* chlLabel = new QLabel(QStringLiteral("Chl. No. :"), page);
    auto* chlDateLabel = new QLabel(QStringLiteral("Chl. Date :"), page);
    auto* ordLabel = new QLabel(QStringLiteral("Order No. :"), page);
    auto* ordDateLabel = new QLabel(QStringLiteral("Order Date :"), page);
    rows.AddWide(chlLabel);
    // The caption is empty because the label has a row of its own above.
    rows.Add(QString(), {txtChlNo, cmdNarrationChNo, chlDateLabel, dtChlDt});
    rows.AddWide(ordLabel);
    rows.Add(QString(), {txtOrdNo, cmdNarrationOrderNo, ordDateLabel, dtOrdDt});
    rows.Add(QStringLiteral("L.R Number :"),
             {txtLRNo, cmdNarrationLRNo, new QLabel(QStringLiteral("L.R Date :"), page), dtLRDt});
    rows.Add(QStringLiteral("Transporter :"), {txtTpt, cmdNarrationTransporter});
    rows.Add(QStringLiteral("Due Days :"),
             {txtDueDays, new QLabel(QStringLiteral("Due Date :"), page), txtDueDate});
    // The challan and the order are kept with the bill without being shown: their date pickers
    // follow the bill date.
    HideAll({txtChlNo, dtChlDt, cmdNarrationChNo, txtOrdNo, dtOrdDt, cmdNarrationOrderNo, chlLabel,
             chlDateLabel, ordLabel, ordDateLabel});
}

// After the last line the taxes follow; a line in the boxes shows its item's stock.
void frmPurchaseEntry::MakeLines()
{
    // The callbacks below capture the form itself, so they must not be called after it is gone.
    BillItemOptions options;
    options.Title = QStringLiteral("Purchase Entry (Items)");
    options.RemarksTitle = QStringLiteral("Description");
    options.UpdateCaption = QStringLiteral("Update Item Details");
    options.RateDecimals = kRateDecimals;
    // MakeLines runs before the tax tab is built, so cmdTDSName is not set yet. That does no harm,
    // because the pointer is read through the form only when the callback runs, which must be
    // after BuildTaxTab.
    options.LinesDone = [this] {
        SSTab1->setCurrentIndex(1);
        RecordEntryForm::FocusIfUsable(cmdTDSName);
    };
    // The text is copied as it stands, so the subtotal on the tax tab shows the same digits as the
    // total under the grid. It also needs the tax tab to be built before it is called.
    options.AfterTotals = [this] { txtBillAmtSub->setText(txtAmtTot->text()); };
    // A negative row means that no stored line is in the boxes; the stock is then cleared so that
    // the figure of the item shown before does not linger.
    options.BoxesShown = [this](int row) {
        if (row < 0)
            txtItmStk->clear();
        else
            GetCurrentStock();
    };
    MakeBillLines(*this, std::move(options));
}

// Stacks the title, the head panel, the tabs and the record buttons from top to bottom. It creates
// only panels and captions; the boxes come from the methods before it.
void frmPurchaseEntry::BuildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    auto* head = new QWidget(this);
    BillRowsLayout rows(head);
    // A new head control must be added to this list as well as to a row below, because it was made
    // as a child of the form and not of the head panel.
    for (QWidget* w : std::initializer_list<QWidget*>{txtSrNo,
                                                      txtType,
                                                      txtBillNo,
                                                      cmdNarrationBillNo,
                                                      txtInvDocTypeCode,
                                                      txtInvDocTypeName,
                                                      cmdGetInvDocTypeName,
                                                      dtBillDt,
                                                      txtPartyCode,
                                                      txtPartyName,
                                                      txtPartyCurBal,
                                                      lblPartyStatus,
                                                      cmdGetPartyName,
                                                      txtAgentCode,
                                                      txtAgentName,
                                                      txtAgentCurBal,
                                                      lblAgentStatus,
                                                      cmdGetAgentName,
                                                      cmdClearAgent,
                                                      lblBookExpCode,
                                                      txtBookCode,
                                                      txtBookName,
                                                      txtBookCurBal,
                                                      lblBookStatus,
                                                      cmdGetBookName,
                                                      txtBatchNo,
                                                      txtExpiryDate,
                                                      txtMfgName,
                                                      lblBatchNo,
                                                      lblExpiryDate,
                                                      lblMfgName})
        w->setParent(head);
    // The bill's number and date on a line of their own, apart from the names' columns.
    rows.AddLine(new QLabel(QStringLiteral("Serial No :"), head),
                 {txtSrNo, txtType, new QLabel(QStringLiteral("Bill No. :"), head), txtBillNo,
                  cmdNarrationBillNo, new QLabel(QStringLiteral("Date :"), head), dtBillDt},
                 5);
    // The code box has its place in the row although BuildHeader has hidden it; the user sees only
    // the button and the name.
    rows.Add(QStringLiteral("Document Type :"),
             {txtInvDocTypeCode, cmdGetInvDocTypeName, txtInvDocTypeName});
    AddPartyRow(rows, head);
    AddAgentRow(rows, head);
    AddBookRow(rows, head, lblBookExpCode);
    // This row is placed for every kind, though Form_Load hides all its controls before the form
    // is used.
    rows.Add(QString(),
             {lblBatchNo, txtBatchNo, lblExpiryDate, txtExpiryDate, lblMfgName, txtMfgName});
    outer->addWidget(head);
    outer->addWidget(SSTab1);
    outer->addWidget(Record().ButtonPanel());
    // The first list has the serial number, type and code boxes, the second the balances,
    // quantities, rates, amounts and due-date boxes. A new box of either sort belongs in its list.
    CompactBillLayout(
        outer, {txtSrNo, txtType, txtPartyCode, txtAgentCode, txtBookCode, txtInvDocTypeCode},
        {txtPartyCurBal, txtAgentCurBal, txtBookCurBal, txtPieces,     txtQty,        txtRate,
         txtItmAmt,      txtTDSPer,      txtTDSAmt,     txtVATPer,     txtVATAmt,     txtVATADDPer,
         txtVATADDAmt,   txtFreightAmt,  txtDisAmt,     txtBillAmtSub, txtBillAmtTot, txtDueDays,
         txtDueDate,     txtPiecesTot,   txtQtyTot,     txtAmtTot},
        MSHFlexGrid1);
}

// The title, the Type box, the book field's caption and the default book follow the kind.
void frmPurchaseEntry::Form_Load()
{
    HideAll({lblBatchNo, txtBatchNo, lblExpiryDate, txtExpiryDate, lblMfgName, txtMfgName});
    // billType_ was settled in the constructor, so the box shows the type this form keeps,
    // whatever the selector says by now.
    txtType->setText(billType_);
    // The plain title is the starting value: a kind that matches neither test below keeps it,
    // along with the "Book Code :" caption set in BuildHeader.
    QString title = QStringLiteral("Purchase Entry");
    if (kind_ == QLatin1String("GenPur")) {
        title = QStringLiteral("General Purchase Entry");
        lblBookExpCode->setText(QStringLiteral("Expense Code :"));
    } else if (kind_ == QLatin1String("ReturnPurchase")) {
        title = QStringLiteral("Return Purchase Entry");
    }
    // The window caption and the heading inside the form are separate texts, so both are set from
    // the one title.
    SetCaption(title);
    lblTitle->setText(title);
    // This is shared with message code outside the form: the carton delete refusal, for one, joins
    // its parts with it. The two line feeds put an empty line between one message and the next.
    MsgLineBreak = QStringLiteral("\r\n\n");
    // The record part starts once the type, the title and the line break are set, and the opening
    // focus is taken last, when the load has finished with the boxes.
    Record().Form_Load();
    TakeOpeningFocus();
}

void frmPurchaseEntry::Form_Unload()
{
    LedgerOpenerClosed();
}

// Both objects are built during program start-up, before a form is opened, so nothing in this file
// calls them. They carry the same name as the object name set in the constructor.
static const FormRegistration registration{"frmPurchaseEntry", HooksOf<frmPurchaseEntry>()};
static const LedgerVoucherRegistration ledgerVoucher{"frmPurchaseEntry",
                                                     LedgerVoucherOf<frmPurchaseEntry>()};
