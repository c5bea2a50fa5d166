// The sale summary: one line per sale bill of a period, tax invoices, retail bills or both, by
// date, bill number or party, for all or picked parties.
#pragma once

#include "platform/ui/Form.h"

class BillSummaryReport;
class QLabel;

class frmSaleSummaryReport : public FormOf<frmSaleSummaryReport>
{
    Q_OBJECT
public:
    frmSaleSummaryReport();

    BillSummaryReport* Summary;
    QLabel* lblTitle;

protected:
    void Form_Load() override;
};
