/*
 * Sets up a purchase summary form around a shared BillSummaryReport. The constructor supplies the
 * title and the fixed description kPurchaseSummary; Form_Load fits the wording to
 * PurchaseSummaryKey and then loads the summary part.
 */
#include "finreports/salepurchase/frmPurchaseSummaryReport.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

static const FormRegistration registration{"frmPurchaseSummaryReport",
                                           HooksOf<frmPurchaseSummaryReport>()};

namespace {
// Kept at file scope, so it lasts as long as the program and stays valid for a BillSummaryReport
// that refers to it. The values are matched by position, so their order must follow the members of
// BillSummaryKind.
const BillSummaryKind kPurchaseSummary{"qry_PurchaseSummaryReport",
                                       nullptr,
                                       "PurchaseSummaryReport",
                                       nullptr,
                                       false,
                                       "&Editing Entry",
                                       {"62.rpt", "62.rpt", "63.rpt", "63.rpt"}};
} // namespace

frmPurchaseSummaryReport::frmPurchaseSummaryReport()
{
    SetCaption(QStringLiteral("Purchase Summary Report"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Purchase Summary Report"));
    Summary = new BillSummaryReport(*this, layout, kPurchaseSummary);
}

void frmPurchaseSummaryReport::Form_Load()
{
    // The key is read at load and not in the constructor, so it must be set before the form loads.
    // Any key other than PUR or GPR leaves the current wording in place.
    if (PurchaseSummaryKey == QLatin1String("PUR")) {
        SetCaption(QStringLiteral("Purchase Summary Report"));
        lblTitle->setText(QStringLiteral("Purchase Summary Report"));
    } else if (PurchaseSummaryKey == QLatin1String("GPR")) {
        SetCaption(QStringLiteral("General Purchase Summary Report"));
        lblTitle->setText(QStringLiteral("General Pur. Summary Report"));
    }
    Summary->Form_Load();
}
