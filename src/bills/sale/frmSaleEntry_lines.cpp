// The sale form's item lines on the shared bill item lines: the line discount and the takas
// weight ride along in hidden columns; after the last line the charges (jobwork firms) or Save
// follow.
#include "bills/sale/frmSaleEntry.h"

#include "shell/globals/Company.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void frmSaleEntry::MakeLines()
{
    BillItemOptions options;
    options.Title = QStringLiteral("Sale Entry (Items)");
    options.RemarksTitle = QStringLiteral("Remarks");
    options.RateDecimals = kRateDecimals;
    options.MoreColumns = {
        {QStringLiteral("ItemDiscount"), 0, flexAlignRightCenter, 2, txtItmDiscount},
        {QStringLiteral("TakasWt"), 0, flexAlignRightCenter, 3, txtTakasWt},
    };
    options.LinesDone = [this] {
        if (CompanyType == QLatin1String("LOOMSJOBWORK")) {
            SSTab1->setCurrentIndex(1);
            RecordEntryForm::FocusIfUsable(txtFreightAmt);
        } else {
            Record().FocusSaveElseUpdate();
        }
    };
    options.AfterTotals = [this] { txtBillAmtSub->setText(txtAmtTot->text()); };
    options.BoxesShown = [this](int row) {
        if (row >= 1) {
            GetCurrentStock();
            return;
        }
        txtExpectedFinalRate->clear();
        txtItmStk->clear();
    };
    MakeBillLines(*this, std::move(options));
}
