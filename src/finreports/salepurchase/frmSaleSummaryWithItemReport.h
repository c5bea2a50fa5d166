// The sale summary with items: one line per sale bill line of a period, by date, bill number, party
// or item, for all or picked parties and items.
#pragma once

#include "platform/ui/Form.h"

class BillSummaryReport;
class QLabel;

class frmSaleSummaryWithItemReport : public FormOf<frmSaleSummaryWithItemReport>
{
    Q_OBJECT
public:
    frmSaleSummaryWithItemReport();

    BillSummaryReport* Summary;
    QLabel* lblTitle;

protected:
    void Form_Load() override;
};
