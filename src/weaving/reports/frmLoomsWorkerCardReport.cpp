/*
 * Prints worker cards for a period by building a work table and choosing one of four layouts. The
 * date basis picks the column that the period filters, while the print style sets both the number
 * of loom columns built and the layout that shows them. Form_Load replaces the frame's starting
 * choices with its own, so it calls the frame first. FillWorkTable gathers the choices into one
 * request, and the heading and layout are read from the same controls.
 */
#include "weaving/reports/frmLoomsWorkerCardReport.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/WorkerCard.h"

#include <QGroupBox>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsWorkerCardReport",
                                           HooksOf<frmLoomsWorkerCardReport>()};

frmLoomsWorkerCardReport::frmLoomsWorkerCardReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Worker Card Report");
    setup.WorkTableFlag = QStringLiteral("TempLoomsWorkerCard");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->AddDateBases(
        {DateBasis::Salary, DateBasis::Production, DateBasis::Folding, DateBasis::Starting});
    // The button exists only after AddDateBases, so the renaming has to follow it. findChild
    // returns null when the name is not found, and the renaming is then skipped. Later lookups
    // have to use optProductionDate.
    if (auto* production = Frame->DateBox->findChild<QRadioButton*>(QStringLiteral("optProdDate")))
        production->setObjectName(QStringLiteral("optProductionDate"));
    // Index 1 is the landscape style; FillWorkTable and ReportFile both test for that position.
    PrintStyle =
        Frame->AddOptions(QStringLiteral("Print Style"),
                          {{"optPrintStylePortrait", "&Portrait (Upto 12 Looms Per Worker)"},
                           {"optPrintStyleLandscape", "&Landscape (Upto 18 Looms Per Worker)"}});
    NewPage = Frame->AddOptions(
        QStringLiteral("New Worker On New Page"),
        {{"optNewPageNo", "&New Page (No)"}, {"optNewPageYes", "&New Page (Yes)"}});
    dbcWorkerName = Frame->AddParticular(
        {{"optAllParticularWorker",
          "&Worker",
          {QStringLiteral("SELECT distinct WorkerName from qry_LoomsWorkerCardReport order by "
                          "WorkerName"),
           QStringLiteral("WorkerName")}}},
        QStringLiteral("dbcWorkerName"), QStringLiteral("Select Worker Name "));
    Frame->Finish();
}

void frmLoomsWorkerCardReport::Form_Load()
{
    Frame->Form_Load();
    // The basis, page option and dates are set after the frame's own loading, so that these values
    // are the ones that stand: folding date, a new page for each worker, and today for both ends.
    Frame->SetBasis(DateBasis::Folding);
    NewPage[1]->setChecked(true);
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
}

QString frmLoomsWorkerCardReport::SubHeaderText() const
{
    // With no worker picked the name is empty and the heading begins with the bracketed basis and
    // period.
    return dbcWorkerName->Name() + QStringLiteral(" (") +
           QString::fromLatin1(DateBasisOf(Frame->Basis()).Word) + QStringLiteral("  From ") +
           FormatDate(Frame->dtFrom->date()) + QStringLiteral(" to ") +
           FormatDate(Frame->dtTo->date()) + QStringLiteral(")");
}

bool frmLoomsWorkerCardReport::FillWorkTable(Connection& connection)
{
    WorkerCardRequest request;
    request.From = Frame->dtFrom->date();
    request.To = Frame->dtTo->date();
    // The heading takes the Word and the filter the Column of the same basis entry, so the text
    // printed names the date that was filtered.
    request.DateColumn = DateBasisOf(Frame->Basis()).Column;
    request.Worker = dbcWorkerName->Name();
    // The width must agree with the layout: landscape builds 18 loom columns for files 220 and
    // 222, portrait 12 for files 219 and 221.
    request.LoomColumns = MillReportFrame::Checked(PrintStyle) == 1 ? 18 : 12;
    BuildWorkerCard(connection, request);
    return true; // no production prints an empty card
}

void frmLoomsWorkerCardReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
}

QString frmLoomsWorkerCardReport::ReportFile()
{
    const bool landscape = MillReportFrame::Checked(PrintStyle) == 1;
    const bool newPage = MillReportFrame::Checked(NewPage) == 1;
    // Page option and style are independent, giving four files. Landscape with a new page gives
    // 222, and portrait without one gives 219.
    if (newPage)
        return landscape ? QStringLiteral("\\RPTFILES\\222.rpt")
                         : QStringLiteral("\\RPTFILES\\221.rpt");
    return landscape ? QStringLiteral("\\RPTFILES\\220.rpt")
                     : QStringLiteral("\\RPTFILES\\219.rpt");
}
