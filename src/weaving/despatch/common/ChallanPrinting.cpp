/*
 * Prints a range of challans through a report file, either from the form's own boxes or at once
 * for a single challan. The ReportForm runs the report and calls back into this object through
 * ReportFormRules for the checks, the formulas, the selection and the file. Print goes the same
 * way as a user's click: it fills both boxes and presses the report button, and the flag behind
 * AutoPrint tells PrepareRun that the form should hide itself. The flag belongs to the caller and
 * is reached by pointer, so it has to outlive this object.
 */
#include "weaving/despatch/common/ChallanPrinting.h"

#include "platform/report/ReportControl.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Reading panel 4 needs a loaded main window; without one the name is empty and the "For" formula
// carries only its fixed word.
QString CompanyName()
{
    return mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
}

// The preview as the active window, on top, with the keys.
void BringForward(QWidget* preview)
{
    // The second call comes from a timer, by which time the preview may have been closed or
    // hidden; it must not take the focus then.
    if (!preview->isVisible())
        return;
    // Inside an MDI area the frame around the preview is what can be raised and made active, so
    // the parent is used. A preview standing as a window of its own is raised directly.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(preview->parentWidget()); sub && sub->mdiArea()) {
        sub->raise();
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        preview->raise();
        preview->activateWindow();
    }
}

} // namespace

// The form is the QObject parent, so this object is destroyed along with it and m_form stays valid
// for as long as it is used.
ChallanPrinting::ChallanPrinting(Form& form, ChallanPrintingOptions options)
    : QObject(&form), m_form(form), m_options(std::move(options))
{
    form.SetCaption(QStringLiteral("Challan Printing"));
    auto* layout = new QVBoxLayout(&form);
    TitleLabel(&form, layout, QStringLiteral("Challan Printing"))->setAlignment(Qt::AlignCenter);
    QGroupBox* frame = RowFrame(&form, layout, m_options.FrameCaption);
    txtFrom = Named<QLineEdit>(frame, QStringLiteral("txtFrom"));
    txtTo = Named<QLineEdit>(frame, QStringLiteral("txtTo"));
    frame->layout()->addWidget(new QLabel(QStringLiteral("From :"), frame));
    frame->layout()->addWidget(txtFrom);
    frame->layout()->addWidget(new QLabel(QStringLiteral("To :"), frame));
    frame->layout()->addWidget(txtTo);

    ReportFormOptions report;
    report.Title = QStringLiteral("Challan Printing");
    report.OnlineCaption = QStringLiteral("&Online Editing");
    m_report = new ReportForm(form, report, *this);
    layout->addWidget(m_report->ButtonPanel());
    WireSerialBox(txtFrom);
    WireSerialBox(txtTo);
}

// A serial number box holds a whole number or nothing: letters empty it, a minus sign goes.
void ChallanPrinting::WireSerialBox(QLineEdit* box)
{
    m_form.On(box)
        .Change([box] {
            const QString text = box->text();
            if (text.isEmpty())
                return;
            if (!IsNumericText(text.trimmed())) {
                box->clear();
                return;
            }
            const double value = ValueOfText(text);
            // "-5" becomes "5". The new text is not negative, so a further change event from this
            // setText alters nothing.
            if (value < 0)
                box->setText(FormatNumber(std::fabs(value), value == std::floor(value) ? 0 : 2));
        })
        .GotFocus([box] {
            // A 0 is emptied so that typing starts in a clear box; leaving the box blank puts the
            // 0 back.
            if (box->text().trimmed().isEmpty() || ValueOfText(box->text()) == 0)
                box->clear();
        })
        .LostFocus([box] {
            if (box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0"));
        });
}

void ChallanPrinting::Form_Load()
{
    // ValidateReport ends each of its lines with this text, so it is set before a run can be
    // started.
    MsgLineBreak = QStringLiteral("\r\n\n");
    m_report->Form_Load();
    m_report->cmdOnline()->setEnabled(false);
}

void ChallanPrinting::Print(const QString& srNo)
{
    m_form.Show();
    // The flag must be set before the click below, because PrepareRun reads it during that run.
    if (m_options.AutoPrint)
        *m_options.AutoPrint = QStringLiteral("YES");
    // The same number at both ends narrows the range to one challan: 42 selects SrNo from 42 to
    // 42.
    txtFrom->setText(srNo);
    txtTo->setText(srNo);
    m_report->cmdReport()->setFocus(Qt::OtherFocusReason);
    // The preview from an earlier run is remembered, so that an unchanged pointer after the click
    // shows that this run opened none.
    const ReportPreview* before = m_report->CrystalReport1().Preview();
    m_report->cmdReport_Click();
    // This form hid itself before the preview showed and gave the focus back to the entry's
    // button, whose window becomes the active one again once the window system has caught up
    // (after the preview was activated): the preview is brought forward now and once more when
    // those events are through. Closing it still gives the focus back to that button.
    ReportPreview* preview = m_report->CrystalReport1().Preview();
    if (!preview || preview == before)
        return; // nothing printed (no challan found, the report refused)
    BringForward(preview);
    // With the preview as the timer's context object, Qt drops the call if the preview is
    // destroyed first.
    QTimer::singleShot(0, preview, [preview] { BringForward(preview); });
}

// The two tests are independent, so one message can gather both lines. Equal numbers pass, which
// Print relies on.
void ChallanPrinting::ValidateReport(QString& message)
{
    if (txtFrom->text().trimmed().isEmpty() || txtTo->text().trimmed().isEmpty())
        message += QStringLiteral("Cannot Enter Blank Serial Numbers...") + MsgLineBreak;
    if (ValueOfText(txtTo->text()) < ValueOfText(txtFrom->text()))
        message += QStringLiteral("Serial No. (From) cannot be greater than Serial No. (To)...") +
                   MsgLineBreak;
}

// Clearing the flag makes the hiding last for one run: a later click on the report button leaves
// the form on screen. The run itself is not stopped here.
bool ChallanPrinting::PrepareRun(Connection&)
{
    if (m_options.AutoPrint && *m_options.AutoPrint == QLatin1String("YES")) {
        m_form.Hide();
        m_options.AutoPrint->clear();
    }
    return true;
}

void ChallanPrinting::SetFormulas(ReportForm& report)
{
    report.Formula(1, QStringLiteral("CompanyAdd1"), CompanyAdd1);
    report.Formula(2, QStringLiteral("CompanyAdd2"), CompanyAdd2);
    report.Formula(3, QStringLiteral("CompanyCity"), CompanyCity);
    report.Formula(4, QStringLiteral("CST"), CompanyCSTNo);
    // A date that was not set goes to the report as empty text; the TIN date below is treated
    // alike.
    report.Formula(5, QStringLiteral("CSTDated"),
                   CompanyCSTDated.isValid() ? FormatDate(CompanyCSTDated) : QString());
    report.Formula(6, m_options.TinFormula, CompanyTINNo);
    report.Formula(7, QStringLiteral("TINDated"),
                   CompanyTINDated.isValid() ? FormatDate(CompanyTINDated) : QString());
    report.Formula(8, QStringLiteral("For"), QStringLiteral("For  ") + CompanyName());
    if (m_options.SaleUnits) {
        report.Formula(9, QStringLiteral("Quantity"), SaleQtyUnit);
        report.Formula(10, QStringLiteral("Rate"), SaleRateUnit);
        report.Formula(11, QStringLiteral("Pieces"), SalePiecesUnit);
    }
    // Both ends are included. For the query qry_LoomsBeamDespChallan with From 12 and To 15, the
    // condition keeps rows whose {qry_LoomsBeamDespChallan.SrNo} is at least 12 and at most 15.
    const QString field = QStringLiteral("{%1.SrNo}").arg(m_options.Query);
    report.Selection(field + QStringLiteral(" >=") + FormulaNumber(ValueOfText(txtFrom->text())) +
                     QStringLiteral(" and ") + field + QStringLiteral(" <= ") +
                     FormulaNumber(ValueOfText(txtTo->text())));
}

QString ChallanPrinting::ReportFile()
{
    // "113.rpt" becomes "\RPTFILES\113.rpt".
    return QStringLiteral("\\RPTFILES\\") + m_options.ReportFile;
}
