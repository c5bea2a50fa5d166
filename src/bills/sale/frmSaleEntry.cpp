/*
 * Builds the sale bill entry form: the header boxes, three tabs for items, taxes and transport,
 * and the layout that holds them. The constructor first creates the controls, then the bill
 * record, then places everything and connects keys, amounts and look-ups, so each step finds the
 * controls it needs. The form supplies the widgets, while the record, the item lines and the
 * wiring come from its base, BillFormOf. Many controls are created and kept hidden, so that the
 * values they stand for still have a box. Two static objects at the end register the form by name.
 */
#include "bills/sale/frmSaleEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QCheckBox>
#include <QGridLayout>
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

// The caption of a box kept with the bill without being shown: hidden with it.
QLabel* HiddenCaption(QWidget* parent, const QString& text)
{
    // A widget hidden explicitly stays hidden when its parent is shown and when it is moved to
    // another parent. The callers rely on both, as they create the caption on the page and some
    // then move it into a container.
    auto* label = new QLabel(text, parent);
    label->setVisible(false);
    return label;
}

void Shade(QLineEdit* box, const QColor& colour)
{
    SetBackColor(*box, colour);
}

} // namespace

// The kind is read once, when the form loads; every bill it keeps is of that type.
frmSaleEntry::frmSaleEntry() : BillFormOf(SaleKind, SaleTypeOfKind(SaleKind), QStringLiteral("2"))
{
    setObjectName(QStringLiteral("frmSaleEntry"));
    SetCaption(QStringLiteral("Sale Entry (Credit)"));
    // The order matters: BuildLineTab creates SSTab1, to which the next two builders add their
    // pages, and the order of those calls is the order of the tabs.
    BuildHeader();
    BuildLineTab();
    BuildTaxTab();
    BuildChallanTab();
    // Has to come before BuildLayout, which places the record's button panel at the foot of the
    // form. The Wire calls stay last, when all the controls exist.
    MakeBillRecord();
    BuildLayout();
    WireKeys();
    WireAmounts();
    WireLookups();
}

void frmSaleEntry::BuildHeader()
{
    MakeBillNumberBoxes(this, QStringLiteral("Sale Entry"));
    // The type needs no visible box, because the constructor has already fixed it from the sale
    // kind for as long as the form is open.
    txtType->setVisible(false);
    cmdNarrationBillNo->setVisible(false);
    dtBillDt = Named<DTPicker>(this, QStringLiteral("dtBillDt"));

    MakeAccountBoxes(this, QStringLiteral("Party"), txtPartyCode, txtPartyName, txtPartyCurBal,
                     lblPartyStatus, cmdGetPartyName);
    MakeAccountBoxes(this, QStringLiteral("Book"), txtBookCode, txtBookName, txtBookCurBal,
                     lblBookStatus, cmdGetBookName);
    MakeAccountBoxes(this, QStringLiteral("Agent"), txtAgentCode, txtAgentName, txtAgentCurBal,
                     lblAgentStatus, cmdGetAgentName);
    // Accounts come from the look-ups only.
    txtBookCode->setEnabled(false);
    // Disabling a box stops typing but not setText, so code can still fill it. It also means the
    // user cannot empty the agent by deleting the text.
    txtAgentCode->setEnabled(false);
    Shade(txtSrNo, LightOrange);
    cmdClearAgent = BillButton(this, QStringLiteral("cmdClearAgent"), QStringLiteral("&Clear"));
    NarrowToCaption(cmdClearAgent);

    MakeBatchBoxes(this);
    // The user cannot type into the batch details either; the grey background marks them as
    // information beside the bill.
    for (QLineEdit* box : {txtBatchNo, txtExpiryDate, txtMfgName}) {
        box->setEnabled(false);
        Shade(box, Grey);
    }
    FrameGreyYarnSale = Named<QGroupBox>(this, QStringLiteral("FrameGreyYarnSale"));
    FrameGreyYarnSale->setTitle(QStringLiteral("Sale (Grey / Yarn)"));
    // Both buttons have the group box as parent, and Qt makes radio buttons under one parent
    // exclusive. That keeps this choice apart from any other radio buttons on the form. Neither is
    // ticked here, which matches a bill whose GreyYarnSale is empty.
    optGreySale = Named<QRadioButton>(FrameGreyYarnSale, QStringLiteral("optGreySale"));
    optGreySale->setText(QStringLiteral("&Grey"));
    optYarnSale = Named<QRadioButton>(FrameGreyYarnSale, QStringLiteral("optYarnSale"));
    optYarnSale->setText(QStringLiteral("&Yarn"));
    auto* greyYarn = new QHBoxLayout(FrameGreyYarnSale);
    greyYarn->addWidget(optGreySale);
    greyYarn->addWidget(optYarnSale);
    chkPrnName = Named<QCheckBox>(this, QStringLiteral("chkPrnName"));
    // This caption, the next one and the Print button all ask for Alt+P. Qt treats a letter shared
    // by several controls as ambiguous and does not simply click one of them, hence the call that
    // gives the button precedence.
    chkPrnName->setText(QStringLiteral("&Party Name"));
    chkPrnAdd = Named<QCheckBox>(this, QStringLiteral("chkPrnAdd"));
    chkPrnAdd->setText(QStringLiteral("&Party Add."));
    cmdInvoice = BillButton(this, QStringLiteral("cmdInvoice"), QStringLiteral("&Print"));
    // Alt+P prints; it never unticks the party's name, also while a new bill has nothing to print.
    TakesItsLetterFirst(*cmdInvoice);
}

void frmSaleEntry::BuildLineTab()
{
    SSTab1 = Named<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("&Item Details"));
    BillRowsLayout rows(page);

    // A line stores the item's code, while the user sees its name. Neither box can be typed into,
    // so the two cannot be made to disagree by hand.
    txtItmCode = Named<QLineEdit>(page, QStringLiteral("txtItmCode"));
    txtItmCode->setVisible(false);
    txtItmCode->setEnabled(false);
    cmdGetItemName = BillButton(page, QStringLiteral("cmdGetItemName"));
    txtItmName = Named<QLineEdit>(page, QStringLiteral("txtItmName"));
    txtItmName->setEnabled(false);
    Shade(txtItmName, Silver);
    ShowWholeNames(txtItmName);
    txtItmStk = Named<QLineEdit>(page, QStringLiteral("txtItmStk"));
    // Read-only rather than disabled, so the figure can still be selected and copied but not
    // changed.
    txtItmStk->setReadOnly(true);
    Shade(txtItmStk, LightOrange);
    txtExpectedFinalRate = Named<QLineEdit>(page, QStringLiteral("txtExpectedFinalRate"));
    txtExpectedFinalRate->setVisible(false);
    txtTakasWt = Named<QLineEdit>(page, QStringLiteral("txtTakasWt"));
    txtTakasWt->setVisible(false);
    txtPieces = Named<QLineEdit>(page, QStringLiteral("txtPieces"));
    txtQty = Named<QLineEdit>(page, QStringLiteral("txtQty"));
    txtRate = Named<QLineEdit>(page, QStringLiteral("txtRate"));
    txtItmDiscount = Named<QLineEdit>(page, QStringLiteral("txtItmDiscount"));
    lblItmDiscount = Named<QLabel>(page, QStringLiteral("lblItmDiscount"));
    lblItmDiscount->setText(QStringLiteral("Discount :"));
    txtItmAmt = Named<QLineEdit>(page, QStringLiteral("txtItmAmt"));
    txtDescription = Named<QPlainTextEdit>(page, QStringLiteral("txtDescription"));
    txtDescription->setMaximumHeight(48);
    // In a plain text box Tab would otherwise insert a tab character, and the user could not leave
    // the remarks with the key that moves between the other boxes.
    txtDescription->setTabChangesFocus(true);
    cmdNarrationDescription = BillButton(page, QStringLiteral("cmdNarrationDescription"));
    cmdNarrationDescription->setVisible(false);

    // The item's whole name beside its stock and amount, and the figures on a line of their own.
    rows.AddLine(new QLabel(QStringLiteral("Name :"), page),
                 {cmdGetItemName, txtItmName, txtItmCode,
                  new QLabel(QStringLiteral("Item Stock :"), page), txtItmStk,
                  new QLabel(QStringLiteral("Amount :"), page), txtItmAmt});
    rows.AddLine(new QLabel(QStringLiteral("Pieces :"), page),
                 {txtPieces, new QLabel(QStringLiteral("Qty :"), page), txtQty,
                  new QLabel(QStringLiteral("Rate :"), page), txtRate, lblItmDiscount,
                  txtItmDiscount});
    // The remarks box spans the row, so its width does not widen the columns of the rows above.
    auto* remarks = new QWidget(page);
    auto* remarksRow = new QHBoxLayout(remarks);
    remarksRow->setContentsMargins(0, 0, 0, 0);
    remarksRow->addWidget(new QLabel(QStringLiteral("Item Remarks :"), remarks));
    // The list names its element type because the pointers are of different classes, from which
    // the compiler could not deduce one. Loops over line edits alone do without it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtDescription, cmdNarrationDescription,
             HiddenCaption(page, QStringLiteral("Expected Final Rate :")), txtExpectedFinalRate,
             HiddenCaption(page, QStringLiteral("Takas Wt. :")), txtTakasWt}) {
        // The controls were created on the page and now move into the remarks container. Those
        // hidden explicitly stay hidden and, as Qt layouts do by default, take no room, so only
        // the remarks box shows beside its caption.
        w->setParent(remarks);
        remarksRow->addWidget(w);
    }
    rows.AddWide(remarks, 10);

    // The grid and the totals come first, then MakeLines, and only then is Lines() asked for its
    // button panel. The panel is placed above the grid and the totals below it.
    MakeGridAndTotals(page);
    MakeLines();
    rows.AddWide(Lines().LineButtonPanel(), 10);
    rows.AddWide(MSHFlexGrid1, 10);
    rows.AddLine(new QLabel(QStringLiteral("Totals :"), page),
                 {txtPiecesTot, txtQtyTot, txtAmtTot});
}

void frmSaleEntry::BuildTaxTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("&Other Tax Details"));
    BillRowsLayout rows(page);
    // Each box gets its member's name as object name, so the two should be changed together. The
    // lambda captures the page by value, which copies only the pointer.
    auto box = [page](const char* name) {
        return Named<QLineEdit>(page, QString::fromLatin1(name));
    };
    auto hidden = [](std::initializer_list<QWidget*> controls) {
        for (QWidget* c : controls)
            c->setVisible(false);
    };

    txtFreightAmt = box("txtFreightAmt");
    txtOctroiPer = box("txtOctroiPer");
    txtOctroiAmt = box("txtOctroiAmt");
    // Octroi keeps its boxes though the user never sees them here. SaleBillTotal leaves it out of
    // the total, so a value in them does not explain a difference in the bill amount.
    hidden({txtOctroiPer, txtOctroiAmt});
    // Has to run before Frame7 is hidden on the next line. The frame is still given a row further
    // down; while hidden it takes no room there.
    MakeDiscountBasis(page);
    hidden({Frame7});
    txtDisPer = box("txtDisPer");
    txtDisAmt = box("txtDisAmt");
    txtAddLessNarration = box("txtAddLessNarration");
    // The limit cuts text set by code as well as typed text, so a stored narration longer than 50
    // characters would be shortened on being shown.
    txtAddLessNarration->setMaxLength(50);
    cmdNarrationAddLess = BillButton(page, QStringLiteral("cmdNarrationAddLess"));
    txtAddLess = box("txtAddLess");

    // The names and the controls after them follow one order: button, code, name, rate, amount.
    // The last four are all line edits, so the compiler would not notice a swap of, say, rate and
    // amount; check both lists when adding a tax.
    MakeTaxBoxes(page, {"cmdGetExcName", "txtVATCode", "txtVATName", "txtVATPer", "txtVATAmt"},
                 cmdGetExcName, txtVATCode, txtVATName, txtVATPer, txtVATAmt);
    MakeTaxBoxes(
        page, {"cmdGetAExcName", "txtVATADDCode", "txtVATADDName", "txtVATADDPer", "txtVATADDAmt"},
        cmdGetAExcName, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt);
    // These names do not share one prefix (txtSalesTaxCode, but txtSaleTaxName and txtStPer), so
    // they are spelt out and cannot be derived from a tax name.
    MakeTaxBoxes(page,
                 {"cmdGetSTName", "txtSalesTaxCode", "txtSaleTaxName", "txtStPer", "txtStAmt"},
                 cmdGetSTName, txtSalesTaxCode, txtSaleTaxName, txtStPer, txtStAmt);
    // The three duties are posted like the visible taxes: SaleLedgerRows makes a row for any
    // amount other than 0, and ValidateSaleBill then asks for its account, though the boxes are
    // not on view.
    MakeTaxBoxes(page,
                 {"cmdGetExciseSED", "txtExciseSEDCode", "txtExciseSEDName", "txtExciseSEDPer",
                  "txtExciseSEDAmt"},
                 cmdGetExciseSED, txtExciseSEDCode, txtExciseSEDName, txtExciseSEDPer,
                 txtExciseSEDAmt);
    MakeTaxBoxes(page,
                 {"cmdGetExciseAED", "txtExciseAEDCode", "txtExciseAEDName", "txtExciseAEDPer",
                  "txtExciseAEDAmt"},
                 cmdGetExciseAED, txtExciseAEDCode, txtExciseAEDName, txtExciseAEDPer,
                 txtExciseAEDAmt);
    MakeTaxBoxes(page,
                 {"cmdGetExciseNCCD", "txtExciseNCCDCode", "txtExciseNCCDName", "txtExciseNCCDPer",
                  "txtExciseNCCDAmt"},
                 cmdGetExciseNCCD, txtExciseNCCDCode, txtExciseNCCDName, txtExciseNCCDPer,
                 txtExciseNCCDAmt);
    cmdSalePurTaxType = BillButton(page, QStringLiteral("cmdSalePurTaxType"));
    txtSalePurTaxTypeCode = box("txtSalePurTaxTypeCode");
    txtSalePurTaxTypeName = box("txtSalePurTaxTypeName");
    txtBillAmtSub = box("txtBillAmtSub");
    // The sub-total is the sum of the lines and so cannot be typed. The total box below is left
    // enabled here.
    txtBillAmtSub->setEnabled(false);
    Shade(txtBillAmtSub, LightOrange);
    txtBillAmtTot = box("txtBillAmtTot");

    // A tax account's "..." and whole name take two columns; the boxes of the other rows stand
    // over both.
    rows.Add(QStringLiteral("Bill Amt (Sub Total) :"), {txtBillAmtSub});
    rows.Span(txtBillAmtSub, 2);
    // The first nullptr leaves free the column that the freight box covers once it is widened to
    // two. The octroi caption and boxes follow it and are hidden.
    rows.Add(QStringLiteral("Freight Amount :"),
             {txtFreightAmt, nullptr, HiddenCaption(page, QStringLiteral("Octroi :")), txtOctroiPer,
              txtOctroiAmt});
    rows.Span(txtFreightAmt, 2);
    rows.AddWide(Frame7);
    // The two empty places keep the columns in step with the VAT rows: one is covered by the
    // widened rate box, the other stands where VAT has its rate. The amount's caption and box so
    // fall fourth and fifth, as they do there.
    rows.Add(QStringLiteral("Discount :"),
             {txtDisPer, nullptr, nullptr, new QLabel(QStringLiteral("Discount Amount :"), page),
              txtDisAmt});
    rows.Span(txtDisPer, 2);
    rows.Add(QStringLiteral("Add/Less :"),
             {cmdNarrationAddLess, txtAddLessNarration, nullptr,
              new QLabel(QStringLiteral("Add / Less :"), page), txtAddLess});
    // One column only, unlike the boxes above: its button already takes the column before it, as
    // in a tax row.
    rows.Span(txtAddLessNarration, 1);
    rows.Add(QStringLiteral("VAT :"),
             {cmdGetExcName, txtVATName, txtVATPer,
              new QLabel(QStringLiteral("VAT Amount :"), page), txtVATAmt, txtVATCode});
    rows.Add(QStringLiteral("A VAT :"),
             {cmdGetAExcName, txtVATADDName, txtVATADDPer,
              new QLabel(QStringLiteral("A VAT Amount :"), page), txtVATADDAmt, txtVATADDCode});
    // The sales tax, the duties and the tax type are kept with the bill without being shown.
    auto* kept = new QWidget(page);
    // One hidden container holds all of these, so they need no rows or columns of their own among
    // the visible taxes.
    kept->setVisible(false);
    auto* keptRow = new QHBoxLayout(kept);
    auto caption = [page](const char* text) {
        return HiddenCaption(page, QString::fromLatin1(text));
    };
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGetSTName,
                                                      txtSalesTaxCode,
                                                      txtSaleTaxName,
                                                      caption("Sales Tax :"),
                                                      txtStPer,
                                                      caption("Tax Amount :"),
                                                      txtStAmt,
                                                      caption("Excise SED :"),
                                                      cmdGetExciseSED,
                                                      txtExciseSEDCode,
                                                      txtExciseSEDName,
                                                      txtExciseSEDPer,
                                                      txtExciseSEDAmt,
                                                      caption("Excise AED :"),
                                                      cmdGetExciseAED,
                                                      txtExciseAEDCode,
                                                      txtExciseAEDName,
                                                      txtExciseAEDPer,
                                                      txtExciseAEDAmt,
                                                      caption("Excise NCCD :"),
                                                      cmdGetExciseNCCD,
                                                      txtExciseNCCDCode,
                                                      txtExciseNCCDName,
                                                      txtExciseNCCDPer,
                                                      txtExciseNCCDAmt,
                                                      caption("Sales Tax Type :"),
                                                      cmdSalePurTaxType,
                                                      txtSalePurTaxTypeCode,
                                                      txtSalePurTaxTypeName}) {
        w->setParent(kept);
        keptRow->addWidget(w);
        // Each control is hidden itself too, not just through its container, so showing the
        // container alone would not reveal them.
        w->setVisible(false);
    }
    rows.AddWide(kept);
    rows.Add(QStringLiteral("Total Bill Amount :"), {txtBillAmtTot});
    rows.Span(txtBillAmtTot, 2);
}

void frmSaleEntry::BuildChallanTab()
{
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QStringLiteral("C&hallan / Transporter Details"));
    BillRowsLayout rows(page);
    auto box = [page](const char* name, int maxLength) {
        auto* b = Named<QLineEdit>(page, QString::fromLatin1(name));
        // A maxLength of 0 means no limit of our own, as for txtChlNo. Passed on to setMaxLength,
        // 0 would allow no characters at all.
        if (maxLength > 0)
            b->setMaxLength(maxLength);
        return b;
    };
    auto date = [page](const char* name) {
        return Named<DTPicker>(page, QString::fromLatin1(name));
    };
    txtChlNo = box("txtChlNo", 0);
    dtChlDt = date("dtChlDt");
    dtRemovalTm = date("dtRemovalTm");
    dtRemovalTm->SetFormat(dtpTime);
    // The tick box makes the time optional. A bill without a ticked time has an invalid
    // RemovalTime, and SaleBillColumns then writes null to both of its columns.
    dtRemovalTm->SetCheckBox(true);
    cmdNarrationChNo = BillButton(page, QStringLiteral("cmdNarrationChNo"));
    // Being out of sight does not exempt the challan date: ValidateSaleBill still refuses a valid
    // one that lies outside the year.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtChlNo, dtChlDt, dtRemovalTm, cmdNarrationChNo})
        w->setVisible(false);
    txtVehicleNo = box("txtVehicleNo", 100);
    // The order number has an effect beyond this bill: saving adds the bill's pieces to the order
    // it quotes, and changing the number moves them from the old order to the new one.
    txtOrdNo = box("txtOrdNo", 50);
    cmdNarrationOrderNo = BillButton(page, QStringLiteral("cmdNarrationOrderNo"));
    dtOrdDt = date("dtOrdDt");
    txtLRNo = box("txtLRNo", 50);
    cmdNarrationLRNo = BillButton(page, QStringLiteral("cmdNarrationLRNo"));
    cmdNarrationLRNo->setVisible(false);
    dtLRDt = date("dtLRDt");
    txtTpt = box("txtTpt", 50);
    cmdNarrationTransporter = BillButton(page, QStringLiteral("cmdNarrationTransporter"));
    // Has to run before the due row is laid out below, which takes txtDueDays and txtDueDate.
    MakeDueBoxes(page);
    txtDeliveryPartyName = box("txtDeliveryPartyName", 100);
    cmdDeliveryPartyName = BillButton(page, QStringLiteral("cmdDeliveryPartyName"));
    txtDeliveryPartyAdd1 = box("txtDeliveryPartyAdd1", 100);
    txtDeliveryPartyAdd2 = box("txtDeliveryPartyAdd2", 100);
    txtDeliveryPartyAdd3 = box("txtDeliveryPartyAdd3", 100);

    // The challan row is kept with the bill without being shown.
    auto* challan = new QLabel(QStringLiteral("Chl. No. :"), page);
    challan->setVisible(false);
    // The other rows pass their caption as text; this one passes a label of its own, so that the
    // caption can be hidden together with the boxes.
    rows.Add(challan, {txtChlNo, cmdNarrationChNo, dtChlDt, dtRemovalTm});
    rows.Add(QStringLiteral("Vehicle No. :"),
             {txtVehicleNo, new QLabel(QStringLiteral("Transporter :"), page), txtTpt,
              cmdNarrationTransporter});
    rows.Add(
        QStringLiteral("Order Number :"),
        {txtOrdNo, cmdNarrationOrderNo, new QLabel(QStringLiteral("Order Date :"), page), dtOrdDt});
    rows.Add(QStringLiteral("L.R Number :"),
             {txtLRNo, cmdNarrationLRNo, new QLabel(QStringLiteral("L.R Date :"), page), dtLRDt});
    rows.Add(QStringLiteral("Due Days :"),
             {txtDueDays, new QLabel(QStringLiteral("Due Date :"), page), txtDueDate});
    // The delivery party's name and each line of its address whole, on lines of their own: an
    // address line runs as long as a name.
    for (QLineEdit* line :
         {txtDeliveryPartyName, txtDeliveryPartyAdd1, txtDeliveryPartyAdd2, txtDeliveryPartyAdd3})
        ShowWholeNames(line);
    rows.AddLine(new QLabel(QStringLiteral("Delivery Party Name :"), page),
                 {txtDeliveryPartyName, cmdDeliveryPartyName});
    rows.AddLine(new QLabel(QStringLiteral("Delivery Party Address :"), page),
                 {txtDeliveryPartyAdd1});
    // An empty caption keeps the second and third address lines under the first, clear of the
    // caption column.
    rows.AddLine(new QLabel(page), {txtDeliveryPartyAdd2});
    rows.AddLine(new QLabel(page), {txtDeliveryPartyAdd3});
}

void frmSaleEntry::BuildLayout()
{
    // The order of the addWidget calls is the order down the form: title, header, tabs, then the
    // record's buttons.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    auto* head = new QWidget(this);
    BillRowsLayout rows(head);
    // BuildHeader created these as children of the form; they move to the header panel that now
    // holds their rows. cmdNarrationBillNo is not placed in the rows listed here, and being hidden
    // it does not turn up loose in the panel's corner.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtSrNo,       txtType,      txtBillNo,         cmdNarrationBillNo, dtBillDt,
             txtPartyCode,  txtPartyName, txtPartyCurBal,    lblPartyStatus,     cmdGetPartyName,
             txtBookCode,   txtBookName,  txtBookCurBal,     lblBookStatus,      cmdGetBookName,
             txtAgentCode,  txtAgentName, txtAgentCurBal,    lblAgentStatus,     cmdGetAgentName,
             cmdClearAgent, txtBatchNo,   txtExpiryDate,     txtMfgName,         lblBatchNo,
             lblExpiryDate, lblMfgName,   FrameGreyYarnSale, chkPrnName,         chkPrnAdd})
        w->setParent(head);
    // The names take the room of the rows: the date stands over the balances and their sides,
    // and the batch and the grey or yarn choice on a line of their own.
    rows.Add(QStringLiteral("Serial No :"),
             {txtSrNo, txtType, new QLabel(QStringLiteral("Bill No. :"), head), txtBillNo,
              new QLabel(QStringLiteral("Date:"), head), dtBillDt});
    rows.Span(dtBillDt, 3);
    NameCaptions = true;
    AddPartyRow(rows, head);
    AddBookRow(rows, head, new QLabel(QStringLiteral("Book Code :"), head));
    AddAgentRow(rows, head);
    // The row has no caption of its own, since each batch box brings its label and the grey or
    // yarn frame has a title.
    rows.AddLine(nullptr,
                 {lblBatchNo, txtBatchNo, lblExpiryDate, txtExpiryDate, lblMfgName, txtMfgName,
                  FrameGreyYarnSale},
                 6);
    rows.SetColumnGap(4);
    outer->addWidget(head);
    outer->addWidget(SSTab1);
    // The print choices sit beside the tabs.
    auto* corner = new QWidget(SSTab1);
    auto* cornerRow = new QHBoxLayout(corner);
    // Without margins the print choices need little more height than the tab bar they stand
    // beside.
    cornerRow->setContentsMargins(0, 0, 0, 0);
    // Adding a widget to this layout also makes it a child of the corner panel, so the two tick
    // boxes leave the header panel they were moved to above, and the button leaves the form.
    for (QWidget* w : std::initializer_list<QWidget*>{chkPrnName, chkPrnAdd, cmdInvoice})
        cornerRow->addWidget(w);
    SSTab1->setCornerWidget(corner, Qt::TopRightCorner);
    // BuildHeader gave the frame its layout; without that, layout() would return null here.
    // Dropping the top and bottom margins keeps the frame low enough to share a line with the
    // batch boxes.
    FrameGreyYarnSale->layout()->setContentsMargins(4, 0, 4, 0);
    // Narrower than the 50 characters the box accepts, so a long narration scrolls inside it
    // instead of widening the tax columns.
    txtAddLessNarration->setMaximumWidth(150);
    outer->addWidget(Record().ButtonPanel());
    // Comes last, when the controls have their places. The first list names the serial, type and
    // account code boxes, the second mainly figures and other short values. A box added to the
    // form is not in either list until it is named here.
    CompactBillLayout(outer, {txtSrNo, txtType, txtPartyCode, txtAgentCode, txtBookCode},
                      {txtPartyCurBal, txtAgentCurBal, txtBookCurBal, txtPieces,     txtQty,
                       txtRate,        txtItmDiscount, txtItmAmt,     txtFreightAmt, txtDisPer,
                       txtDisAmt,      txtAddLess,     txtVATPer,     txtVATAmt,     txtVATADDPer,
                       txtVATADDAmt,   txtBillAmtSub,  txtBillAmtTot, txtDueDays,    txtDueDate,
                       txtPiecesTot,   txtQtyTot,      txtAmtTot,     txtItmStk,     txtBatchNo,
                       txtExpiryDate,  txtMfgName,     txtBillNo},
                      MSHFlexGrid1);
}

// Both objects are constructed during static initialisation and do their work through their
// constructors, so no code in this unit calls them. The name is the same as the object name set in
// the form's constructor; keep the three strings alike.
static const FormRegistration registration{"frmSaleEntry", HooksOf<frmSaleEntry>()};
static const LedgerVoucherRegistration ledgerVoucher{"frmSaleEntry",
                                                     LedgerVoucherOf<frmSaleEntry>()};
