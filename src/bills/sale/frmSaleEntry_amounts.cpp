// The sale form's number boxes: cleaned as they are typed, formatted when left, and the amounts
// that follow their rates and the bill's total recomputed from the boxes on every change of a part
// of the total.
#include "bills/sale/frmSaleEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/RateAmounts.h"
#include "bills/sale/SaleAmounts.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/helpers/modmaster_func.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

void frmSaleEntry::WireAmounts()
{
    for (QLineEdit* box : {txtItmDiscount, txtDisPer, txtVATPer, txtVATADDPer, txtStPer})
        On(box).Change([box] { CleanPositive(box); });
    for (auto [box, what] : {std::pair{txtPieces, "Pieces"}, std::pair{txtQty, "Quantity"},
                             std::pair{txtRate, "Rate"}, std::pair{txtItmAmt, "Amount"}})
        On(box).Change([box, what] {
            CleanLineNumber(box, QString::fromLatin1(what), QStringLiteral("Sale Entry (Items)"));
        });
    On(txtStAmt).Change([this] { CleanPositive(txtStAmt); });
    On(txtDueDays).Change([this] {
        CleanPositive(txtDueDays);
        UpdateDueDate();
    });
    On(txtAddLess).Change([this] {
        if (!IsNumericText(txtAddLess->text()) && !txtAddLess->text().isEmpty())
            txtAddLess->clear();
    });
    On(txtAmtTot).Change([this] { txtBillAmtSub->setText(txtAmtTot->text()); });

    // The line amount follows quantity, rate and line discount when one of them is left changed;
    // passing through them keeps the amount shown, typed over or stored.
    lines_->KeepAmount({txtItmDiscount}, [this] {
        txtItmAmt->setText(
            MoneyText(SaleLineAmount(ValueOfText(txtQty->text()), ValueOfText(txtRate->text()),
                                     ValueOfText(txtItmDiscount->text()))));
    });
    On(txtQty).LostFocus([this] {
        ZeroWhenEmpty(txtRate);
        FormatBox(txtQty, 3);
        lines_->AmountPartLeft();
    });
    On(txtRate).LostFocus([this] {
        if (RefusedOnLeaving(txtRate, QStringLiteral("Rate")))
            return;
        ZeroWhenEmpty(txtQty);
        FormatRateBox(txtRate);
        lines_->AmountPartLeft();
    });
    On(txtItmDiscount).LostFocus([this] {
        FormatBox(txtItmDiscount, 2);
        lines_->AmountPartLeft();
    });
    On(txtPieces).LostFocus([this] { FormatBox(txtPieces, 0); });
    On(txtItmAmt).LostFocus([this] { FormatBox(txtItmAmt, 2); });
    On(txtTakasWt).LostFocus([this] {
        txtTakasWt->setText(FormatThreeDecimals(txtTakasWt->text()));
    });
    On(txtDescription).LostFocus([this] {
        QString text = txtDescription->toPlainText();
        if (text.endsWith(u'\n')) {
            text.chop(1);
            if (text.endsWith(u'\r'))
                text.chop(1);
            txtDescription->setPlainText(text);
        }
    });
    On(txtExpectedFinalRate).LostFocus([this] {
        txtExpectedFinalRate->setText(FormatTwoDecimals(txtExpectedFinalRate->text()));
        const double rate =
            ValueOfText(txtExpectedFinalRate->text()) * 100 /
            (100 + ValueOfText(txtVATPer->text()) + ValueOfText(txtExciseSEDPer->text()));
        txtRate->setText(FormatNumber(rate, kRateDecimals));
    });

    // The amounts worked out from a rate, each after the amounts its base holds: octroi on the
    // sub-total, the discount on the sub-total with octroi and freight, VAT and additional VAT on
    // the sub-total less the discount (with the freight where the company says so) plus add/less,
    // sales tax on the sub-total with VAT and the duties. The total follows every part.
    amounts_ = std::make_unique<RateAmounts>(*this, showing_, [this] {
        txtBillAmtTot->setText(MoneyText(SaleBillTotal(BillFromBoxes())));
    });
    auto vat = [this](SaleTax SaleBill::*tax) {
        return [this, tax] {
            const SaleBill bill = BillFromBoxes();
            return VATAmount(bill, (bill.*tax).Per, (bill.*tax).Amt, SaleSettings::FromCompany());
        };
    };
    amounts_->Add({txtOctroiPer, txtOctroiAmt, [this] { return OctroiAmount(BillFromBoxes()); }});
    amounts_->Add({txtDisPer, txtDisAmt, [this] { return DiscountAmount(BillFromBoxes()); }});
    amounts_->Add({txtVATPer, txtVATAmt, vat(&SaleBill::VAT), txtVATCode, txtVATName});
    amounts_->Add(
        {txtVATADDPer, txtVATADDAmt, vat(&SaleBill::VATADD), txtVATADDCode, txtVATADDName});
    amounts_->Add({txtStPer, txtStAmt, [this] { return SalesTaxAmount(BillFromBoxes()); }});
    amounts_->RecomputeOnChange({txtBillAmtSub, txtFreightAmt, txtAddLess});

    for (QLineEdit* box : {txtFreightAmt, txtBillAmtTot})
        On(box).LostFocus([box] { box->setText(FormatTwoDecimals(box->text())); });
    On(txtAddLess).LostFocus([this] { FormatBox(txtAddLess, 2); });
    On(txtDueDays).LostFocus([this] { FormatBox(txtDueDays, 0); });
}

void frmSaleEntry::ShowBillAmtTot()
{
    amounts_->Recompute();
}

// Recomputes by the discount basis; no event of the form calls it.
void frmSaleEntry::ShowFreshExcStDisBillAmt()
{
    for (QLineEdit* box :
         {txtVATPer, txtStPer, txtDisPer, txtBillAmtTot, txtBillAmtSub, txtAddLess})
        ZeroWhenEmpty(box);
    auto money = [](double v) { return RoundToPaise(v); };
    const double s = ValueOfText(txtBillAmtSub->text());
    const double vat = ValueOfText(txtVATPer->text());
    const double st = ValueOfText(txtStPer->text());
    const double dis = ValueOfText(txtDisPer->text());
    const double addLess = ValueOfText(txtAddLess->text());
    double total = 0;
    if (SaleExcSTDisOnPer != QLatin1String("NO")) {
        if (optBasicAmtDiscounted->isChecked()) {
            const double t1 = money(s - s * dis / 100);
            const double t2 = money(t1 + t1 * vat / 100);
            const double t3 = money(t2 + t2 * st / 100);
            txtDisAmt->setText(MoneyText(std::abs(t1 - s)));
            txtVATAmt->setText(MoneyText(t2 - t1));
            txtStAmt->setText(MoneyText(t3 - t2));
            total = t3 + addLess;
        } else {
            const double t1 = money(s + s * vat / 100);
            const double t2 = money(t1 + t1 * st / 100);
            txtVATAmt->setText(MoneyText(t1 - s));
            txtStAmt->setText(MoneyText(t2 - t1));
            if (optFullAmt->isChecked()) {
                txtDisAmt->setText(MoneyText(money(t2 * dis / 100)));
                total = t2 - money(t2 * dis / 100) + addLess;
            } else {
                txtDisAmt->setText(MoneyText(std::abs(money(s * dis / 100))));
                total = t2 - money(s * dis / 100) + addLess;
            }
        }
    } else {
        total = s + ValueOfText(txtVATAmt->text()) + ValueOfText(txtStAmt->text()) -
                ValueOfText(txtDisAmt->text()) + addLess;
    }
    txtBillAmtTot->setText(MoneyText(RoundToWholeRupees(total)));
}
