/*
 * Lists the taxed bills of a period with each bill's amount or quantity repeated under the column
 * of its tax form. Source builds the FROM and WHERE text that the list of tax names and the list
 * of bills share, so both see the same bills. ValidateReport objects when the names outnumber the
 * columns. FillWorkTable loads the names into TaxNames and then writes the rows, and SetFormulas
 * prints the same array as column headings, so the fill has to come before the headings.
 */
#include "finreports/salepurchase/frmSalePurchaseTaxMonthlyReport.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/DTPicker.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmSalePurchaseTaxMonthlyReport",
                                           HooksOf<frmSalePurchaseTaxMonthlyReport>()};

namespace {
// Tied to the TaxName1 to TaxName8 columns of the INSERT and to the TaxNameField headings of the
// report; a change here needs all of them changed.
constexpr int kTaxColumns = 8;
const QString kDots = QStringLiteral("...................");
} // namespace

frmSalePurchaseTaxMonthlyReport::frmSalePurchaseTaxMonthlyReport()
{
    SetCaption(QStringLiteral("Sale-Purchase Tax (Monthly Report)"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Sale-Purchase Tax (Monthly Report)"));
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    // The frame and its three options are copied into members of the form, while Purchases itself
    // is kept because Source asks it for the type test.
    Purchases = AddPurchaseChoice(this, frames);
    FramePurGenPur = Purchases.Frame;
    optOnlyPurchase = Purchases.OnlyPurchase;
    optOnlyGenPurchase = Purchases.OnlyGenPurchase;
    optPurGenPurBoth = Purchases.Both;
    QGroupBox* values = Frame(this, frames, QStringLiteral("Amount / Quantity"));
    optAmount = Option(values, QStringLiteral("optAmount"), QStringLiteral("&Amount"));
    optQuantity = Option(values, QStringLiteral("optQuantity"), QStringLiteral("&Quantity"));
    QGroupBox* type = Frame(this, frames, QStringLiteral("Report Type"));
    optSummary = Option(type, QStringLiteral("optSummary"), QStringLiteral("&Summary"));
    optDetailed = Option(type, QStringLiteral("optDetailed"), QStringLiteral("&Detailed"));
    QGroupBox* dates = Frame(this, frames, QStringLiteral("Select Date"));
    dtFrom = DatePicker(dates, QStringLiteral("dtFrom"), QStringLiteral("From :"));
    dtTo = DatePicker(dates, QStringLiteral("dtTo"), QStringLiteral("To :"));

    ReportFormOptions options;
    options.WorkTableFlag = QStringLiteral("TempSalePurchaseTaxMonthly");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());
}

// Any other key is handled as a purchase report, including one for which Form_Load sets no title.
bool frmSalePurchaseTaxMonthlyReport::Sale() const
{
    return ReportKey == QLatin1String("SaleTaxMonthlyReport");
}

void frmSalePurchaseTaxMonthlyReport::Form_Load()
{
    if (Sale()) {
        SetCaption(QStringLiteral("Sales-Tax (Monthly Report)"));
        lblTitle->setText(QStringLiteral("Sales-Tax (Monthly Report)"));
        // The purchase choice has no effect on sales: Source uses the fixed type 'SAL' for them.
        FramePurGenPur->setEnabled(false);
    } else if (ReportKey == QLatin1String("PurchaseTaxMonthlyReport")) {
        SetCaption(QStringLiteral("Purchase-Tax (Monthly Report)"));
        lblTitle->setText(QStringLiteral("Purchase-Tax (Monthly Report)"));
    }
    dtFrom->setDate(YearStartDate);
    dtTo->setDate(YearEndDate);
    for (QRadioButton* option : {optPurGenPurBoth, optAmount, optSummary})
        option->setChecked(true);
    Report->cmdOnline()->setEnabled(false);
    // Set before any run because ValidateReport ends its message with it.
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// The detailed query with its date column and the type test of the purchase choice.
QString frmSalePurchaseTaxMonthlyReport::Source() const
{
    // The text begins with a space so that it can follow a column list, and its two question marks
    // must be bound to the from and to dates in that order. Sales by quantity give " FROM
    // qry_SaleTaxDetailedReportWithQty WHERE Type = 'SAL' AND SaleDate >= ? AND SaleDate <= ?".
    const QString query = QStringLiteral(" FROM %1 WHERE %2%3 >= ? AND %3 <= ?");
    const QString withQty = optQuantity->isChecked() ? QStringLiteral("WithQty") : QString();
    if (Sale())
        return query.arg(QStringLiteral("qry_SaleTaxDetailedReport") + withQty,
                         QStringLiteral("Type = 'SAL' AND "), QStringLiteral("SaleDate"));
    // The term stands directly before the date test, so it must bring its own closing AND or be
    // empty.
    const QString type = Purchases.TypeTerm(QStringLiteral("Type"));
    return query.arg(QStringLiteral("qry_PurchaseTaxDetailedReport") + withQty, type,
                     QStringLiteral("PurchaseDate"));
}

QStringList frmSalePurchaseTaxMonthlyReport::TaxNamesOfPeriod(Connection& connection)
{
    QStringList names;
    for (const QVariant& name : FirstColumn(connection,
                                            QStringLiteral("SELECT DISTINCT TaxName") + Source() +
                                                QStringLiteral(" ORDER BY TaxName"),
                                            {dtFrom->date(), dtTo->date()}))
        names << PlainText(name);
    return names;
}

void frmSalePurchaseTaxMonthlyReport::LoadTaxNames(Connection& connection)
{
    // Cleared first, so names of an earlier run do not linger in the later columns. Names start at
    // index 1 to match the column numbers: three names fill 1 to 3 and leave 4 to 8 empty.
    // TaxNameCount keeps the full count, even above eight.
    TaxNames.fill(QString());
    const QStringList names = TaxNamesOfPeriod(connection);
    TaxNameCount = int(names.size());
    for (int k = 0; k < kTaxColumns && k < int(names.size()); ++k)
        TaxNames[size_t(k + 1)] = names[k];
}

void frmSalePurchaseTaxMonthlyReport::ValidateReport(QString& message)
{
    CheckDateOrder(message, dtFrom->date(), dtTo->date(), true);
    // Exactly eight names pass and nine are refused. The names are counted over the same dates,
    // type and source as the fill.
    if (TaxNamesOfPeriod(*CompanyConnection).size() > kTaxColumns)
        message += QStringLiteral("There Are More Than 8 TaxNames And Since It Will No Fit In The "
                                  "Report, The Report Cannot Be Generated...") +
                   MsgLineBreak;
}

bool frmSalePurchaseTaxMonthlyReport::FillWorkTable(Connection& connection)
{
    // The names must be in place before the rows are written, as the loop below compares each
    // bill's tax name with them.
    LoadTaxNames(connection);
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempSalePurchaseTaxMonthly"));
    // The sale query's padded bill number keeps its bills in number order within a day; the
    // purchase query has none.
    const QString value =
        optQuantity->isChecked() ? QStringLiteral("TotBillQty") : QStringLiteral("InvoiceAmt");
    // Both branches give seven columns in the same order, with NULL holding the place of the
    // padded bill number, so the loop below can treat them alike. The %1 is filled with the value
    // column when the statement is prepared.
    const QString select =
        Sale()
            ? QStringLiteral("SELECT SaleDate, BillNo, EffectiveBillNo, AccCode, AccName, "
                             "TaxName, %1") +
                  Source() + QStringLiteral(" ORDER BY SaleDate, EffectiveBillNo, TaxName")
            : QStringLiteral("SELECT PurchaseDate, BillNo, NULL, AccCode, AccName, TaxName, %1") +
                  Source() + QStringLiteral(" ORDER BY PurchaseDate, TaxName");
    // All rows are read and the statement is gone before the first insert, so no query is still
    // open on the connection while the loop writes to it.
    const QList<QVariantList> rows = [&] {
        QList<QVariantList> read;
        Statement statement = connection.Prepare(select.arg(value));
        statement.Bind(QVariantList{dtFrom->date(), dtTo->date()});
        while (statement.Step()) {
            QVariantList row;
            for (int i = 0; i < 7; ++i)
                row << statement.Value(i);
            read << row;
        }
        return read;
    }();
    int rowNo = 0;
    for (const QVariantList& row : rows) {
        // The tax name, row[5], is not stored itself but decides the column below. The seven
        // values here and the eight added by the loop match the fifteen question marks. A bill
        // with the second name in the list has its value in InvoiceAmt and TaxName2, and null in
        // the other seven.
        QVariantList values{++rowNo, row[0], row[1], row[2], row[3], row[4], row[6]};
        // The value again in the column of the bill's tax form; none when the form is not among
        // the eight.
        for (int k = 1; k <= kTaxColumns; ++k)
            values << (TaxNames[size_t(k)] == PlainText(row[5]) && !TaxNames[size_t(k)].isEmpty()
                           ? row[6]
                           : QVariant());
        // InvoiceAmt holds the quantity when the quantity report is chosen. TempTableRowNo counts
        // from 1 and keeps the order of the query.
        connection.Execute(
            QStringLiteral("INSERT INTO tbl_TempSalePurchaseTaxMonthly (TempTableRowNo, "
                           "SalPurDate, BillNo, EffectiveBillNo, AccCode, AccName, InvoiceAmt, "
                           "TaxName1, TaxName2, TaxName3, TaxName4, TaxName5, TaxName6, TaxName7, "
                           "TaxName8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
    }
    // An empty period prints an empty report.
    return true;
}

void frmSalePurchaseTaxMonthlyReport::SetFormulas(ReportForm& report)
{
    report.Formula(1, QStringLiteral("SubHeader"),
                   QStringLiteral("(") + PeriodText(dtFrom->date(), dtTo->date()) +
                       QStringLiteral(")"));
    // For example "Sales-Tax Monthly Amount Report (Summary)".
    report.Formula(
        2, QStringLiteral("SubHeaderMain"),
        QStringLiteral("%1-Tax Monthly %2 Report (%3)")
            .arg(Sale() ? QStringLiteral("Sales") : QStringLiteral("Purchase"),
                 optAmount->isChecked() ? QStringLiteral("Amount") : QStringLiteral("Quantity"),
                 optSummary->isChecked() ? QStringLiteral("Summary") : QStringLiteral("Detailed")));
    // The headings take formula slots 3 to 10, after the two above. A column without a tax name
    // still gets its formula, which then prints the dots alone.
    for (int k = 1; k <= kTaxColumns; ++k)
        report.Formula(k + 2, QStringLiteral("TaxNameField%1").arg(k), kDots + TaxNames[size_t(k)]);
}

QString frmSalePurchaseTaxMonthlyReport::ReportFile()
{
    // Summary and detailed print from the same rows; the choice changes the layout and the
    // heading, not the fill.
    return optSummary->isChecked()
               ? QStringLiteral("\\RPTFILES\\salespurchasetaxmonthlysummary.rpt")
               : QStringLiteral("\\RPTFILES\\salespurchasetaxmonthlydetailed.rpt");
}
