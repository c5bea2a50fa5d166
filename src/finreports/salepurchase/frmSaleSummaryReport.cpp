/*
 * Sets up the sale summary and leaves its work to a shared BillSummaryReport. The constructor puts
 * the title into the layout and hands that layout on with the constant describing this report.
 * Form_Load only forwards, so it relies on the constructor having created Summary.
 */
#include "finreports/salepurchase/frmSaleSummaryReport.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSaleSummaryReport", HooksOf<frmSaleSummaryReport>()};

namespace {
// The entries are matched by position, so their order must follow BillSummaryKind.
const BillSummaryKind kSaleSummary{"qry_SaleSummaryReport",
                                   "SAL",
                                   "SaleSummaryReport",
                                   nullptr,
                                   true,
                                   "&Online Editing",
                                   {"80.rpt", "80.rpt", "81.rpt", "81.rpt"}};
} // namespace

frmSaleSummaryReport::frmSaleSummaryReport()
{
    SetCaption(QStringLiteral("Sale Summary Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Sale Summary Report"));
    Summary = new BillSummaryReport(*this, layout, kSaleSummary);
}

void frmSaleSummaryReport::Form_Load()
{
    Summary->Form_Load();
}
