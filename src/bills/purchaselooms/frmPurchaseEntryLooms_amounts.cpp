// The weaving purchase form's amounts: each duty and tax from its rate (or as typed over it), and
// the total whenever one of its parts changes.
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"

#include "bills/common/BillBoxes.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>

void frmPurchaseEntryLooms::WireAmounts()
{
    amounts_ = std::make_unique<RateAmounts>(*this, showing_, [this] {
        txtBillAmtTot->setText(MoneyText(PurchaseBillTotal(BillFromBoxes())));
    });
    // BED, SED and NCCD are worked on the sub-total, AED on BED and SED, VAT and additional VAT on
    // the sub-total less the discount (with the freight where the company says so), octroi on the
    // sub-total with the duties and VAT; BED, SED, VAT and additional VAT have accounts.
    using Base = double (*)(const PurchaseBill&);
    const Base onSubTotal = [](const PurchaseBill& bill) { return bill.BasicAmt; };
    const Base onVatBase = [](const PurchaseBill& bill) {
        return PurchaseVatBase(bill, VatCountWithFreight == QLatin1String("YES"));
    };
    struct Duty
    {
        QLineEdit* per;
        QLineEdit* amt;
        Base base;
        QLineEdit* code;
        QLineEdit* name;
    };
    const Duty duties[] = {
        {txtExcPer, txtExcAmt, onSubTotal, txtExciseCode, txtExciseName},
        {txtExciseSEDPer, txtExciseSEDAmt, onSubTotal, txtExciseSEDCode, txtExciseSEDName},
        {txtExciseAEDPer, txtExciseAEDAmt, &PurchaseAedBase, nullptr, nullptr},
        {txtExciseNCCDPer, txtExciseNCCDAmt, onSubTotal, nullptr, nullptr},
        {txtVATPer, txtVATAmt, onVatBase, txtVATCode, txtVATName},
        {txtVATADDPer, txtVATADDAmt, onVatBase, txtVATADDCode, txtVATADDName},
        {txtOctroiPer, txtOctroiAmt, &PurchaseOctroiBase, nullptr, nullptr}};
    for (const Duty& duty : duties) {
        QLineEdit* per = duty.per;
        const Base base = duty.base;
        amounts_->Add({per, duty.amt,
                       [this, per, base] {
                           return PurchaseTaxAmount(base(BillFromBoxes()),
                                                    ValueOfText(per->text()));
                       },
                       duty.code, duty.name});
    }
    amounts_->RecomputeOnChange({txtBillAmtSub, txtFreightAmt, txtDisAmt});
    // A VAT amount typed over the computed one is cleaned as it is typed.
    for (QLineEdit* amt : {txtVATAmt, txtVATADDAmt})
        On(amt).Change([amt] { CleanPositive(amt); });
    // The discount is the amount typed; its rate is kept with the bill and only formatted.
    On(txtDisPer).LostFocus([this] { FormatBox(txtDisPer, 2); });
    for (QLineEdit* box : {txtFreightAmt, txtDisAmt})
        On(box).LostFocus([box] { FormatBox(box, 2); });
    // A total typed over the computed one is kept in whole rupees.
    On(txtBillAmtTot).LostFocus([this] { FormatWholeRupees(txtBillAmtTot); });
}

void frmPurchaseEntryLooms::CalcBillTotal()
{
    amounts_->Recompute();
}
