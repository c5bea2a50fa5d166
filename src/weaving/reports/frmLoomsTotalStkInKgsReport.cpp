/*
 * Works out the kilograms of material held on one date and hands the figures to the report as
 * formulas; this form fills no work table. The frame's period is reduced to a single date: the
 * From date is hidden and BeforeValidate sets it equal to the as-on date. SetFormulas gets the
 * stock, takes its sum and works out the wastage from that, in this order.
 */
#include "weaving/reports/frmLoomsTotalStkInKgsReport.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/RunningStock.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsTotalStkInKgsReport",
                                           HooksOf<frmLoomsTotalStkInKgsReport>()};

frmLoomsTotalStkInKgsReport::frmLoomsTotalStkInKgsReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Total Stock In Kgs. Report");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    // A report as on one date: the From date stays out of sight.
    HideDate(Frame->dtFrom);
    // The caption is changed only if the date box has a form layout and the To row a label;
    // otherwise it stays as it was.
    if (auto* rows = qobject_cast<QFormLayout*>(Frame->DateBox->layout()))
        if (auto* label = qobject_cast<QLabel*>(rows->labelForField(Frame->dtTo)))
            label->setText(QStringLiteral("As On :"));
    QGroupBox* wastage = RowsFrame(this, Frame->Layout(), QStringLiteral("Enter Wastage in %"));
    txtWastage = new QLineEdit(wastage);
    txtWastage->setObjectName(QStringLiteral("txtWastage"));
    static_cast<QFormLayout*>(wastage->layout())
        ->addRow(QStringLiteral("Wastage in % :"), txtWastage);
    ConsiderJobwork =
        Frame->AddOptions(QStringLiteral("Consider Jobwork"),
                          {{"optConsiderJbwkYes", "&Yes"}, {"optConsiderJbwkNo", "&No"}});
    Frame->Finish();
    // The wastage box has no access key: Tab reaches it from the date, before the buttons.
    ReportForm& report = Frame->Report();
    QWidget* const chain[] = {Frame->dtTo,        txtWastage,         ConsiderJobwork[0],
                              ConsiderJobwork[1], report.cmdOnline(), report.cmdReport(),
                              report.cmdExit()};
    // The seven widgets give six pairs, i from 0 to 5. Qt's setTabOrder places the second widget
    // after the first, so the pairs must be linked from front to back.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void frmLoomsTotalStkInKgsReport::Form_Load()
{
    Frame->Form_Load();
    // The dates are set after the frame's own load, so today replaces whatever that put there.
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
    txtWastage->clear();
    Frame->Report().cmdOnline()->setEnabled(false);
}

// The report has no rule of its own: the hidden From date never stands after the as-on date.
void frmLoomsTotalStkInKgsReport::BeforeValidate(bool forReport)
{
    Q_UNUSED(forReport);
    Frame->dtFrom->setDate(Frame->dtTo->date());
}

void frmLoomsTotalStkInKgsReport::SetFormulas(ReportForm& report)
{
    const QDate asOn = Frame->dtTo->date();
    MillSubHeader(report, QStringLiteral("As On ") + FormatDate(asOn));
    // CompanyConnection must be set by now, as the pointer is dereferenced here. The first jobwork
    // button is "&Yes", so its state alone is the answer.
    const TotalStock stock =
        TotalStockAsOn(*CompanyConnection, asOn, ConsiderJobwork[0]->isChecked());
    // The sum is taken once, so the grand stock in formula 5 and the wastage figures in 6 and 8
    // rest on the same number.
    const Money grand = stock.Grand();
    const Wastage wastage = WastageOf(grand, txtWastage->text());
    report.Formula(2, QStringLiteral("PackedCartonStkStr"), StockNumber(stock.Cartons));
    report.Formula(3, QStringLiteral("TakaStkStr"), StockNumber(stock.Takas));
    report.Formula(4, QStringLiteral("UnderProcessStkStr"), StockNumber(stock.UnderProcess));
    report.Formula(5, QStringLiteral("GrandStkStr"), StockNumber(grand));
    report.Formula(6, QStringLiteral("WastageValue"), StockNumber(wastage.Value));
    // The typed text is printed as it stands with a percent sign added, so 2 prints as 2%.
    report.Formula(7, QStringLiteral("Wastage"), txtWastage->text() + QStringLiteral("%"));
    report.Formula(8, QStringLiteral("GrandStkValueWithWastageVal"), StockNumber(wastage.Net));
}
