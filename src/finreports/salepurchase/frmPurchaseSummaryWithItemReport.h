// The purchase summary with items: one line per purchase bill line (general purchases left out) of
// a period, by date, bill number, party or item, for all or picked parties and items.
#pragma once

#include "platform/ui/Form.h"

class BillSummaryReport;
class QLabel;

class frmPurchaseSummaryWithItemReport : public FormOf<frmPurchaseSummaryWithItemReport>
{
    Q_OBJECT
public:
    frmPurchaseSummaryWithItemReport();

    BillSummaryReport* Summary;
    QLabel* lblTitle;

protected:
    void Form_Load() override;
};
