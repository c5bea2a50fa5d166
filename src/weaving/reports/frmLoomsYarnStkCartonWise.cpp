/*
 * Prints the cartons issued in a period, for one item or all, using the same work table, selection
 * and report files as the yarn issue report but without a department. The constructor builds the
 * controls, FillWorkTable refills the carton table, and SetFormulas and ReportFile read the chosen
 * order and item.
 */
#include "weaving/reports/frmLoomsYarnStkCartonWise.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/YarnCartonReports.h"

#include <QRadioButton>

static const FormRegistration registration{"frmLoomsYarnStkCartonWise",
                                           HooksOf<frmLoomsYarnStkCartonWise>()};

frmLoomsYarnStkCartonWise::frmLoomsYarnStkCartonWise()
{
    Frame = new MillReportFrame(*this, *this,
                                YarnCartonSetup(QStringLiteral("Carton Wise Yarn Stock "),
                                                QStringLiteral("Select Received Date")));
    // Set after the frame is built, so the window's caption is this one and not the setup's title.
    SetCaption(QStringLiteral("Yarn Stock (Carton Wise)"));
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting"),
                                {{"optIssueDate", "&Issue Date Wise Report"},
                                 {"optItemWise", "&Item Wise Report"},
                                 {"optCartonWise", "&Carton Wise Report"}});
    dbcCombo1 = AddYarnItemList(*Frame);
    Frame->Finish();
}

void frmLoomsYarnStkCartonWise::Form_Load()
{
    Frame->Form_Load();
    // Only the order is preset here; the dates stay as the frame's load leaves them.
    Sorting[CartonWise]->setChecked(true);
}

bool frmLoomsYarnStkCartonWise::FillWorkTable(Connection& connection)
{
    return FillYarnCartonReportTable(connection);
}

void frmLoomsYarnStkCartonWise::SetFormulas(ReportForm& report)
{
    const int sort = MillReportFrame::Checked(Sorting);
    MillSubHeader(report, dbcCombo1->Name() + YarnCartonOrderSuffix(sort));
    // Date order falls back on the carton number within one date.
    report.Sort(sort == CartonWise ? YarnCartonSort({"CartonNo"})
                                   : YarnCartonSort({"RetOrIssueDate", "CartonNo"}));
    // This form has no department list, so an empty name is passed in its place.
    report.Selection(YarnIssueSelection(dbcCombo1->Name(), QString(), Frame->dtFrom->date(),
                                        Frame->dtTo->date()));
}

QString frmLoomsYarnStkCartonWise::ReportFile()
{
    return MillReportFrame::Checked(Sorting) == ItemWise ? QStringLiteral("\\RPTFILES\\239.rpt")
                                                         : QStringLiteral("\\RPTFILES\\238.rpt");
}
