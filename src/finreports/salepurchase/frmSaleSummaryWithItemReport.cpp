/*
 * Sets up the sale summary with items on the same BillSummaryReport that serves the plain sale
 * summary. What sets this form apart is its title and the constant it passes; loading is forwarded
 * to the helper.
 */
#include "finreports/salepurchase/frmSaleSummaryWithItemReport.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSaleSummaryWithItemReport",
                                           HooksOf<frmSaleSummaryWithItemReport>()};

namespace {
// Unlike the plain sale summary, this kind names a second key, ending in SelItem, where that one
// passes null. The last two report files are 260 and then 259; their position counts, so they must
// not be sorted.
const BillSummaryKind kSaleSummaryWithItem{"qry_SaleSummaryWithItemReport",
                                           "SAL",
                                           "SaleSummaryWithItemReport",
                                           "SaleSummaryWithItemReportSelItem",
                                           false,
                                           "&Online Editing",
                                           {"258.rpt", "258.rpt", "260.rpt", "259.rpt"}};
} // namespace

frmSaleSummaryWithItemReport::frmSaleSummaryWithItemReport()
{
    SetCaption(QStringLiteral("Sale Summary (With Item) Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Sale Summary (With Item) Report"));
    Summary = new BillSummaryReport(*this, layout, kSaleSummaryWithItem);
}

void frmSaleSummaryWithItemReport::Form_Load()
{
    Summary->Form_Load();
}
