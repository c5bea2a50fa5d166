// The production report forms: each one's own values, on the two families of ProductionReports.
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/ProductionReports.h"

namespace {

// The record source of five of the six forms here. Its name is also used to build the field names
// of the record selection, so it has to be the source that the chosen report files print from.
const QString kProductionWorkerLines = QStringLiteral("qry_LoomsProductionEntryReport");
// Only the machine wise form selects on this query. The FilterColumn values in that form's table
// therefore have to be columns of this query, not of the one above.
const QString kProductionTakas = QStringLiteral("qry_LoomsProductionEntrySimpleReport");

// The one column name fills both places marked %1, so "GreyName" gives "SELECT Distinct GreyName
// ... order by GreyName". A list built this way offers just the names that occur in production
// lines, each once, whereas a list read from a master table can also offer names with no
// production.
QString DistinctProductionNames(const char* column)
{
    return QStringLiteral("SELECT Distinct %1 from qry_LoomsProductionEntryReport order by %1")
        .arg(QString::fromLatin1(column));
}

} // namespace

// The base class takes the finished layout as its constructor argument, so a lambda called on the
// spot fills it before the base is built. The constructor body has nothing left to do. The other
// forms follow the same pattern.
frmLoomsQualityWiseProductionReport::frmLoomsQualityWiseProductionReport()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Quality Wise Production Reports");
          s.Query = kProductionWorkerLines;
          // A list that is not empty puts the form in the date-basis family: the basis chosen on
          // screen decides which date column the period selects on and which word the sub-header
          // carries.
          s.Bases = {DateBasis::Production, DateBasis::Starting, DateBasis::Folding,
                     DateBasis::Salary};
          s.DefaultBasis = DateBasis::Production;
          // The position in this list is the option's index. It serves DefaultParticular and the
          // lookup of the FilterColumn for the picked name, so a change of order also changes the
          // default.
          s.Particulars = {
              {"optAllParticularFirm", "&Firm Name", DistinctProductionNames("FirmName"),
               QStringLiteral("FirmName"), QStringLiteral("FirmName")},
              {"optAllParticularGrey", "&Quality Name", DistinctProductionNames("GreyName"),
               QStringLiteral("GreyName"), QStringLiteral("GreyName")},
              {"optAllParticularLoomNo", "&Loom No.", DistinctProductionNames("LoomName"),
               QStringLiteral("LoomName"), QStringLiteral("LoomName")}};
          // Counted from 0, so 1 opens the form on "&Quality Name".
          s.DefaultParticular = 1;
          s.ChoiceCaption = QStringLiteral("Select Report Type");
          // The suffixes stay empty because the sub-header of a form with date bases shows the
          // basis word and does not read them.
          s.Choices = {{"optDetailed", "&Detailed", QStringLiteral("177"), {}},
                       {"optSummary", "&Summary", QStringLiteral("178"), {}}};
          // Index 1 is "&Summary", so report file 178 is the one that runs unless the user picks
          // another.
          s.DefaultChoice = 1;
          return s;
      }())
{
}

frmLoomsMachineWiseProdReport::frmLoomsMachineWiseProdReport()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Machine Wise Production Reports");
          s.Query = kProductionTakas;
          // There is no production date among these bases, so the default has to be set
          // explicitly: the layout's own default, DateBasis::Production, is not on offer here.
          s.Bases = {DateBasis::Salary, DateBasis::Folding, DateBasis::Starting};
          s.DefaultBasis = DateBasis::Folding;
          // These lists come from the master tables, where the column is called Name, while the
          // report query holds the same name as LoomName, GreyName or FirmName. ListField and
          // FilterColumn therefore differ, unlike in the quality wise form.
          s.Particulars = {{"optAllParticularLoomNo", "&Loom No.",
                            QStringLiteral("select * from tbl_LoomsMaster order by Name"),
                            QStringLiteral("Name"), QStringLiteral("LoomName")},
                           {"optAllParticularGrey", "&Grey Name",
                            QStringLiteral("SELECT * from tbl_ItemMaster order by Name"),
                            QStringLiteral("Name"), QStringLiteral("GreyName")},
                           {"optAllParticularFirm", "&Firm Name",
                            QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
                            QStringLiteral("Name"), QStringLiteral("FirmName")}};
          // Index 2 is "&Firm Name", the last of the three.
          s.DefaultParticular = 2;
          s.ChoiceCaption = QStringLiteral("Select Report Type");
          // Summary stands first here, the reverse of the quality wise form, so the same
          // DefaultChoice of 1 means "&Detailed" and file 163.
          s.Choices = {{"optSummary", "&Summary", QStringLiteral("164"), {}},
                       {"optDetailed", "&Detailed", QStringLiteral("163"), {}}};
          s.DefaultChoice = 1;
          return s;
      }())
{
}

// No bases are given, so the period selects on the column of DateBasis::Production and the
// sub-header ends with the suffix of the chosen order.
frmLoomsWorkerProductionReport::frmLoomsWorkerProductionReport()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Worker Production Reports");
          s.Query = kProductionWorkerLines;
          s.DateCaption = QStringLiteral("Select Worker Production Date");
          s.ParticularCaption = QStringLiteral("Select Particular Worker");
          s.ComboName = QStringLiteral("dbcWorker");
          // With a single particular, DefaultParticular stays 0 and Form_Load leaves the option as
          // the frame set it up.
          s.Particulars = {{"optParticularWorker", "&Worker",
                            QStringLiteral("SELECT * from tbl_LoomsEmployeeMaster order by Name"),
                            QStringLiteral("Name"), QStringLiteral("WorkerName")}};
          s.ChoiceCaption = QStringLiteral("Select Sorting");
          // Both options print the same selection of records; they differ in the report file and
          // in the suffix. DefaultChoice is left at 0, so the form opens on the worker wise file
          // 224.
          s.Choices = {{"optWorkerWise", "&Worker Wise Report", QStringLiteral("224"),
                        QStringLiteral("  (Worker - Wise)")},
                       {"optRankWise", "&Rank Wise Report", QStringLiteral("223"),
                        QStringLiteral("  (Rank - Wise)")}};
          // Makes SetFormulas hand the number of days in the period to the report as formula 2.
          s.ProdDays = true;
          return s;
      }())
{
}

frmLoomsMachineProductionReport::frmLoomsMachineProductionReport()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Machine Production Reports");
          s.Query = kProductionWorkerLines;
          s.DateCaption = QStringLiteral("Select Production Date");
          s.ParticularCaption = QStringLiteral("Select Particular Machine");
          s.ComboName = QStringLiteral("dbcMachine");
          // The list shows LoomNo, but the picked text is compared with LoomName in the report
          // query, so a machine is found only where the two columns hold the same text.
          s.Particulars = {{"optParticularMachine", "&Machine",
                            QStringLiteral("SELECT * from qry_LoomsMaster order by LoomNo"),
                            QStringLiteral("LoomNo"), QStringLiteral("LoomName")}};
          s.ChoiceCaption = QStringLiteral("Select Sorting On");
          s.Choices = {{"optMachineWise", "&Machine Wise Report", QStringLiteral("161"),
                        QStringLiteral("  (Machine - Wise)")},
                       {"optRankWise", "&Rank Wise Report", QStringLiteral("162"),
                        QStringLiteral("  (Rank - Wise)")}};
          s.ProdDays = true;
          return s;
      }())
{
}

frmLoomsProductionSummaryReport::frmLoomsProductionSummaryReport()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Production Summary Reports");
          s.Query = kProductionWorkerLines;
          // The pickers keep the dates that the frame's own load gives them instead of being moved
          // to today.
          s.TodayPickers = false;
          s.DateCaption = QStringLiteral("Select Production Date");
          s.InvalidMessage = QStringLiteral("Invalid Entry...");
          // The particular limits which records are printed and the choice below sets the order.
          // The two are independent, so one worker can be printed loom wise.
          s.Particulars = {
              {"optAllParticularWorker", "&Worker",
               QStringLiteral("select Name from tbl_LoomsEmployeeMaster order by Name"),
               QStringLiteral("Name"), QStringLiteral("WorkerName")},
              {"optAllParticularLoomNo", "&Loom No.",
               QStringLiteral("SELECT Name from tbl_LoomsMaster order by Name"),
               QStringLiteral("Name"), QStringLiteral("LoomName")}};
          s.ChoiceCaption = QStringLiteral("Select Sorting On");
          s.Choices = {{"optLoomNoWise", "&Loom No. Wise Report", QStringLiteral("174"),
                        QStringLiteral("  (Machine - Wise)")},
                       {"optWorkerWise", "&Worker Wise Report", QStringLiteral("175"),
                        QStringLiteral("  (Worker - Wise)")}};
          // Index 1 is the worker wise order, file 175.
          s.DefaultChoice = 1;
          return s;
      }())
{
}

frmLoomsMontlyProductionReports::frmLoomsMontlyProductionReports()
    : ProductionReportForm([] {
          ProductionReportLayout s;
          s.Caption = QStringLiteral("Montly Production Reports");
          // Replaces only the title label; the caption above still goes to the frame as its title
          // setting.
          s.Heading = QStringLiteral("Monthly Production Reports");
          s.Query = kProductionWorkerLines;
          s.TodayPickers = false;
          s.DateCaption = QStringLiteral("Select Production Date");
          s.InvalidMessage = QStringLiteral("Invalid Entry...");
          s.Particulars = {{"optParticularFirm", "&Firm",
                            QStringLiteral("SELECT Name from tbl_LoomsFirmMaster order by Name"),
                            QStringLiteral("Name"), QStringLiteral("FirmName")}};
          // Without Choices this one file is run each time, and the sub-header gets no suffix.
          s.FixedFile = QStringLiteral("267");
          s.OnlineEnabled = true;
          return s;
      }())
{
}

// These static objects are constructed when the program starts and pair each form's name, as text,
// with the hooks of its class. The text is not checked by the compiler, so a renamed class needs
// its string changed by hand, "Montly" included.
static const FormRegistration qualityWise{"frmLoomsQualityWiseProductionReport",
                                          HooksOf<frmLoomsQualityWiseProductionReport>()};
static const FormRegistration machineWise{"frmLoomsMachineWiseProdReport",
                                          HooksOf<frmLoomsMachineWiseProdReport>()};
static const FormRegistration workerProduction{"frmLoomsWorkerProductionReport",
                                               HooksOf<frmLoomsWorkerProductionReport>()};
static const FormRegistration machineProduction{"frmLoomsMachineProductionReport",
                                                HooksOf<frmLoomsMachineProductionReport>()};
static const FormRegistration summary{"frmLoomsProductionSummaryReport",
                                      HooksOf<frmLoomsProductionSummaryReport>()};
static const FormRegistration monthly{"frmLoomsMontlyProductionReports",
                                      HooksOf<frmLoomsMontlyProductionReports>()};
