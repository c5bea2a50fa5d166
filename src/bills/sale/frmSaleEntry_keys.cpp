// The sale form's focus, key filters and Enter order: Enter walks the bill from the bill number
// through the party, the item lines, the charges and taxes to the transport details and Save.
#include "bills/sale/frmSaleEntry.h"

#include "bills/common/BillForm.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Keys.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The test runs when it is called, so the answer follows the form's state at that moment. A null
// pointer is answered with false, which lets a caller ask about a control that may not exist.
bool Usable(QWidget* control)
{
    // The null test must stay first, because the two calls after it use the pointer. In Qt
    // isVisible is also false when a parent is hidden, so a box on a tab page that is not showing
    // counts as unusable even if it was never hidden itself.
    return control && control->isVisible() && control->isEnabled();
}

} // namespace

// Needs the controls, the tab widget and the record part to exist already: the lists below copy
// the pointers as they stand, and SSTab1 and the button panel are dereferenced for the tab order.
// Moves with one fixed target go in the EnterMoves table. Moves that depend on the bill kind, the
// profile or the state of a control have their own OnEnter, whose lambda decides at the key press.
void frmSaleEntry::WireKeys()
{
    // Number boxes empty themselves on arrival when they hold 0, so typing replaces the zero.
    const std::vector<QLineEdit*> zeroEmptied = {txtPieces,    txtQty,
                                                 txtRate,      txtItmDiscount,
                                                 txtItmAmt,    txtVATPer,
                                                 txtVATADDPer, txtStPer,
                                                 txtStAmt,     txtDisPer,
                                                 txtAddLess,   txtDueDays,
                                                 txtTakasWt,   txtExpectedFinalRate,
                                                 txtOctroiPer, txtOctroiAmt,
                                                 txtVATAmt,    txtVATADDAmt,
                                                 txtDisAmt,    txtFreightAmt,
                                                 txtBillAmtTot};

    // Holds buttons, date pickers and radio buttons beside the text boxes, hence the QWidget
    // pointers. Each box of zeroEmptied is here too except txtDisPer, which is why that one gets
    // its own handler after the call. A number box added to the form has to be considered for both
    // lists.
    const std::vector<QWidget*> highlighted = {txtBillNo,
                                               dtBillDt,
                                               optGreySale,
                                               optYarnSale,
                                               chkPrnName,
                                               chkPrnAdd,
                                               cmdGetPartyName,
                                               cmdGetBookName,
                                               cmdGetAgentName,
                                               cmdClearAgent,
                                               cmdGetItemName,
                                               cmdGetExcName,
                                               cmdGetSTName,
                                               cmdGetExciseSED,
                                               cmdGetExciseAED,
                                               cmdGetExciseNCCD,
                                               cmdDeliveryPartyName,
                                               cmdSalePurTaxType,
                                               cmdNarrationBillNo,
                                               cmdNarrationDescription,
                                               cmdNarrationChNo,
                                               cmdNarrationOrderNo,
                                               cmdNarrationLRNo,
                                               cmdNarrationTransporter,
                                               cmdNarrationAddLess,
                                               txtExpectedFinalRate,
                                               txtTakasWt,
                                               txtPieces,
                                               txtQty,
                                               txtRate,
                                               txtItmDiscount,
                                               txtItmAmt,
                                               txtDescription,
                                               cmdTrnNew,
                                               cmdTrnSave,
                                               cmdTrnUpdate,
                                               cmdTrnDelete,
                                               cmdTrnRefresh,
                                               txtFreightAmt,
                                               txtOctroiPer,
                                               txtOctroiAmt,
                                               txtDisAmt,
                                               txtAddLessNarration,
                                               txtAddLess,
                                               txtVATPer,
                                               txtVATAmt,
                                               txtVATADDPer,
                                               txtVATADDAmt,
                                               txtStPer,
                                               txtStAmt,
                                               txtBillAmtTot,
                                               txtChlNo,
                                               dtChlDt,
                                               dtRemovalTm,
                                               txtVehicleNo,
                                               txtOrdNo,
                                               dtOrdDt,
                                               txtLRNo,
                                               dtLRDt,
                                               txtTpt,
                                               txtDueDays,
                                               txtDeliveryPartyName,
                                               txtDeliveryPartyAdd1,
                                               txtDeliveryPartyAdd2,
                                               txtDeliveryPartyAdd3};
    HighlightOnFocus(*this, highlighted, zeroEmptied);
    // The discount rate has the emptying without the highlight.
    On(txtDisPer).GotFocus([this] {
        // Compares the value and not the text, so "0" and "0.00" are both emptied while "2.50"
        // stays for editing.
        if (ValueOfText(txtDisPer->text()) == 0)
            txtDisPer->clear();
    });
    // None of these boxes has a cleaning Change handler in WireAmounts, so the key filter is what
    // limits their typing. Quantity, rate, add/less, due days and the tax and discount percentages
    // are left out because WireAmounts cleans them as their text changes. A new number box needs
    // one of the two.
    NumericKeysOnly(*this, {txtBillAmtTot, txtDisAmt, txtVATAmt, txtVATADDAmt, txtExpectedFinalRate,
                            txtTakasWt, txtFreightAmt, txtOctroiAmt, txtOctroiPer});
    // The list mixes the multi-line description with single-line boxes such as txtVehicleNo, so
    // the helper has to take both sorts of widget.
    UpperCaseKeys(*this, {txtBillNo, txtDescription, txtAddLessNarration, txtVehicleNo,
                          txtDeliveryPartyName, txtDeliveryPartyAdd1, txtDeliveryPartyAdd2,
                          txtDeliveryPartyAdd3});

    // Enter moves on; the target takes the focus only when it is visible and enabled.
    EnterMoves(*this, {
                          {optGreySale, txtBillNo},
                          {optYarnSale, txtBillNo},
                          {txtBillNo, dtBillDt},
                          {txtTakasWt, txtPieces},
                          {txtPieces, txtQty},
                          {txtQty, txtRate},
                          {txtItmDiscount, txtItmAmt},
                          {txtItmAmt, txtDescription},
                          {txtFreightAmt, txtDisPer},
                          {optBasicAmt, txtDisPer},
                          {optBasicAmtDiscounted, txtDisPer},
                          {optFullAmt, txtDisPer},
                          {txtDisPer, txtDisAmt},
                          {txtDisAmt, txtAddLessNarration},
                          {txtAddLessNarration, txtAddLess},
                          {txtAddLess, cmdGetExcName},
                          {txtVATPer, txtVATAmt},
                          {txtVATAmt, cmdGetAExcName},
                          {txtVATADDPer, txtVATADDAmt},
                          {txtVATADDAmt, txtBillAmtTot},
                          {txtStPer, txtStAmt},
                          {txtStAmt, txtOctroiPer},
                          {txtOctroiPer, txtOctroiAmt},
                          {txtOctroiAmt, txtFreightAmt},
                          {txtChlNo, dtChlDt},
                          {dtChlDt, dtRemovalTm},
                          {dtRemovalTm, txtVehicleNo},
                          {txtVehicleNo, txtOrdNo},
                          {txtOrdNo, dtOrdDt},
                          {dtOrdDt, txtLRNo},
                          {txtLRNo, dtLRDt},
                          {dtLRDt, txtTpt},
                          {txtTpt, txtDueDays},
                          {txtDueDays, txtDeliveryPartyName},
                          {txtDeliveryPartyName, txtDeliveryPartyAdd1},
                          {txtDeliveryPartyAdd1, txtDeliveryPartyAdd2},
                          {txtDeliveryPartyAdd2, txtDeliveryPartyAdd3},
                      });

    // A cash bill skips the party and goes straight to the item lines; the other kinds go to the
    // party button first.
    OnEnter(*this, dtBillDt, [this] {
        // kind_ is read at each press, not when the handler is wired, so the step fits the kind
        // the form holds by then.
        RecordEntryForm::FocusIfUsable(kind_ == QLatin1String("Cash") ? cmdGetItemName
                                                                      : cmdGetPartyName);
    });
    // Moving off this box also fires its LostFocus handler in WireAmounts, which works the rate
    // back from the price with tax. With 105 typed, VAT at 5 and txtExciseSEDPer empty, it puts
    // 105 * 100 / 105 = 100 into txtRate before the walk gets there.
    OnEnter(*this, txtExpectedFinalRate, [this] {
        // Only one profile stops at txtTakasWt. The table above sends Enter from there to
        // txtPieces, so both paths meet again.
        RecordEntryForm::FocusIfUsable(ProfileType == QLatin1String("KelmorTextiles") ? txtTakasWt
                                                                                      : txtPieces);
    });
    OnEnter(*this, txtRate, [this] {
        // The discount box is tested here first because naming it as the only target would leave
        // the focus stuck on the rate whenever that box is hidden or disabled. The amount box is
        // the fallback, and it is also where Enter leads from the discount.
        RecordEntryForm::FocusIfUsable(Usable(txtItmDiscount) ? txtItmDiscount : txtItmAmt);
    });
    // Ends the walk through one item line at the line's own buttons, not the bill's. The LostFocus
    // handler in WireAmounts cuts one line break from the end of the description when the box is
    // left.
    OnEnter(*this, txtDescription, [this] {
        // Save has preference when it is enabled; otherwise the line is taken as one being changed
        // and Update is the target.
        RecordEntryForm::FocusIfUsable(cmdTrnSave->isEnabled() ? cmdTrnSave : cmdTrnUpdate);
    });
    OnEnter(*this, txtBillAmtTot, [this] {
        // The page has to be switched before the focus is moved: until then the vehicle box lies
        // on a hidden page, is not visible and could not take the focus.
        SSTab1->setCurrentIndex(2);
        // Enter passes over the challan number, its date and the removal time. A user who starts
        // at txtChlNo instead is led through those three and joins the same walk at the vehicle
        // box.
        RecordEntryForm::FocusIfUsable(txtVehicleNo);
    });
    // The last box of the walk hands over to the bill's own Save or Update, which belong to the
    // shared record part.
    OnEnter(*this, txtDeliveryPartyAdd3, [this] { Record().FocusSaveElseUpdate(); });
    OnEnter(*this, SSTab1, [this] {
        // The order must match the tab indexes: 0 the item lines, 1 the charges and taxes, 2 the
        // transport details. Each target lies on its own page, so it is visible when that page is
        // the current one.
        QWidget* targets[] = {cmdGetItemName, cmdGetExcName, txtVehicleNo};
        // The bound keeps the array access in range. QTabWidget gives -1 when it has no page,
        // which becomes 0, and an index of 3 would become 2. A further tab therefore needs its own
        // entry, or Enter would aim at a box on a hidden page.
        RecordEntryForm::FocusIfUsable(targets[qBound(0, SSTab1->currentIndex(), 2)]);
    });
    // The Enter walk goes from the delivery party's name to its address and passes this button by,
    // so Escape gives the way back from the button to the name box.
    On(cmdDeliveryPartyName).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == vbKeyEscape) {
            // KeyCode is a reference, and zero marks the key as used up for whoever reads it after
            // this handler.
            KeyCode = 0;
            RecordEntryForm::FocusIfUsable(txtDeliveryPartyName);
        }
    });

    // Tab follows Enter: the line's amount after its rate and discount, the charges before the
    // taxes, the vehicle first on the transport page.
    BillTabOrder(*this, *SSTab1,
                 {optGreySale, optYarnSale, txtBillNo, cmdNarrationBillNo, dtBillDt,
                  cmdGetPartyName, cmdGetBookName, cmdGetAgentName, cmdClearAgent, chkPrnName,
                  chkPrnAdd, cmdInvoice},
                 {{cmdGetItemName, txtExpectedFinalRate, txtTakasWt, txtPieces, txtQty, txtRate,
                   txtItmDiscount, txtItmAmt, txtDescription, cmdNarrationDescription, MSHFlexGrid1,
                   cmdTrnNew, cmdTrnSave, cmdTrnUpdate, cmdTrnDelete, cmdTrnRefresh},
                  {cmdGetSTName,        txtStPer,          txtStAmt,         txtOctroiPer,
                   txtOctroiAmt,        txtFreightAmt,     optBasicAmt,      optBasicAmtDiscounted,
                   optFullAmt,          txtDisPer,         txtDisAmt,        txtAddLessNarration,
                   cmdNarrationAddLess, txtAddLess,        cmdGetExcName,    txtVATPer,
                   txtVATAmt,           cmdGetAExcName,    txtVATADDPer,     txtVATADDAmt,
                   cmdGetExciseSED,     txtExciseSEDPer,   txtExciseSEDAmt,  cmdGetExciseAED,
                   txtExciseAEDPer,     txtExciseAEDAmt,   cmdGetExciseNCCD, txtExciseNCCDPer,
                   txtExciseNCCDAmt,    cmdSalePurTaxType, txtBillAmtTot},
                  {txtChlNo, cmdNarrationChNo, dtChlDt, dtRemovalTm, txtVehicleNo, txtOrdNo,
                   cmdNarrationOrderNo, dtOrdDt, txtLRNo, cmdNarrationLRNo, dtLRDt, txtTpt,
                   cmdNarrationTransporter, txtDueDays, txtDeliveryPartyName, cmdDeliveryPartyName,
                   txtDeliveryPartyAdd1, txtDeliveryPartyAdd2, txtDeliveryPartyAdd3}},
                 *Record().ButtonPanel());
}
