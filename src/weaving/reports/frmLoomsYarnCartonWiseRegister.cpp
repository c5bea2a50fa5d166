/*
 * Prints the register of yarn cartons received in a period, in one of three orders. The work table
 * is filled without dates or item; these limits are applied afterwards by the selection formula
 * set in SetFormulas. The form shares its setup, item list, fill, sort and selection helpers with
 * the other yarn carton reports, so a change to a helper reaches those as well.
 */
#include "weaving/reports/frmLoomsYarnCartonWiseRegister.h"

#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/YarnCartonReports.h"

#include <QRadioButton>

static const FormRegistration registration{"frmLoomsYarnCartonWiseRegister",
                                           HooksOf<frmLoomsYarnCartonWiseRegister>()};

frmLoomsYarnCartonWiseRegister::frmLoomsYarnCartonWiseRegister()
{
    MillReportSetup setup = YarnCartonSetup(QStringLiteral("Yarn Register"),
                                            QStringLiteral("Select Yarn Received Date"));
    Frame = new MillReportFrame(*this, *this, setup);
    SetCaption(QStringLiteral("Yarn (Carton Wise) Register"));
    // The order matches the Sort enum, whose values are compared with the checked index.
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting"),
                                {{"optRecdDate", "&Received Date Wise Report"},
                                 {"optItemWise", "&Item Wise Report"},
                                 {"optCartonWise", "&Carton Wise Report"}});
    dbcCombo1 = AddYarnItemList(*Frame);
    Frame->Finish();
}

void frmLoomsYarnCartonWiseRegister::Form_Load()
{
    Frame->Form_Load();
    // Carton order is the starting choice and is set after the frame has loaded.
    Sorting[CartonWise]->setChecked(true);
}

bool frmLoomsYarnCartonWiseRegister::FillWorkTable(Connection& connection)
{
    return FillYarnCartonReportTable(connection);
}

void frmLoomsYarnCartonWiseRegister::SetFormulas(ReportForm& report)
{
    const QDate from = Frame->dtFrom->date();
    const QDate to = Frame->dtTo->date();
    const int sort = MillReportFrame::Checked(Sorting);
    // The received-date order is headed as the issue report heads its date order.
    MillSubHeader(report, PeriodHeading(dbcCombo1->Name(), from, to, YarnCartonOrderSuffix(sort)));
    // Received-date and item-wise orders share the same keys, date first and carton number within
    // a date; they differ in heading and, through ReportFile, in layout.
    report.Sort(sort == CartonWise ? YarnCartonSort({"CartonNo"})
                                   : YarnCartonSort({"OpOrPurDate", "CartonNo"}));
    // The start of the year goes along because a period starting on that day also takes in the
    // opening cartons.
    report.Selection(YarnRegisterSelection(dbcCombo1->Name(), from, to, YearStartDate));
}

QString frmLoomsYarnCartonWiseRegister::ReportFile()
{
    return MillReportFrame::Checked(Sorting) == ItemWise ? QStringLiteral("\\RPTFILES\\229.rpt")
                                                         : QStringLiteral("\\RPTFILES\\228.rpt");
}
