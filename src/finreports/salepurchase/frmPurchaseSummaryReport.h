// The purchase and general purchase summaries (PurchaseSummaryKey "PUR" or "GPR"): one line per
// bill of a period, by date, bill number or party, for all or picked parties.
#pragma once

#include "platform/ui/Form.h"

class BillSummaryReport;
class QLabel;

class frmPurchaseSummaryReport : public FormOf<frmPurchaseSummaryReport>
{
    Q_OBJECT
public:
    frmPurchaseSummaryReport();

    BillSummaryReport* Summary;
    QLabel* lblTitle;

protected:
    void Form_Load() override;
};
