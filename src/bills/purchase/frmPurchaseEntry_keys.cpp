// The purchase form's focus, key filters and Enter order: Enter walks the bill from the bill
// number through the party, the item lines and the taxes to Save.
#include "bills/purchase/frmPurchaseEntry.h"

#include "bills/common/BillForm.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/helpers/modmaster_func.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

void frmPurchaseEntry::WireKeys()
{
    // Number boxes empty themselves on arrival when they hold 0, so typing replaces the zero.
    const std::vector<QLineEdit*> zeroEmptied = {
        txtPieces, txtQty,    txtRate,   txtItmAmt,    txtTDSPer,    txtTDSAmt,     txtFreightAmt,
        txtDisAmt, txtVATPer, txtVATAmt, txtVATADDPer, txtVATADDAmt, txtBillAmtTot, txtDueDays};
    const std::vector<QWidget*> highlighted = {txtBillNo,
                                               dtBillDt,
                                               cmdGetInvDocTypeName,
                                               cmdGetPartyName,
                                               cmdGetAgentName,
                                               cmdGetBookName,
                                               cmdGetItemName,
                                               cmdTDSName,
                                               cmdGetVATADDName,
                                               cmdNarrationBillNo,
                                               cmdNarrationDescription,
                                               cmdNarrationChNo,
                                               cmdNarrationOrderNo,
                                               cmdNarrationLRNo,
                                               cmdNarrationTransporter,
                                               txtPieces,
                                               txtQty,
                                               txtRate,
                                               txtItmAmt,
                                               txtDescription,
                                               cmdTrnNew,
                                               cmdTrnSave,
                                               cmdTrnUpdate,
                                               cmdTrnDelete,
                                               cmdTrnRefresh,
                                               txtTDSPer,
                                               txtTDSAmt,
                                               txtFreightAmt,
                                               txtDisAmt,
                                               txtVATPer,
                                               txtVATAmt,
                                               txtVATADDPer,
                                               txtVATADDAmt,
                                               txtBillAmtTot,
                                               txtChlNo,
                                               dtChlDt,
                                               txtOrdNo,
                                               dtOrdDt,
                                               txtLRNo,
                                               dtLRDt,
                                               txtTpt,
                                               txtDueDays};
    HighlightOnFocus(*this, highlighted, zeroEmptied);
    NumericKeysOnly(*this,
                    {txtTDSAmt, txtFreightAmt, txtDisAmt, txtVATAmt, txtVATADDAmt, txtBillAmtTot});
    UpperCaseKeys(*this, {txtBillNo, txtDescription, txtTpt});

    // Enter moves on; the target takes the focus only when it is visible and enabled.
    EnterMoves(*this, {
                          {txtBillNo, dtBillDt},
                          {txtPieces, txtQty},
                          {txtQty, txtRate},
                          {txtRate, txtItmAmt},
                          {txtItmAmt, txtDescription},
                          {txtTDSPer, txtTDSAmt},
                          {txtTDSAmt, txtFreightAmt},
                          {txtFreightAmt, txtDisAmt},
                          {txtDisAmt, cmdGetVATName},
                          {txtVATPer, txtVATAmt},
                          {txtVATAmt, cmdGetVATADDName},
                          {txtVATADDPer, txtVATADDAmt},
                          {txtVATADDAmt, txtBillAmtTot},
                          {txtChlNo, dtChlDt},
                          {dtChlDt, txtOrdNo},
                          {txtOrdNo, dtOrdDt},
                          {dtOrdDt, txtLRNo},
                          {txtLRNo, dtLRDt},
                          {dtLRDt, txtTpt},
                          {txtTpt, txtDueDays},
                      });

    // The kind and the pay mode are read as they are now: a cash purchase skips the party.
    OnEnter(*this, dtBillDt, [this] {
        if (PurchaseKind == QLatin1String("Pur") && PurchasePayMode == QLatin1String("Cash"))
            RecordEntryForm::FocusIfUsable(cmdGetItemName);
        else if (PurchaseKind != QLatin1String("Pur") || PurchasePayMode == QLatin1String("Credit"))
            RecordEntryForm::FocusIfUsable(cmdGetPartyName);
    });
    OnEnter(*this, txtBillAmtTot, [this] { Record().FocusSaveElseUpdate(); });
    OnEnter(*this, txtDueDays, [this] { Record().FocusSaveElseUpdate(); });
    // Enter on the tab strip starts the page's Enter path at its first shown control: the
    // despatch page keeps its challan and order without showing them.
    OnEnter(*this, SSTab1, [this] {
        switch (SSTab1->currentIndex()) {
        case 0:
            RecordEntryForm::FocusIfUsable(cmdGetItemName);
            break;
        case 1:
            RecordEntryForm::FocusIfUsable(cmdGetVATName);
            break;
        default:
            FocusFirstUsable({txtChlNo, dtChlDt, txtOrdNo, dtOrdDt, txtLRNo});
            break;
        }
    });
    // Enter in the remarks asks whether a line break is meant; No moves on to the line's Save.
    AskNewLineOnEnter(*this, txtDescription, [this] {
        RecordEntryForm::FocusIfUsable(cmdTrnSave->isEnabled() ? cmdTrnSave : cmdTrnUpdate);
    });

    On(dtBillDt).LostFocus([this] { BillDateLeft(); });

    // Tab follows Enter: on the tax page the TDS goes on to the freight and the discount before
    // the VAT.
    BillTabOrder(*this, *SSTab1,
                 {txtBillNo, cmdNarrationBillNo, cmdGetInvDocTypeName, dtBillDt, cmdGetPartyName,
                  cmdGetAgentName, cmdClearAgent, cmdGetBookName},
                 {{cmdGetItemName, txtPieces, txtQty, txtRate, txtItmAmt, txtDescription,
                   cmdNarrationDescription, MSHFlexGrid1, cmdTrnNew, cmdTrnSave, cmdTrnUpdate,
                   cmdTrnDelete, cmdTrnRefresh},
                  {cmdTDSName, txtTDSPer, txtTDSAmt, txtFreightAmt, txtDisAmt, optBasicAmt,
                   optBasicAmtDiscounted, optFullAmt, cmdGetVATName, txtVATPer, txtVATAmt,
                   cmdGetVATADDName, txtVATADDPer, txtVATADDAmt, txtBillAmtTot},
                  {txtChlNo, cmdNarrationChNo, dtChlDt, txtOrdNo, cmdNarrationOrderNo, dtOrdDt,
                   txtLRNo, cmdNarrationLRNo, dtLRDt, txtTpt, cmdNarrationTransporter, txtDueDays}},
                 *Record().ButtonPanel());
}
