/*
 * Prints the yarn consumption ratios of one grey or of all, straight from a stored query. There is
 * no work table to fill, so the form overrides only the formulas and the layout file. The grey
 * picked is both the subheading and the filter, and it is the only choice that changes the output.
 */
#include "weaving/reports/frmLoomsYarnConRatioMasterReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"

#include <QGroupBox>

static const FormRegistration registration{"frmLoomsYarnConRatioMasterReport",
                                           HooksOf<frmLoomsYarnConRatioMasterReport>()};

frmLoomsYarnConRatioMasterReport::frmLoomsYarnConRatioMasterReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Yarn Con. Ratio Master Reports");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    SetCaption(QStringLiteral("Yarn Consumption Ratio Master Reports"));
    Frame->DateBox->hide(); // the ratio list has no dates
    // A single particular is offered, so the name alone is enough for SetFormulas and the chosen
    // option need not be examined.
    dbcCombo1 =
        Frame->AddParticular({{"optAllParticularGrey",
                               "&Grey Name",
                               {QStringLiteral("SELECT Name from tbl_ItemMaster order by Name"),
                                QStringLiteral("Name")}}},
                             QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular Grey"));
    Frame->Finish();
}

void frmLoomsYarnConRatioMasterReport::Form_Load()
{
    Frame->Form_Load();
}

void frmLoomsYarnConRatioMasterReport::SetFormulas(ReportForm& report)
{
    // An empty name leaves the subheading blank, which goes with the unfiltered list.
    MillSubHeader(report, dbcCombo1->Name());
    // A selection is set only when a grey is named; comparing GreyName with an empty text would
    // look for greys without a name instead of listing all of them.
    if (!dbcCombo1->Name().isEmpty())
        report.Selection(QStringLiteral("(") +
                         FormulaEquals(FormulaField(QStringLiteral("qry_LoomsYarnConRatioMaster"),
                                                    QStringLiteral("GreyName")),
                                       dbcCombo1->Name()) +
                         QStringLiteral(")"));
}

QString frmLoomsYarnConRatioMasterReport::ReportFile()
{
    // One grey and all greys share this layout, as only the selection differs.
    return QStringLiteral("\\RPTFILES\\234.rpt");
}
