/*
 * Reports the tax on sales or purchases of a period, either as totals per tax form or bill by
 * bill. ReportKey decides between the two sides, and Sale() is asked wherever table, query,
 * heading or report file differ. ReportForm drives a run through the overrides below. The summary
 * gets its period and bill type from the SQL that fills the work table, while the detailed report
 * gets them from the selection formula set in SetFormulas, so a change to the filter has to be
 * made in both places.
 */
#include "finreports/salepurchase/frmSalePurchaseTaxReport.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSalePurchaseTaxReport",
                                           HooksOf<frmSalePurchaseTaxReport>()};

frmSalePurchaseTaxReport::frmSalePurchaseTaxReport()
{
    SetCaption(QStringLiteral("Sale-Tax Reports"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Sale-Tax Reports"));
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    // The choice is kept whole as well as by button, because the fill asks it for its SQL type
    // term. The button members below point at the same widgets, not at copies.
    Purchases = AddPurchaseChoice(this, frames);
    FramePurGenPur = Purchases.Frame;
    optOnlyPurchase = Purchases.OnlyPurchase;
    optOnlyGenPurchase = Purchases.OnlyGenPurchase;
    optPurGenPurBoth = Purchases.Both;
    QGroupBox* dates = Frame(this, frames, QStringLiteral("Select Date Selection"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));
    QGroupBox* type = Frame(this, frames, QStringLiteral("Report Type"));
    optSummary = Option(type, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    optDetailed = Option(type, QStringLiteral("optDetailed"), QStringLiteral("Detailed"));

    ReportFormOptions options;
    // The summary's work table is written by every run.
    options.WorkTableFlag = QStringLiteral("TempSalePurchaseTaxSummaryInUse");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // The form is passed twice, first as the window and then as the rules whose overrides
    // ReportForm calls. The rules are a private base, so this conversion compiles only inside the
    // class.
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());
}

// Every key other than "SaleTaxReport" counts as a purchase report in the queries, headings and
// report files.
bool frmSalePurchaseTaxReport::Sale() const
{
    return ReportKey == QLatin1String("SaleTaxReport");
}

void frmSalePurchaseTaxReport::Form_Load()
{
    optSummary->setChecked(true);
    Report->cmdOnline()->setEnabled(false);
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    optPurGenPurBoth->setChecked(true);
    // The sale side never reads the purchase choice, so its frame is disabled. The constructor has
    // set the sale captions already; the purchase key replaces them here.
    if (Sale()) {
        SetCaption(QStringLiteral("Sale-Tax Reports"));
        lblTitle->setText(QStringLiteral("Sale-Tax Reports"));
        FramePurGenPur->setEnabled(false);
    } else if (ReportKey == QLatin1String("PurchaseTaxReport")) {
        SetCaption(QStringLiteral("Purchase-Tax Reports"));
        lblTitle->setText(QStringLiteral("Purchase-Tax Reports"));
    }
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmSalePurchaseTaxReport::ValidateReport(QString& message)
{
    CheckDatesInYear(message, dtFrom->date(), dtTo->date());
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), false);
}

// Empties the table first, so that it holds the totals of this run only. The type term is put
// directly before the date test and therefore has to end in "AND " or be empty.
bool frmSalePurchaseTaxReport::Filltbl_TempSalePurchaseTaxSummary(Connection& connection)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempSalePurchaseTaxSummary"));
    const QString man = Sale() ? QStringLiteral("tbl_SalMan") : QStringLiteral("tbl_PurMan");
    // A bill that keeps no tax form of its own (the ordinary purchase form stores none) counts
    // under its party's. Sales and purchases only: a return bill is no sale or purchase of the
    // period and would otherwise be added to the totals.
    const QString type = Sale() ? QStringLiteral("m.Type = 'SAL' AND ")
                                : Purchases.TypeTerm(QStringLiteral("m.Type"));
    // A tax code of 0 is turned into null, so that coalesce falls through to the party's: bill 0
    // and party 3 give 3, bill 5 and party 3 give 5. The inner joins drop a bill whose party or
    // resulting tax form is not found. Both dates are inclusive, and forms that share a name fall
    // into one row. The result is true when at least one total was inserted.
    return connection.Execute(
               QStringLiteral(
                   "INSERT INTO tbl_TempSalePurchaseTaxSummary (TaxTypeName, TotBasicAmt, "
                   "TotSaleTaxAmt, TotExcAmt, TotDisAmt, TotAddLess, TotInvoiceAmt) "
                   "SELECT tax.Name, sum(m.BasicAmt), sum(m.STAmt), sum(m.ExcAmt), "
                   "sum(m.DisAmt), sum(m.AddLess), sum(m.InvoiceAmt) "
                   "FROM %1 m "
                   "INNER JOIN tbl_AccountMaster party ON party.Code = m.AccCode "
                   "INNER JOIN tbl_SalePurchaseTaxMaster tax ON tax.Code = "
                   "coalesce(nullif(m.SalePurchaseTaxTypeCode, 0), party.SalePurchaseTaxCode) "
                   "WHERE %2m.Date >= ? AND m.Date <= ? "
                   "GROUP BY tax.Name ORDER BY tax.Name")
                   .arg(man, type),
               {dtFrom->date(), dtTo->date()}) > 0;
}

// The summary table is filled for the detailed report too, but an empty result counts as nothing
// found only when the summary is asked for.
bool frmSalePurchaseTaxReport::FillWorkTable(Connection& connection)
{
    const bool found = Filltbl_TempSalePurchaseTaxSummary(connection);
    // The detailed report reads the bills themselves.
    return found || optDetailed->isChecked();
}

void frmSalePurchaseTaxReport::SetFormulas(ReportForm& report)
{
    const QString kind = Sale() ? QStringLiteral("Sale") : QStringLiteral("Purchase");
    report.SubHeaderMain(QStringLiteral("%1 - Tax (%2)")
                             .arg(kind, optSummary->isChecked() ? QStringLiteral("Summary")
                                                                : QStringLiteral("Detailed")));
    report.SubHeader(
        QStringLiteral("From %1 To %2").arg(FormatDate(dtFrom->date()), FormatDate(dtTo->date())));
    // The summary's rows were already limited to the period when they were filled, so it needs no
    // selection formula.
    if (optSummary->isChecked())
        return;
    if (Sale()) {
        report.Selection(FormulaDateRange(QStringLiteral("{qry_SaleTaxDetailedReport.SaleDate}"),
                                          dtFrom->date(), dtTo->date()));
        return;
    }
    const QString period =
        FormulaDateRange(QStringLiteral("{qry_PurchaseTaxDetailedReport.PurchaseDate}"),
                         dtFrom->date(), dtTo->date());
    // With one kind chosen, the type test is put in front of the period, as in
    // ({qry_PurchaseTaxDetailedReport.Type} = 'PUR') and the date range. With both, the period
    // alone selects.
    if (optPurGenPurBoth->isChecked())
        report.Selection(period);
    else
        report.Selection(
            QStringLiteral("({qry_PurchaseTaxDetailedReport.Type} = '%1') and ")
                .arg(optOnlyPurchase->isChecked() ? QStringLiteral("PUR") : QStringLiteral("GPR")) +
            period);
}

QString frmSalePurchaseTaxReport::ReportFile()
{
    // One summary layout serves sales and purchases, since both fill the same work table; the
    // detailed layouts differ with their queries.
    if (optSummary->isChecked())
        return QStringLiteral("\\RPTFILES\\78.rpt");
    return Sale() ? QStringLiteral("\\RPTFILES\\85.rpt") : QStringLiteral("\\RPTFILES\\67.rpt");
}
