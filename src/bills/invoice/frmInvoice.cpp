#include "bills/invoice/frmInvoice.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/report/ReportControl.h"
#include "platform/system/RegionalFormats.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QString InvoiceAutoPrint;

namespace {

const QString Title = QStringLiteral("Invoice Printing");

// The company types whose invoices the weaving layout was drawn for; the other types print the
// same layout.
bool IsLoomsCompany()
{
    return CompanyType == QLatin1String("LOOMS") || CompanyType == QLatin1String("ONLYLOOMS") ||
           CompanyType == QLatin1String("LOOMSJOBWORK");
}

// A tick of the sale form that shows the bill ("&Party Name", "&Party Add."); ticked when the
// sale form is not open.
QString SaleFormTick(const char* name)
{
    const FormHooks* sale = FindForm(QStringLiteral("frmSaleEntry"));
    if (!sale || !sale->isLoaded())
        return QStringLiteral("YES");
    const auto* box = sale->get().findChild<QCheckBox*>(QString::fromLatin1(name));
    return !box || box->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO");
}

ReportFormOptions InvoiceReportOptions()
{
    ReportFormOptions options;
    options.Title = Title;
    options.OnlineCaption = QStringLiteral("&Online Editing");
    return options;
}

} // namespace

frmInvoice::frmInvoice()
    : m_range(*this, QStringLiteral("Invoice Serial No")),
      m_report(*this, InvoiceReportOptions(), *this)
{
    SetCaption(Title);
    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(Title, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(title);
    outer->addWidget(m_range.Frame());
    outer->addWidget(m_report.ButtonPanel());
    txtFrom = m_range.txtFrom();
    txtTo = m_range.txtTo();
    cmdOnline = m_report.cmdOnline();
    cmdReport = m_report.cmdReport();
    cmdExit = m_report.cmdExit();
    CrystalReport1 = &m_report.CrystalReport1();
}

void frmInvoice::Form_Load()
{
    m_report.Form_Load(); // "&Online Editing" has no list here: disabled
    MsgLineBreak = QStringLiteral("\r\n\n");
}

bool frmInvoice::ValidateReport()
{
    return m_range.ValidateReport(ValidationMessage);
}

void frmInvoice::ValidateReport(QString& message)
{
    ValidateReport();
    message += ValidationMessage;
}

void frmInvoice::cmdReport_Click()
{
    m_report.cmdReport_Click();
}

void frmInvoice::SetFormulas(ReportForm& report)
{
    const QString company = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    report.Formula(1, QStringLiteral("CompanyAdd1"), CompanyAdd1);
    report.Formula(2, QStringLiteral("CompanyAdd2"), CompanyAdd2);
    report.Formula(3, QStringLiteral("CompanyCity"), CompanyCity);
    report.Formula(4, QStringLiteral("CST"), CompanyCSTNo);
    report.Formula(5, QStringLiteral("CSTDated"), FormatDate(CompanyCSTDated));
    report.Formula(6, QStringLiteral("TIN"), CompanyTINNo);
    report.Formula(7, QStringLiteral("TINDated"), FormatDate(CompanyTINDated));
    report.Formula(8, QStringLiteral("For"), QStringLiteral("For  ") + company);
    report.Formula(9, QStringLiteral("Quantity"), SaleQtyUnit);
    report.Formula(10, QStringLiteral("Rate"), SaleRateUnit);
    report.Formula(11, QStringLiteral("Pieces"), SalePiecesUnit);
    // The party ticks of the sale form decide for every company type, since every type prints
    // the same layout.
    report.Formula(12, QStringLiteral("PrintPartyNameYesNo"), SaleFormTick("chkPrnName"));
    report.Formula(13, QStringLiteral("PrintPartyAddYesNo"), SaleFormTick("chkPrnAdd"));
    report.Formula(14, QStringLiteral("CompanyBusinessType"), CompanyBusinessType);
    report.Formula(15, QStringLiteral("CompanyPhone"), CompanyPhone);

    // Serial numbers run per bill type, so the range is of sale bills only: a return bill with
    // the same number never prints as a sale invoice.
    report.Selection(QStringLiteral("{qry_Invoice.SerialNo} >=") + FormulaNumber(m_range.From()) +
                     QStringLiteral(" and {qry_Invoice.SerialNo} <= ") +
                     FormulaNumber(m_range.To()) +
                     QStringLiteral(" and {qry_Invoice.Type} = 'SAL'"));
    report.Sort(
        {QStringLiteral("+{qry_Invoice.SerialNo}"), QStringLiteral("+{qry_Invoice.RowNo}")});

    if (IsLoomsCompany() && InvoiceAutoPrint != QLatin1String("YES")) {
        // Printed from this form on its own: the sale form is closed, as it asks when it holds an
        // unsaved bill.
        if (const FormHooks* sale = FindForm(QStringLiteral("frmSaleEntry"));
            sale && sale->isLoaded())
            sale->get().Unload();
    }
    if (InvoiceAutoPrint == QLatin1String("YES")) {
        Hide();
        InvoiceAutoPrint.clear();
    }
}

QString frmInvoice::ReportFile()
{
    return DoseBaseSaleBillPrint == QLatin1String("YES") ? QStringLiteral("\\RPTFILES\\269.rpt")
                                                         : QStringLiteral("\\RPTFILES\\129.rpt");
}

static const FormRegistration registration{"frmInvoice", HooksOf<frmInvoice>()};
