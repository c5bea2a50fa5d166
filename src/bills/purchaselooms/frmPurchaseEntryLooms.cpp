/*
 * Builds the weaving purchase form and prepares it for its kind of bill. The constructor makes the
 * header boxes, then the carton, tax and despatch pages, then the bill record, and only then lays
 * them out and wires them, because each stage uses pointers set by the stages before it. Many
 * boxes are hidden rather than left out, so their values stay with the bill. Each carton is one
 * grid row, whose amount is tied to its net weight and rate. Form_Load later sets the titles and
 * the carton rule by kind and type, then starts the record.
 */
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Hides each control itself rather than its parent. Qt remembers an explicit hide, so a box hidden
// while the pages are built stays hidden when it is later moved to another parent, put in a
// layout, or when the window is shown. Its text can still be read and set. Every pointer must
// already be made, since none is checked for null.
void HideAll(std::initializer_list<QWidget*> controls)
{
    for (QWidget* c : controls)
        c->setVisible(false);
}

} // namespace

// The kind comes from the PurchaseKind selector as it stands when the form is created, and the
// bill type is worked out from that same value, so the selector has to be set before the form is
// made.
frmPurchaseEntryLooms::frmPurchaseEntryLooms()
    : BillFormOf(PurchaseKind, PurchaseTypeOfKind(PurchaseKind), QStringLiteral("3"))
{
    // The same name appears in both registrations at the end and in the list of forms that share
    // the narration picks, so a rename has to be made in all of them together.
    setObjectName(QStringLiteral("frmPurchaseEntryLooms"));
    SetCaption(QStringLiteral("Purchase Entry"));
    BuildHeader();
    // The carton page comes before the other two because it creates SSTab1, which they take as
    // their parent. The order of the three calls is also the order of the tabs: cartons 0, taxes
    // 1, despatch 2.
    BuildCartonTab();
    BuildTaxTab();
    BuildDespatchTab();
    // Has to run before Record() is used, both for the question set next and for the button panel
    // that BuildLayout puts at the foot of the form.
    MakeBillRecord();
    // The weaving purchase asks in its own words, where the other bills ask "Are You Sure..?".
    Record().Options().Question = QStringLiteral("Are you sure..?");
    BuildLayout();
    // Wiring comes last because it works on the boxes themselves; run before the pages are built,
    // it would be given pointers that are not yet set.
    WireKeys();
    WireAmounts();
    WireLookups();
}

frmPurchaseEntryLooms::~frmPurchaseEntryLooms() = default;

// Makes the header controls as children of the form. They have no position yet: BuildLayout moves
// them into the head panel and sets them out in rows.
void frmPurchaseEntryLooms::BuildHeader()
{
    // Comes first because it supplies boxes used further down, such as txtType, which is made
    // read-only next, and cmdNarrationBillNo, which is hidden at the end.
    MakeBillNumberBoxes(this, QStringLiteral("Purchase Entry"));
    txtType->setReadOnly(true);
    txtInvDocTypeCode = Named<QLineEdit>(this, QStringLiteral("txtInvDocTypeCode"));
    txtInvDocTypeName = Named<QLineEdit>(this, QStringLiteral("txtInvDocTypeName"));
    txtInvDocTypeName->setReadOnly(true);
    cmdGetInvDocTypeName = BillButton(this, QStringLiteral("cmdGetInvDocTypeName"));
    dtBillDt = Named<DTPicker>(this, QStringLiteral("dtBillDt"));
    // The same helper makes the party, agent and book boxes. The word passed in tells the three
    // sets apart, and the members after it receive the controls, so their order must match in all
    // three calls.
    MakeAccountBoxes(this, QStringLiteral("Party"), txtPartyCode, txtPartyName, txtPartyCurBal,
                     lblPartyStatus, cmdGetPartyName);
    MakeAccountBoxes(this, QStringLiteral("Agent"), txtAgentCode, txtAgentName, txtAgentCurBal,
                     lblAgentStatus, cmdGetAgentName);
    MakeAccountBoxes(this, QStringLiteral("Book"), txtBookCode, txtBookName, txtBookCurBal,
                     lblBookStatus, cmdGetBookName);
    cmdClearAgent = BillButton(this, QStringLiteral("cmdClearAgent"), QStringLiteral("&Clear"));
    NarrowToCaption(cmdClearAgent);
    lblBookExpCode = Named<QLabel>(this, QStringLiteral("lblBookExpCode"));
    // This caption serves a purchase and a return. Form_Load replaces it only for a general
    // purchase, where the account is an expense.
    lblBookExpCode->setText(QStringLiteral("Book Code :"));
    SetBackColor(*txtSrNo, LightOrange);
    SetBackColor(*txtInvDocTypeName, LightOrange);
    // The batch, expiry and maker boxes are made and laid out with the rest even though Form_Load
    // hides them, because BuildLayout and Form_Load both use their pointers.
    MakeBatchBoxes(this);
    // The document type, the codes of the accounts, the Type and the bill number's narration
    // are kept without being shown.
    HideAll({txtInvDocTypeCode, txtInvDocTypeName, cmdGetInvDocTypeName, cmdNarrationBillNo,
             txtPartyCode, txtAgentCode, txtBookCode, txtType});
}

void frmPurchaseEntryLooms::BuildCartonTab()
{
    SSTab1 = Named<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("Cart&on Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name) {
        return Named<QLineEdit>(page, QString::fromLatin1(name));
    };
    // The item boxes of the shared bill boxes: the item of the current carton, kept without being
    // shown, and its stock.
    txtItmCode = box("txtItmCode");
    txtItmName = box("txtItmName");
    txtItmStk = box("txtItmStk");
    HideAll({txtItmCode, txtItmName});
    // Supplies MSHFlexGrid1 and the pieces, quantity and amount totals, which is why those three
    // are not made with box() below. MakeCartonGrid needs them all, so it has to follow.
    MakeGridAndTotals(page);
    txtCheeseTot = box("txtCheeseTot");
    txtGrossWtTot = box("txtGrossWtTot");
    txtTareWtTot = box("txtTareWtTot");
    // These boxes show worked-out figures, so the user cannot type in them, and the colour marks
    // them as such.
    for (QLineEdit* total : {txtItmStk, txtCheeseTot, txtGrossWtTot, txtTareWtTot}) {
        total->setReadOnly(true);
        SetBackColor(*total, LightOrange);
    }
    // The grid's floating editor. It must exist before MakeCartonGrid, which hands it to the line
    // entry.
    txtGridTextBox = Named<QLineEdit>(page, QStringLiteral("txtGridTextBox"));
    MakeCartonGrid();
    rows.AddWide(MSHFlexGrid1, 8);
    auto caption = [page](const char* text) { return new QLabel(QString::fromLatin1(text), page); };
    // The totals share one line under the grid, each box as narrow as its figures, so that the
    // grid keeps its lines within the window. The item's stock and the cheese, gross and tare
    // totals are worked out but not shown, with their captions.
    auto* line = new QWidget(page);
    auto* boxes = new QHBoxLayout(line);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(4);
    QLabel* stock = caption("Item Stock:");
    QLabel* cheese = caption("Cheese :");
    QLabel* gross = caption("G.Wt :");
    QLabel* tare = caption("T.Wt :");
    // Moves the boxes and captions from the page to the one-line strip, left to right in the order
    // listed. The item boxes come first because the stretch added below counts on their position.
    for (QWidget* w : std::initializer_list<QWidget*>{
             stock, txtItmStk, txtItmCode, txtItmName, caption("Totals :"), caption("Pcs:"),
             txtPiecesTot, cheese, txtCheeseTot, gross, txtGrossWtTot, tare, txtTareWtTot,
             caption("N. Wt :"), txtQtyTot, caption("Amt :"), txtAmtTot}) {
        w->setParent(line);
        boxes->addWidget(w);
    }
    // Index 4 is just after the stock caption, stock, item code and item name. With those four
    // hidden, the stretch takes the free width on the left and pushes the totals to the right
    // edge.
    boxes->insertStretch(4);
    // Each caption is hidden together with its box; otherwise a label such as "G.Wt :" would stand
    // alone on the line.
    HideAll({stock, txtItmStk, cheese, txtCheeseTot, gross, txtGrossWtTot, tare, txtTareWtTot});
    for (QLineEdit* total : {txtItmStk, txtPiecesTot, txtCheeseTot})
        total->setMaximumWidth(60);
    for (QLineEdit* total : {txtGrossWtTot, txtTareWtTot, txtQtyTot, txtAmtTot})
        total->setMaximumWidth(90);
    rows.AddWide(line, 8);
}

// Describes the carton grid's columns and totals, creates the line entry that edits it, and ties
// each row's amount to its net weight and rate. Columns are referred to by position throughout, so
// adding or moving one means renumbering the options, the totals, the amount callbacks and the
// carton column in Form_Load.
void frmPurchaseEntryLooms::MakeCartonGrid()
{
    auto number = [](const char* title, int width, int decimals) {
        return GridColumn{QString::fromLatin1(title), width, flexAlignRightCenter, decimals};
    };
    // Text columns pass -1 where number columns pass their count of decimals, so 0 stays free to
    // mean a whole number, as for the pieces.
    auto text = [](const char* title, int width) {
        return GridColumn{QString::fromLatin1(title), width, flexAlignLeftCenter, -1};
    };
    GridLineOptions options;
    options.Style = LineEntryStyle::FloatingBox;
    GridColumn item = text("Name", 2500);
    item.ListOnly = QStringLiteral("Please Pressing The Enter Key....");
    options.Columns = {text("", 285),
                       GridColumn{QStringLiteral("Code"), 0, flexAlignRightCenter, -1},
                       item,
                       text("Remarks", 1000),
                       number("Pics", 600, 0),
                       text("Yarn Base", 0),
                       text("Denier", 900),
                       text("Lot No", 1000),
                       text("Grade", 800),
                       text("S/Z", 500),
                       text("Carton No", 1200),
                       number("Cheese", 800, 0),
                       number("G.Wt.", 0, 3),
                       number("T.Wt.", 0, 3),
                       number("Net Wt.", 1100, 3),
                       number("Rate", 1000, kRateDecimals),
                       number("Amount", 1200, 2)};
    // Counting from 0, the item code is column 1, the name 2, the carton number 10, the net weight
    // 14, the rate 15 and the amount 16. Column 1 has width 0, so the key of a line is kept in the
    // grid without taking up room.
    options.KeyColumn = 1;
    options.DeleteKeyColumn = 1;
    options.NumberColumn = 0;
    options.FirstColumn = 2;
    options.AppendedColumn = 10;
    // Each entry pairs a column with the box for its sum, and the last figure, where given,
    // matches that column's decimals: 3 for weights, 2 for the amount. Columns 12 and 13 are
    // summed although their width is 0.
    options.Totals = {
        {4, TotalKind::Whole, txtPiecesTot},      {11, TotalKind::Whole, txtCheeseTot},
        {12, TotalKind::Exact, txtGrossWtTot, 3}, {13, TotalKind::Exact, txtTareWtTot, 3},
        {14, TotalKind::Exact, txtQtyTot, 3},     {16, TotalKind::Currency, txtAmtTot, 2}};
    options.Title = QStringLiteral("Purchase Entry");
    options.AddAnother = QStringLiteral("Add Another Carton...?");
    // The options are moved into the line entry, so they must be complete by now and must not be
    // read afterwards.
    cartons_ = new GridLineEntry(*this, *MSHFlexGrid1, std::move(options), *this, txtGridTextBox);
    cartons_->GridDimAndTitle();
    // The first callback returns the net weight and rate of the current row, the second works out
    // that row's amount. Both ask the grid for its row when they are called, so they follow the
    // user from carton to carton and no row number is kept in them.
    cartonAmount_ = std::make_unique<LineAmount>(
        [this] {
            const int row = MSHFlexGrid1->Row();
            return std::vector{LeadingValue(MSHFlexGrid1->TextMatrix(row, 14)),
                               LeadingValue(MSHFlexGrid1->TextMatrix(row, 15))};
        },
        [this] { SetLineAmount(MSHFlexGrid1->Row()); });
    // The grid signals column moves as well as row moves. Going from net weight to rate on the
    // carton held in cartonAmountRow_ changes nothing here; only another row calls
    // CartonAmountShown, so a change made part-way along a carton is not taken for a fresh start.
    connect(MSHFlexGrid1, &FlexGrid::RowColChanged, this, [this] {
        if (MSHFlexGrid1->Row() != cartonAmountRow_)
            CartonAmountShown();
    });
}

// Makes the boxes of every tax and charge, shown or not, because BuildLayout later passes the
// hidden ones to CompactBillLayout too. Only the sub-total, freight, discount amount, VAT,
// additional VAT and bill total are given rows.
void frmPurchaseEntryLooms::BuildTaxTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("Tax Deta&ils"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name) {
        return Named<QLineEdit>(page, QString::fromLatin1(name));
    };
    // The names in braces and the members after them run in the same order: button, code, name,
    // rate, amount. A swap would give a box the wrong name or the wrong member.
    MakeTaxBoxes(page,
                 {"cmdGetExcName", "txtExciseCode", "txtExciseName", "txtExcPer", "txtExcAmt"},
                 cmdGetExcName, txtExciseCode, txtExciseName, txtExcPer, txtExcAmt);
    MakeTaxBoxes(page,
                 {"cmdGetExciseSED", "txtExciseSEDCode", "txtExciseSEDName", "txtExciseSEDPer",
                  "txtExciseSEDAmt"},
                 cmdGetExciseSED, txtExciseSEDCode, txtExciseSEDName, txtExciseSEDPer,
                 txtExciseSEDAmt);
    MakeTaxBoxes(page, {"cmdGetVATName", "txtVATCode", "txtVATName", "txtVATPer", "txtVATAmt"},
                 cmdGetVATName, txtVATCode, txtVATName, txtVATPer, txtVATAmt);
    MakeTaxBoxes(
        page,
        {"cmdGetVATADDName", "txtVATADDCode", "txtVATADDName", "txtVATADDPer", "txtVATADDAmt"},
        cmdGetVATADDName, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt);
    // These duties and the octroi have a rate and an amount but no account, so they are made
    // singly instead of through MakeTaxBoxes.
    txtExciseAEDPer = box("txtExciseAEDPer");
    txtExciseAEDAmt = box("txtExciseAEDAmt");
    txtExciseNCCDPer = box("txtExciseNCCDPer");
    txtExciseNCCDAmt = box("txtExciseNCCDAmt");
    txtOctroiPer = box("txtOctroiPer");
    txtOctroiAmt = box("txtOctroiAmt");
    txtFreightAmt = box("txtFreightAmt");
    txtDisPer = box("txtDisPer");
    txtDisAmt = box("txtDisAmt");
    MakeDiscountBasis(page);
    cmdSalePurTaxType = BillButton(page, QStringLiteral("cmdSalePurTaxType"));
    txtSalePurTaxTypeCode = box("txtSalePurTaxTypeCode");
    txtSalePurTaxTypeName = box("txtSalePurTaxTypeName");
    txtSalePurTaxTypeName->setReadOnly(true);
    txtBillAmtSub = box("txtBillAmtSub");
    txtBillAmtSub->setReadOnly(true);
    SetBackColor(*txtBillAmtSub, LightOrange);
    txtBillAmtTot = box("txtBillAmtTot");

    // The duties, octroi, the discount rate and basis and the tax form are kept with the bill
    // without being shown: a new bill has none, a stored one keeps its own.
    rows.Add(QStringLiteral("Bill Amt (Sub Total) :"), {txtBillAmtSub});
    rows.Span(txtBillAmtSub, 2);
    rows.Add(QStringLiteral("Freight Amount :"), {txtFreightAmt});
    rows.Span(txtFreightAmt, 2);
    rows.Add(QStringLiteral("Discount Amount :"), {txtDisAmt});
    rows.Span(txtDisAmt, 2);
    // The hidden account code sits in the row with its name; a hidden widget takes no space in a
    // Qt layout, so the row closes up around it.
    rows.Add(QStringLiteral("VAT :"),
             {cmdGetVATName, txtVATName, txtVATCode, txtVATPer,
              new QLabel(QStringLiteral("VAT Amount :"), page), txtVATAmt});
    rows.Add(QStringLiteral("A VAT :"),
             {cmdGetVATADDName, txtVATADDName, txtVATADDCode, txtVATADDPer,
              new QLabel(QStringLiteral("A VAT Amount :"), page), txtVATADDAmt});
    rows.Add(QStringLiteral("Total Bill Amount :"), {txtBillAmtTot});
    rows.Span(txtBillAmtTot, 2);
    // Apart from the two VAT codes, these controls are in no row. Left visible, they would show
    // unplaced at the page's top left corner, over the rows.
    HideAll({txtVATCode,
             txtVATADDCode,
             cmdGetExcName,
             txtExciseCode,
             txtExciseName,
             txtExcPer,
             txtExcAmt,
             cmdGetExciseSED,
             txtExciseSEDCode,
             txtExciseSEDName,
             txtExciseSEDPer,
             txtExciseSEDAmt,
             txtExciseAEDPer,
             txtExciseAEDAmt,
             txtExciseNCCDPer,
             txtExciseNCCDAmt,
             txtOctroiPer,
             txtOctroiAmt,
             txtDisPer,
             Frame7,
             cmdSalePurTaxType,
             txtSalePurTaxTypeCode,
             txtSalePurTaxTypeName});
}

void frmPurchaseEntryLooms::BuildDespatchTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("C&hallan / Transporter Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name) {
        // The limit of 50 characters applies to the challan, order, L.R. and transporter boxes
        // alike. Qt also cuts text set from code to this length, so a longer value put in by a
        // pick or a stored bill would be shortened, not refused.
        auto* b = Named<QLineEdit>(page, QString::fromLatin1(name));
        b->setMaxLength(50);
        return b;
    };
    auto date = [page](const char* name) {
        return Named<DTPicker>(page, QString::fromLatin1(name));
    };
    txtChlNo = box("txtChlNo");
    dtChlDt = date("dtChlDt");
    cmdNarrationChNo = BillButton(page, QStringLiteral("cmdNarrationChNo"));
    txtOrdNo = box("txtOrdNo");
    dtOrdDt = date("dtOrdDt");
    cmdNarrationOrderNo = BillButton(page, QStringLiteral("cmdNarrationOrderNo"));
    txtLRNo = box("txtLRNo");
    dtLRDt = date("dtLRDt");
    cmdNarrationLRNo = BillButton(page, QStringLiteral("cmdNarrationLRNo"));
    txtTpt = box("txtTpt");
    cmdNarrationTransporter = BillButton(page, QStringLiteral("cmdNarrationTransporter"));
    // Makes the due days and due date boxes, which the last row below needs.
    MakeDueBoxes(page);
    // Kept in a variable, unlike the L.R. date's label, because it has to be hidden along with the
    // challan boxes.
    auto* chlLabel = new QLabel(QStringLiteral("Chl. Date :"), page);
    // The challan number and date are kept without being shown, and so is their row.
    rows.Add(QStringLiteral("Order No. :"), {txtOrdNo, cmdNarrationOrderNo, dtOrdDt, txtChlNo,
                                             cmdNarrationChNo, chlLabel, dtChlDt});
    rows.Add(QStringLiteral("L.R Number :"),
             {txtLRNo, cmdNarrationLRNo, new QLabel(QStringLiteral("L.R Date :"), page), dtLRDt});
    rows.Add(QStringLiteral("Transporter :"), {txtTpt, cmdNarrationTransporter});
    rows.Add(QStringLiteral("Due Days :"),
             {txtDueDays, new QLabel(QStringLiteral("Due Date :"), page), txtDueDate});
    HideAll({txtChlNo, cmdNarrationChNo, chlLabel, dtChlDt, dtOrdDt, cmdNarrationLRNo});
}

// Stacks the title, the head panel, the tabs and the button panel from top to bottom. It needs all
// the pages and the record to be made already.
void frmPurchaseEntryLooms::BuildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    auto* head = new QWidget(this);
    BillRowsLayout rows(head);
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
                  cmdNarrationBillNo, new QLabel(QStringLiteral("Date :"), head), dtBillDt,
                  txtInvDocTypeCode, cmdGetInvDocTypeName, txtInvDocTypeName},
                 5);
    AddPartyRow(rows, head);
    AddAgentRow(rows, head);
    AddBookRow(rows, head, lblBookExpCode);
    rows.Add(QString(),
             {lblBatchNo, txtBatchNo, lblExpiryDate, txtExpiryDate, lblMfgName, txtMfgName});
    outer->addWidget(head);
    outer->addWidget(SSTab1);
    outer->addWidget(Record().ButtonPanel());
    // The first list holds the narrow number and code boxes of the header, the second the balance,
    // rate, amount and due boxes. Hidden boxes are listed as well, so their pointers must be set.
    CompactBillLayout(
        outer, {txtSrNo, txtType, txtPartyCode, txtAgentCode, txtBookCode, txtInvDocTypeCode},
        {txtPartyCurBal,   txtAgentCurBal,  txtBookCurBal,   txtExcPer,       txtExcAmt,
         txtExciseSEDPer,  txtExciseSEDAmt, txtExciseAEDPer, txtExciseAEDAmt, txtExciseNCCDPer,
         txtExciseNCCDAmt, txtOctroiPer,    txtOctroiAmt,    txtVATPer,       txtVATAmt,
         txtVATADDPer,     txtVATADDAmt,    txtFreightAmt,   txtDisPer,       txtDisAmt,
         txtBillAmtSub,    txtBillAmtTot,   txtDueDays,      txtDueDate},
        MSHFlexGrid1);
    // The carton page has the room for three cartons whose yarn and grade run onto a second line
    // of their cells, beneath a scroll bar across where the columns need more than the window, and
    // shows whole lines of one text line at its foot.
    const int row = MSHFlexGrid1->verticalHeader()->defaultSectionSize();
    // The height three two-line cartons need: each takes one normal row plus one more line of
    // text, and the scroll bar is added once. With a row of 20, a line of 14 and a bar of 16 that
    // is 3 * 34 + 16 = 118.
    const int cartons =
        3 * (row + MSHFlexGrid1->fontMetrics().lineSpacing()) +
        MSHFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MSHFlexGrid1);
    // Rounds that height up to whole rows and adds one row for the headings, then the frame at top
    // and bottom. For 118 and rows of 20, (118 + 19) / 20 gives 6, so 7 rows make 140, plus twice
    // the frame width. The row height must be above zero, as it is the divisor.
    MSHFlexGrid1->setFixedHeight(row * (1 + (cartons + row - 1) / row) +
                                 2 * MSHFlexGrid1->frameWidth());
}

// The title, the Type, the book's caption and the default book follow the kind, as on the
// general form.
void frmPurchaseEntryLooms::Form_Load()
{
    HideAll({lblBatchNo, txtBatchNo, lblExpiryDate, txtExpiryDate, lblMfgName, txtMfgName});
    txtType->setText(billType_);
    // The plain purchase title stands unless the kind is one of the two tested below, so any other
    // kind is shown as an ordinary purchase.
    QString title = QStringLiteral("Purchase Entry");
    if (kind_ == QLatin1String("GenPur")) {
        title = QStringLiteral("General Purchase Entry");
        lblBookExpCode->setText(QStringLiteral("Expense Code :"));
    } else if (kind_ == QLatin1String("ReturnPurchase")) {
        title = QStringLiteral("Return Purchase Entry");
    }
    SetCaption(title);
    lblTitle->setText(title);
    // The discount basis is not on show, so the user cannot choose one and the form has to set the
    // starting choice itself.
    optBasicAmt->setChecked(true);
    // A return takes back a carton still in stock: its number comes from the carton list only.
    cartons_->SetListOnly(10, billType_ == QLatin1String("RPR")
                                  ? QStringLiteral("Please Pressing The Enter Key...")
                                  : QString());
    MsgLineBreak = QStringLiteral("\r\n\n");
    // Follows the titles, the basis and the carton rule, so that the record starts with them in
    // place. The opening focus is taken last, once the record has been started.
    Record().Form_Load();
    TakeOpeningFocus();
}

void frmPurchaseEntryLooms::Form_Unload()
{
    LedgerOpenerClosed();
}

// Both objects are built as the program starts, and nothing refers to them by name afterwards.
// They enter the form under its name, once with its general hooks and once as a voucher for the
// ledger, so removing either one drops that way of reaching it.
static const FormRegistration registration{"frmPurchaseEntryLooms",
                                           HooksOf<frmPurchaseEntryLooms>()};
static const LedgerVoucherRegistration ledgerVoucher{"frmPurchaseEntryLooms",
                                                     LedgerVoucherOf<frmPurchaseEntryLooms>()};
