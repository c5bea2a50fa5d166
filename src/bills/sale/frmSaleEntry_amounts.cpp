// The sale form's number boxes: cleaned as they are typed, formatted when left, and the bill's
// taxes and total recomputed from the boxes on every change of a part of the total.
#include "bills/sale/frmSaleEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/sale/SaleAmounts.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modmaster_func.h"

#include <QApplication>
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
    On(txtStAmt).Change([this] {
        CleanPositive(txtStAmt);
        Recompute();
    });
    On(txtDueDays).Change([this] {
        CleanPositive(txtDueDays);
        UpdateDueDate();
    });
    On(txtAddLess).Change([this] {
        if (!IsNumericText(txtAddLess->text()) && !txtAddLess->text().isEmpty())
            txtAddLess->clear();
        Recompute();
    });
    for (QLineEdit* box :
         {txtBillAmtSub, txtVATAmt, txtVATADDAmt, txtFreightAmt, txtDisAmt, txtOctroiAmt})
        On(box).Change([this] { Recompute(); });
    On(txtAmtTot).Change([this] { txtBillAmtSub->setText(txtAmtTot->text()); });

    // The line amount follows quantity, rate and line discount when one of them is left.
    auto lineAmount = [this] {
        txtItmAmt->setText(
            MoneyText(SaleLineAmount(ValueOfText(txtQty->text()), ValueOfText(txtRate->text()),
                                     ValueOfText(txtItmDiscount->text()))));
    };
    On(txtQty).LostFocus([this, lineAmount] {
        ZeroWhenEmpty(txtRate);
        FormatBox(txtQty, 3);
        lineAmount();
    });
    On(txtRate).LostFocus([this, lineAmount] {
        ZeroWhenEmpty(txtQty);
        FormatBox(txtRate, 3);
        lineAmount();
    });
    On(txtItmDiscount).LostFocus([this, lineAmount] {
        FormatBox(txtItmDiscount, 2);
        lineAmount();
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
        txtRate->setText(FormatNumber(rate, 3));
    });

    // Rates give their amounts when left.
    On(txtDisPer).LostFocus([this] {
        FormatBox(txtDisPer, 2);
        txtDisAmt->setText(MoneyText(DiscountAmount(BillFromBoxes())));
    });
    On(txtOctroiPer).LostFocus([this] {
        txtOctroiPer->setText(FormatTwoDecimals(txtOctroiPer->text()));
        txtOctroiAmt->setText(MoneyText(OctroiAmount(BillFromBoxes())));
    });
    On(txtStPer).LostFocus([this] {
        FormatBox(txtStPer, 2);
        txtStAmt->setText(MoneyText(SalesTaxAmount(BillFromBoxes())));
    });
    // Leaving a VAT rate box, or typing in it, is the user's choice of that rate: from then on
    // its amount follows the bill.
    auto vatRate = [this](QLineEdit* per, QLineEdit* amount, bool& chosen) {
        chosen = true;
        FormatBox(per, 2);
        amount->setText(
            MoneyText(VATAmount(BillFromBoxes(), ValueOfText(per->text()),
                                ValueOfText(amount->text()), SaleSettings::FromCompany())));
    };
    On(txtVATPer).LostFocus([this, vatRate] { vatRate(txtVATPer, txtVATAmt, vatChosen_); });
    On(txtVATADDPer).LostFocus([this, vatRate] {
        vatRate(txtVATADDPer, txtVATADDAmt, vatAddChosen_);
    });
    connect(txtVATPer, &QLineEdit::textEdited, this, [this] { vatChosen_ = true; });
    connect(txtVATADDPer, &QLineEdit::textEdited, this, [this] { vatAddChosen_ = true; });

    // Amounts are formatted when left; a tax amount of 0 keeps no account.
    for (QLineEdit* box : {txtDisAmt, txtFreightAmt, txtOctroiAmt, txtBillAmtTot})
        On(box).LostFocus([box] { box->setText(FormatTwoDecimals(box->text())); });
    On(txtStAmt).LostFocus([this] { FormatBox(txtStAmt, 2); });
    On(txtAddLess).LostFocus([this] { FormatBox(txtAddLess, 2); });
    auto taxAmountLeft = [](QLineEdit* amount, QLineEdit* code, QLineEdit* name) {
        amount->setText(FormatTwoDecimals(amount->text()));
        if (ValueOfText(amount->text()) == 0) {
            code->setText(QStringLiteral("0"));
            name->clear();
        }
    };
    On(txtVATAmt).LostFocus(
        [this, taxAmountLeft] { taxAmountLeft(txtVATAmt, txtVATCode, txtVATName); });
    On(txtVATADDAmt).LostFocus([this, taxAmountLeft] {
        taxAmountLeft(txtVATADDAmt, txtVATADDCode, txtVATADDName);
    });
    On(txtDueDays).LostFocus([this] { FormatBox(txtDueDays, 0); });
}

// The bill total after any change of its parts; the discount and the taxes bound to a rate follow
// the new sub-total too, so none is saved from an older one. A box the user is typing in is left
// as typed, and so is a VAT amount whose rate the user has not chosen.
void frmSaleEntry::Recompute()
{
    if (showing_ || recomputing_)
        return;
    recomputing_ = true;
    SaleBill bill = BillFromBoxes();
    // A rate only proposed charges nothing: its amount stays as the box shows it.
    if (!vatChosen_)
        bill.VAT.Per = 0;
    if (!vatAddChosen_)
        bill.VATADD.Per = 0;
    RecomputeSaleBill(bill, SaleSettings::FromCompany());
    QWidget* typing = QApplication::focusWidget();
    auto put = [typing](QLineEdit* box, double value) {
        if (box != typing && ValueOfText(box->text()) != value)
            box->setText(MoneyText(value));
    };
    put(txtOctroiAmt, bill.OctroiAmt);
    put(txtDisAmt, bill.DisAmt);
    put(txtVATAmt, bill.VAT.Amt);
    put(txtVATADDAmt, bill.VATADD.Amt);
    put(txtStAmt, bill.SalesTax.Amt);
    txtBillAmtTot->setText(MoneyText(bill.InvoiceAmt));
    recomputing_ = false;
}

void frmSaleEntry::ShowBillAmtTot()
{
    Recompute();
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
