/*
 * Builds the item-level purchase summary window as a thin shell. The form makes a title and one
 * BillSummaryReport, and both its report kind and its loading are handed to that object.
 */
#include "finreports/salepurchase/frmPurchaseSummaryWithItemReport.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

static const FormRegistration registration{"frmPurchaseSummaryWithItemReport",
                                           HooksOf<frmPurchaseSummaryWithItemReport>()};

namespace {
// A constant at namespace scope lives as long as the program, so it outlasts each form that passes
// it on.
const BillSummaryKind kPurchaseSummaryWithItem{
    "qry_PurchaseSummaryWithItemReport",     "PUR", "PurchaseSummaryWithItemReport",
    "PurchaseSummaryWithItemReportSelItem",  false, "&Online Editing",
    {"64.rpt", "64.rpt", "66.rpt", "65.rpt"}};
} // namespace

frmPurchaseSummaryWithItemReport::frmPurchaseSummaryWithItemReport()
{
    SetCaption(QStringLiteral("Purchase Summary (With Item) Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Pur. Summary (With Item) Rep."));
    // Made after the title label because both go into the same layout, which stacks them in order.
    Summary = new BillSummaryReport(*this, layout, kPurchaseSummaryWithItem);
}

void frmPurchaseSummaryWithItemReport::Form_Load()
{
    Summary->Form_Load();
}
