// The purchase form's number boxes: cleaned as they are typed, formatted when left, the line
// amount from quantity and rate, each tax from its rate (or as typed over it), and the bill total
// whenever one of its parts changes.
#include "bills/purchase/frmPurchaseEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/RateAmounts.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <tuple>

void frmPurchaseEntry::WireAmounts()
{
    for (QLineEdit* box : {txtTDSPer, txtVATPer})
        On(box).Change([box] { CleanPositive(box); });
    for (auto [box, what] : {std::pair{txtPieces, "Pieces"}, std::pair{txtQty, "Quantity"},
                             std::pair{txtRate, "Rate"}, std::pair{txtItmAmt, "Amount"}})
        On(box).Change([box, what] {
            CleanLineNumber(box, QString::fromLatin1(what),
                            QStringLiteral("Purchase Entry (Items)"));
        });
    On(txtVATADDPer).Change([this] {
        CleanPositive(txtVATADDPer);
        CalcBillTotal();
    });
    On(txtDueDays).Change([this] {
        CleanPositive(txtDueDays);
        UpdateDueDate();
    });

    // The line amount follows quantity and rate when one of them is left changed; an amount
    // typed over it, or stored, stands until then.
    lines_->KeepAmount({}, [this] {
        txtItmAmt->setText(FormatNumber(
            PurchaseLineAmount(ValueOfText(txtQty->text()), ValueOfText(txtRate->text())), 2));
    });
    On(txtQty).LostFocus([this] {
        FormatBox(txtQty, 3);
        lines_->AmountPartLeft();
    });
    On(txtRate).LostFocus([this] {
        if (RefusedOnLeaving(txtRate, QStringLiteral("Rate")))
            return;
        FormatRateBox(txtRate);
        lines_->AmountPartLeft();
    });
    On(txtPieces).LostFocus([this] { FormatBox(txtPieces, 0); });
    On(txtItmAmt).LostFocus([this] { FormatBox(txtItmAmt, 2); });
    On(txtDescription).LostFocus([this] {
        QString text = txtDescription->toPlainText();
        if (text.endsWith(QLatin1Char('\n'))) {
            text.chop(1);
            if (text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            txtDescription->setPlainText(text);
        }
    });

    // TDS, VAT and additional VAT, each on the sub-total alone (freight and discount are not in
    // its base), follow their rates or stand as typed; the total follows every part.
    amounts_ = std::make_unique<RateAmounts>(*this, showing_, [this] { CalcBillTotal(); });
    const std::tuple<QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*> taxes[] = {
        {txtTDSPer, txtTDSAmt, txtTDSCode, txtTDSName},
        {txtVATPer, txtVATAmt, txtVATCode, txtVATName},
        {txtVATADDPer, txtVATADDAmt, txtVATADDCode, txtVATADDName}};
    for (const auto& [per, amt, code, name] : taxes) {
        QLineEdit* rate = per;
        amounts_->Add({rate, amt,
                       [this, rate] {
                           return PurchaseTaxAmount(ValueOfText(txtBillAmtSub->text()),
                                                    ValueOfText(rate->text()));
                       },
                       code, name});
    }
    amounts_->RecomputeOnChange({txtBillAmtSub, txtFreightAmt, txtDisAmt});
    On(txtFreightAmt).LostFocus([this] { FormatBox(txtFreightAmt, 2); });
    On(txtDisAmt).LostFocus([this] { FormatBox(txtDisAmt, 2); });
    // A total typed over the computed one is kept in whole rupees.
    On(txtBillAmtTot).LostFocus([this] { FormatWholeRupees(txtBillAmtTot); });
    On(txtDueDays).LostFocus([this] { FormatBox(txtDueDays, 0); });
}

void frmPurchaseEntry::CalcBillTotal()
{
    if (showing_)
        return;
    PurchaseBill parts;
    parts.BasicAmt = ValueOfText(txtBillAmtSub->text());
    parts.TDS.Amt = ValueOfText(txtTDSAmt->text());
    parts.VAT.Amt = ValueOfText(txtVATAmt->text());
    parts.VATADD.Amt = ValueOfText(txtVATADDAmt->text());
    parts.FreightAmt = ValueOfText(txtFreightAmt->text());
    parts.DisAmt = ValueOfText(txtDisAmt->text());
    txtBillAmtTot->setText(MoneyText(PurchaseBillTotal(parts)));
}
