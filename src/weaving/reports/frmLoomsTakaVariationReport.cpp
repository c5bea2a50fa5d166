/*
 * Prints the weight variation of takas from a work table. Two stages narrow the rows:
 * FillWorkTable applies the period, the stock status and the chosen name while the table is
 * written, and SelectionText applies the difference band when it is printed. The order, the report
 * type and the band choice together decide the report file number. The band boxes follow their two
 * buttons through VariationClicked, which both the click handlers and Form_Load call. Option
 * positions index the arrays here, so buttons, arrays and enums must keep one order.
 */
#include "weaving/reports/frmLoomsTakaVariationReport.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/TakaStockFills.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsTakaVariationReport",
                                           HooksOf<frmLoomsTakaVariationReport>()};

namespace {

// The query column each "Select Particular" option filters, in the options' order.
const char* const kVariationParticularColumns[] = {"FirmName", "TakaNo", "ItemName",
                                                   "DespatchedChallanNo"};

} // namespace

frmLoomsTakaVariationReport::frmLoomsTakaVariationReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Taka Variation Reports");
    setup.WorkTableFlag = QStringLiteral("TempLoomsTakaVariation");
    Frame = new MillReportFrame(*this, *this, setup);
    // EffectiveTakaNo and EffectiveDespChlNo are selected only to sort by; the lists name TakaNo
    // and DespatchedChallanNo as their columns. The challan query needs its sort column in the
    // select list because many databases refuse SELECT DISTINCT with an ORDER BY column that is
    // not selected. Rows with no challan are left out of that list.
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularparty",
          "&Patry",
          {QStringLiteral("SELECT Distinct firmname from qry_LoomsTakaVariationReport order by "
                          "firmname"),
           QStringLiteral("firmname")}},
         {"optAllParticularTakaNo",
          "&TakaNo",
          {QStringLiteral("SELECT TakaNo, EffectiveTakaNo from qry_LoomsTakaVariationReport "
                          "order by EffectiveTakaNo"),
           QStringLiteral("TakaNo")}},
         {"optAllParticularItem",
          "&Item",
          {QStringLiteral("select Distinct ItemName from qry_LoomsTakaVariationReport order by "
                          "ItemName"),
           QStringLiteral("ItemName")}},
         {"optAllParticularDespChlNo",
          "&Desp. Challan No.",
          {QStringLiteral("select Distinct DespatchedChallanNo, EffectiveDespChlNo from "
                          "qry_LoomsTakaVariationReport where DespatchedChallanNo is not null "
                          "order by EffectiveDespChlNo"),
           QStringLiteral("DespatchedChallanNo")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select  Particular"),
        QStringLiteral("Invalid Entry..."));
    Stock = Frame->AddOptions(
        QStringLiteral("Taka Stock"),
        {{"optStkPending", "&Pending"}, {"optStkCleared", "&Cleared"}, {"optStkBoth", "&Both"}});
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting"),
                                {{"optTakaNoWise", "&TakaNo. Wise Report"},
                                 {"optDateWise", "&Date Wise Report"},
                                 {"optItemWise", "&Item Wise Report"}});
    ReportType = Frame->AddOptions(QStringLiteral("Report Type"),
                                   {{"OptNormal", "&Normal"}, {"OptDetails", "&Details"}});

    FrameVariation =
        RowsFrame(this, Frame->Layout(), QStringLiteral("Select Variation All / Between"),
                  QStringLiteral("FrameVariation"));
    auto* choice = new QWidget(FrameVariation);
    auto* choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    OptVariationAll = Named<QRadioButton>(choice, QStringLiteral("OptVariationAll"));
    OptVariationAll->setText(QStringLiteral("&All"));
    OptvariationBetween = Named<QRadioButton>(choice, QStringLiteral("OptvariationBetween"));
    OptvariationBetween->setText(QStringLiteral("&Between"));
    auto* group = new QButtonGroup(choice);
    group->addButton(OptVariationAll);
    group->addButton(OptvariationBetween);
    choiceRow->addWidget(OptVariationAll);
    choiceRow->addWidget(OptvariationBetween);
    txtvariationfrom = Named<QLineEdit>(FrameVariation, QStringLiteral("txtvariationfrom"));
    txtvariationTo = Named<QLineEdit>(FrameVariation, QStringLiteral("txtvariationTo"));
    auto* rows = static_cast<QFormLayout*>(FrameVariation->layout());
    rows->addRow(choice);
    rows->addRow(QStringLiteral("From :"), txtvariationfrom);
    rows->addRow(QStringLiteral("To :"), txtvariationTo);
    // Both buttons share one handler, which reads the state of OptvariationBetween rather than
    // which button was clicked.
    On(OptVariationAll).Click([this] { VariationClicked(); });
    On(OptvariationBetween).Click([this] { VariationClicked(); });

    // The stock, order, type and band frames side by side, so that the form fits the screen.
    auto* row = new QHBoxLayout;
    // The cast gives the four entries one type: a braced list mixing QWidget* and QGroupBox* would
    // not compile here. The loop takes each box out of the frame's layout before adding it to the
    // row, as a widget belongs to one layout at a time.
    for (QWidget* box :
         {Stock.front()->parentWidget(), Sorting.front()->parentWidget(),
          ReportType.front()->parentWidget(), static_cast<QWidget*>(FrameVariation)}) {
        Frame->Layout()->removeWidget(box);
        row->addWidget(box, 0, Qt::AlignTop);
    }
    // The row goes to the end of the frame's layout, while the particular frame stays where it
    // was.
    Frame->Layout()->addLayout(row);
    Frame->Finish();
    // The variation report has no editing button.
    Frame->Report().cmdOnline()->parentWidget()->hide();
}

void frmLoomsTakaVariationReport::Form_Load()
{
    Frame->Form_Load();
    OptVariationAll->setChecked(true);
    txtvariationfrom->setText(QStringLiteral("0"));
    txtvariationTo->setText(QStringLiteral("0"));
    // Qt's setChecked does not raise the clicked signal, so the handler is called here; otherwise
    // the boxes could stay enabled with "&All" chosen, as on a fresh form.
    VariationClicked();
}

// "&All" disables the band boxes and their captions, "&Between" enables them.
void frmLoomsTakaVariationReport::VariationClicked()
{
    const bool between = OptvariationBetween->isChecked();
    auto* rows = static_cast<QFormLayout*>(FrameVariation->layout());
    for (QLineEdit* box : {txtvariationfrom, txtvariationTo}) {
        box->setEnabled(between);
        // labelForField returns null for a row without a caption.
        if (QWidget* label = rows->labelForField(box))
            label->setEnabled(between);
    }
}

bool frmLoomsTakaVariationReport::FillWorkTable(Connection& connection)
{
    // In the order of the Stock buttons, so that the checked position picks the status.
    static const TakaStockStatus statuses[] = {TakaStockStatus::Pending, TakaStockStatus::Cleared,
                                               TakaStockStatus::Both};
    // The chosen name goes in with its column: with the challan option, DespatchedChallanNo and
    // the picked number. Hence the selection of the report needs no name test.
    FillTakaVariation(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                      statuses[MillReportFrame::Checked(Stock)],
                      {kVariationParticularColumns[dbcCombo1->Chosen()], dbcCombo1->Name()});
    return true; // no taka prints an empty report
}

QString frmLoomsTakaVariationReport::SubHeaderText() const
{
    static const char* const sorts[] = {"  (Taka No.  Wise)  (", "  (Date  Wise)  (",
                                        "  (Item  Wise)  ("};
    static const char* const stock[] = {"Pending", "Cleared", "All"};
    // The sort text opens the second bracket and the last piece closes it: date order with cleared
    // stock gives (Date  Wise)  (Cleared). For both kinds of stock the heading says All.
    return PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date(),
                         QString::fromLatin1(sorts[MillReportFrame::Checked(Sorting)]) +
                             QString::fromLatin1(stock[MillReportFrame::Checked(Stock)]) +
                             QStringLiteral(")"));
}

// The band of the difference, both ends included; with "&All" every row of the work table.
QString frmLoomsTakaVariationReport::SelectionText() const
{
    if (!OptvariationBetween->isChecked())
        return {};
    // A band of 0.1 to 0.5 gives (WtDiff >= 0.1 and WtDiff <= 0.5), with the column written as a
    // field of the work table, so a difference of 0.6 is dropped.
    const QString diff =
        FormulaField(QStringLiteral("tbl_TempLoomsTakaVariation"), QStringLiteral("WtDiff"));
    return QStringLiteral("(") + diff + QStringLiteral(" >= ") +
           FormulaNumber(LeadingValue(txtvariationfrom->text())) + QStringLiteral(" and ") + diff +
           QStringLiteral(" <= ") + FormulaNumber(LeadingValue(txtvariationTo->text())) +
           QStringLiteral(")");
}

// 209 for the normal layout ordered by date or quality within a band; 246 otherwise.
QString frmLoomsTakaVariationReport::ReportFileNumber() const
{
    const int sort = MillReportFrame::Checked(Sorting);
    const bool normal = MillReportFrame::Checked(ReportType) == 0;
    // All three conditions must hold. Normal layout, date order and "&Between" give 209; the same
    // with "&All", with the order by taka number or with details gives 246.
    if (normal && (sort == DateWise || sort == ItemWise) && OptvariationBetween->isChecked())
        return QStringLiteral("209");
    return QStringLiteral("246");
}

void frmLoomsTakaVariationReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    report.Selection(SelectionText());
}

QString frmLoomsTakaVariationReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") + ReportFileNumber() + QStringLiteral(".rpt");
}
