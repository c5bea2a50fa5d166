/*
 * Prints the yarn cartons of the opening stock, for one item or all, in one of two layouts. The
 * constructor takes the shared report frame, hides its dates and adds a sort choice and an item
 * list. SetFormulas then builds the heading and the item filter, and ReportFile picks the layout.
 */
#include "weaving/reports/frmLoomsYarnOpStkCartonWiseEntryReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "weaving/reports/YarnCartonReports.h"

#include <QGroupBox>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsYarnOpStkCartonWiseEntryReport",
                                           HooksOf<frmLoomsYarnOpStkCartonWiseEntryReport>()};

frmLoomsYarnOpStkCartonWiseEntryReport::frmLoomsYarnOpStkCartonWiseEntryReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Yarn Op. Stk. Carton Wise Reports");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->DateBox->hide(); // the opening stock has no dates; the pickers stay on the year
    // The Sort enum must follow this order: ItemWise is 0 and CartonWise 1, and Form_Load uses
    // them as indexes into Sorting.
    Sorting = Frame->AddOptions(
        QStringLiteral("Select Sorting"),
        {{"optItemWise", "&Item Wise Report"}, {"optCartonWise", "&Carton Wise Report"}});
    dbcCombo1 = AddYarnItemList(*Frame);
    Frame->Finish();
}

void frmLoomsYarnOpStkCartonWiseEntryReport::Form_Load()
{
    Frame->Form_Load();
    Sorting[CartonWise]->setChecked(true);
}

void frmLoomsYarnOpStkCartonWiseEntryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, MillReportFrame::Checked(Sorting) == CartonWise
                              ? dbcCombo1->Name() + QStringLiteral("  (Carton No. - Wise)")
                              : dbcCombo1->Name() + QStringLiteral("  (Item - Wise)"));
    // With no item chosen no selection is set, so the report is not narrowed to an item and its
    // heading shows the order alone.
    if (!dbcCombo1->Name().isEmpty())
        report.Selection(
            FormulaEquals(FormulaField(QStringLiteral("qry_LoomsYarnOpStkCartonWiseReports"),
                                       QStringLiteral("ItemName")),
                          dbcCombo1->Name()));
}

QString frmLoomsYarnOpStkCartonWiseEntryReport::ReportFile()
{
    // The order is carried by the report file itself; no sort is set in SetFormulas.
    return MillReportFrame::Checked(Sorting) == CartonWise ? QStringLiteral("\\RPTFILES\\240.rpt")
                                                           : QStringLiteral("\\RPTFILES\\241.rpt");
}
