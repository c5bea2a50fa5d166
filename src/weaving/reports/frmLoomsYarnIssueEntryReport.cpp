/*
 * Collects a period, an item, a department and a sort order, and turns them into the heading,
 * sort, selection and file of a printed yarn issue report. The constructor builds the controls and
 * Form_Load sets their starting values. At a run FillWorkTable refills the carton table, and
 * SetFormulas and ReportFile each read the controls afresh.
 */
#include "weaving/reports/frmLoomsYarnIssueEntryReport.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/YarnCartonReports.h"

#include <QRadioButton>

static const FormRegistration registration{"frmLoomsYarnIssueEntryReport",
                                           HooksOf<frmLoomsYarnIssueEntryReport>()};

frmLoomsYarnIssueEntryReport::frmLoomsYarnIssueEntryReport()
{
    Frame = new MillReportFrame(*this, *this,
                                YarnCartonSetup(QStringLiteral("Yarn Issue Entry Reports"),
                                                QStringLiteral("Select Issue Date")));
    // The Sort enum must follow the order of these options, since its values index Sorting and are
    // compared with what Checked returns.
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting"),
                                {{"optIssueDate", "&Issue Date Wise Report"},
                                 {"optItemWise", "&Item Wise Report"},
                                 {"optCartonWise", "&Carton Wise Report"}});
    dbcCombo1 = AddYarnItemList(*Frame);
    dbcCombo2 = Frame->AddParticular(
        {{"optAllParticularDept",
          "&Department",
          {QStringLiteral("SELECT Name from tbl_DeptMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo2"), QStringLiteral("Select Particular Department"), QString());
    Frame->Finish();
}

void frmLoomsYarnIssueEntryReport::Form_Load()
{
    Frame->Form_Load();
    // Set after the frame's own load, so that today replaces any dates it put in the pickers.
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
    Sorting[CartonWise]->setChecked(true);
}

bool frmLoomsYarnIssueEntryReport::FillWorkTable(Connection& connection)
{
    return FillYarnCartonReportTable(connection);
}

void frmLoomsYarnIssueEntryReport::SetFormulas(ReportForm& report)
{
    const QDate from = Frame->dtFrom->date();
    const QDate to = Frame->dtTo->date();
    const int sort = MillReportFrame::Checked(Sorting);
    MillSubHeader(report, PeriodHeading(dbcCombo1->Name(), from, to, YarnCartonOrderSuffix(sort)));
    // Both other orders go by date first, with the carton number ordering cartons of one date.
    report.Sort(sort == CartonWise ? YarnCartonSort({"CartonNo"})
                                   : YarnCartonSort({"RetOrIssueDate", "CartonNo"}));
    report.Selection(YarnIssueSelection(dbcCombo1->Name(), dbcCombo2->Name(), from, to));
}

QString frmLoomsYarnIssueEntryReport::ReportFile()
{
    // Issue-date and carton order share one file and differ only by the sort and heading set in
    // SetFormulas.
    return MillReportFrame::Checked(Sorting) == ItemWise ? QStringLiteral("\\RPTFILES\\239.rpt")
                                                         : QStringLiteral("\\RPTFILES\\238.rpt");
}
