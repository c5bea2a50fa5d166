/*
 * Copies the purchase and sale bills of a chosen period into one work table, from which a single
 * report file prints. Form_Load proposes the whole financial year, and ValidateReport checks the
 * order of the dates. FillWorkTable then empties the table and fills it with two runs of the same
 * INSERT, and SetFormulas puts the company address and the period in the heading.
 */
#include "finreports/salepurchase/frmSalePurchaseMonthlyReports.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSalePurchaseMonthlyReports",
                                           HooksOf<frmSalePurchaseMonthlyReports>()};

frmSalePurchaseMonthlyReports::frmSalePurchaseMonthlyReports()
{
    SetCaption(QStringLiteral("Sale Purchase Account Monthly Reports"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Sale Purchase Monthly Reports"));
    QGroupBox* dates = Frame(this, layout, QStringLiteral("Select Date."));
    FromDt = DatePicker(dates, QStringLiteral("FromDt"), QStringLiteral("From :"));
    ToDt = DatePicker(dates, QStringLiteral("ToDt"), QStringLiteral("To :"));
    // Default options: unlike the other report forms here, no work table flag is named.
    Report = new ReportForm(*this, ReportFormOptions{}, *this);
    Report->cmdOnline()->parentWidget()->setVisible(false);
    layout->addWidget(Report->ButtonPanel());
}

void frmSalePurchaseMonthlyReports::Form_Load()
{
    FromDt->setDate(YearStartDate);
    ToDt->setDate(YearEndDate);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

void frmSalePurchaseMonthlyReports::ValidateReport(QString& message)
{
    CheckDateOrder(message, FromDt->date(), ToDt->date(), false);
}

// Purchases first, then sales, each in bill date order. Returns are left out: a return booked to
// the sale or purchase account would otherwise count as more sales or purchases.
bool frmSalePurchaseMonthlyReports::FillWorkTable(Connection& connection)
{
    // Rows left from an earlier run would be added into the months of this one, so the table is
    // emptied first.
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempSalePurchaseMonthlyReports"));
    // %1 takes the source query and %2 the quoted bill types, while the dates stay bound
    // parameters. Both end dates are included.
    const QString copy = QStringLiteral(
        "INSERT INTO tbl_TempSalePurchaseMonthlyReports (BookName, Date, Qty, Amount) "
        "SELECT BookName, Date, EntryTotQuantity, InvoiceAmt FROM %1 "
        "WHERE Type IN (%2) AND Date >= ? AND Date <= ? ORDER BY Date, EffectiveBillNo, SrNo");
    const QVariantList period{FromDt->date(), ToDt->date()};
    // Ordinary and general purchases go in together; the Type column is not copied, so the work
    // table tells them apart by BookName at most.
    connection.Execute(
        copy.arg(QStringLiteral("qry_PurchaseSummaryReport"), QStringLiteral("'PUR', 'GPR'")),
        period);
    connection.Execute(copy.arg(QStringLiteral("qry_SaleSummaryReport"), QStringLiteral("'SAL'")),
                       period);
    // An empty period prints an empty report.
    return true;
}

void frmSalePurchaseMonthlyReports::SetFormulas(ReportForm& report)
{
    report.Formula(2, QStringLiteral("CompanyAdd1"), CompanyAdd1);
    report.Formula(3, QStringLiteral("CompanyAdd2"), CompanyAdd2);
    report.Formula(4, QStringLiteral("CompanyCity"), CompanyCity);
    report.Formula(1, QStringLiteral("SubHeader"), PeriodText(FromDt->date(), ToDt->date()));
}
