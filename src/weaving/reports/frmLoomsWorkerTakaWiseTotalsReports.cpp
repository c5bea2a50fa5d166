/*
 * Prints the metres of workers by taka for a period, filtered by one of five particulars and
 * sorted in one of five orders. Two tables turn the checked options into data: one gives the
 * filter column for the fill, the other the sort fields and heading suffix for the formulas. Both
 * are indexed by option position, so the options, the enums in the class and the table rows must
 * keep the same order. The filter is applied when the work table is filled, while the sorting is
 * left to the report.
 */
#include "weaving/reports/frmLoomsWorkerTakaWiseTotalsReports.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/ProductionSummaries.h"

#include <QRadioButton>

static const FormRegistration registration{"frmLoomsWorkerTakaWiseTotalsReports",
                                           HooksOf<frmLoomsWorkerTakaWiseTotalsReports>()};

namespace {

// The column each "Select Particular" option filters, in the options' order.
const char* const kTakaWiseFilterColumns[] = {"TakaNo", "GreyName", "FirmName", "LoomName",
                                              "WorkerName"};

// One sort order: its five work table fields and the words that name it in the heading.
struct TakaWiseSort
{
    // The leading field is the main key and the others break ties in turn. Every row of the table
    // names the same five columns, only in a different order.
    const char* Fields[5];
    // Begins with two spaces to keep it apart from the period text before it.
    const char* Suffix;
};
// In the order of the sort options.
const TakaWiseSort kTakaWiseSorts[] = {
    {{"WorkerName", "FirmName", "GreyName", "LoomName", "TakaNo"}, "  (Worker - Wise)"},
    {{"TakaNo", "FirmName", "GreyName", "LoomName", "WorkerName"}, "  (TakaNo. - Wise)"},
    {{"LoomName", "FirmName", "GreyName", "TakaNo", "WorkerName"}, "  (LoomNo. - Wise)"},
    {{"FirmName", "GreyName", "LoomName", "TakaNo", "WorkerName"}, "  (Firm - Wise)"},
    {{"GreyName", "FirmName", "LoomName", "TakaNo", "WorkerName"}, "  (Grey - Wise)"},
};

} // namespace

frmLoomsWorkerTakaWiseTotalsReports::frmLoomsWorkerTakaWiseTotalsReports()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Worker (Taka Wise Totals) Report");
    setup.DateCaption = QStringLiteral("Select Production Date");
    setup.WorkTableFlag = QStringLiteral("TempLoomsWorkerTakaWiseTotals");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(*this, *this, setup);
    // These options follow the order of the Particular enum and of the filter column table; a new
    // one has to be added to all three at the same position.
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularTakaNo",
          "&Taka No.",
          {QStringLiteral("SELECT TakaNo from qry_LoomsOverallInTakas order by TakaNo"),
           QStringLiteral("TakaNo")}},
         {"optAllParticularGrey",
          "&Grey",
          {QStringLiteral("select Name from tbl_ItemMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularFirm",
          "&Firm",
          {QStringLiteral("select Name from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularLoomNo",
          "&Loom No.",
          {QStringLiteral("SELECT Name from tbl_LoomsMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularWorker",
          "&Worker",
          {QStringLiteral("select Name from tbl_LoomsEmployeeMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular"),
        QStringLiteral("Invalid Entry..."));
    // Same order as the Sort enum and the rows of the sort table.
    Sorting = Frame->AddOptions(QStringLiteral("Select Sorting On"),
                                {{"optWorkerWise", "&Worker Wise Report"},
                                 {"optTakaNo", "&Taka No. Wise Report"},
                                 {"optLoomNoWise", "&Loom No. Wise Report"},
                                 {"optFirmWise", "&Firm Wise Report"},
                                 {"optGreyWise", "&Grey Wise Report"}});
    Frame->Finish();
}

void frmLoomsWorkerTakaWiseTotalsReports::Form_Load()
{
    Frame->Form_Load();
    // The name must match the one given to AddParticular in the constructor: findChild returns
    // null for an unknown name, and the result is used at once.
    findChild<QRadioButton*>(QStringLiteral("optAllParticularFirm"))->setChecked(true);
    Sorting[FirmWise]->setChecked(true);
    // Checking a button from code emits no clicked signal in Qt, so the list is filled explicitly,
    // after the firm option has been set.
    dbcCombo1->Fill();
}

bool frmLoomsWorkerTakaWiseTotalsReports::FillWorkTable(Connection& connection)
{
    // Chosen() is the position of the option and must stay within 0 to 4. The firm option is 2,
    // which gives FirmName, paired with the name picked in the list.
    FillWorkerTakaWiseTotals(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                             {kTakaWiseFilterColumns[dbcCombo1->Chosen()], dbcCombo1->Name()});
    return true; // no production prints an empty report
}

void frmLoomsWorkerTakaWiseTotalsReports::SetFormulas(ReportForm& report)
{
    // For example, the firm order is position 3: it sorts by FirmName, GreyName, LoomName, TakaNo
    // and WorkerName, and puts "(Firm - Wise)" in the heading.
    const TakaWiseSort& sort = kTakaWiseSorts[MillReportFrame::Checked(Sorting)];
    MillSubHeader(report, PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(),
                                        Frame->dtTo->date(), QString::fromLatin1(sort.Suffix)));
    QStringList fields;
    // Each field becomes a "+" followed by its reference in the work table, and the list keeps the
    // order of the row, which is the order of the keys.
    for (const char* field : sort.Fields)
        fields << QStringLiteral("+") +
                      FormulaField(QStringLiteral("tbl_TempLoomsWorkerTakaWiseTotals"),
                                   QString::fromLatin1(field));
    report.Sort(fields);
}

QString frmLoomsWorkerTakaWiseTotalsReports::ReportFile()
{
    // The test looks at the grey option and not at a name, so file 227 is also used when the grey
    // option is checked with no grey picked.
    if (MillReportFrame::Checked(Sorting) == WorkerWise && dbcCombo1->Chosen() == Grey)
        return QStringLiteral("\\RPTFILES\\227.rpt");
    return QStringLiteral("\\RPTFILES\\226.rpt");
}
