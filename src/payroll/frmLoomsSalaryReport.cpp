/*
 * Offers the choices of a worker wage report and turns them into a report file, sort, selection
 * and heading. The constructor builds the options and wires their clicks, and Form_Load sets the
 * starting choices. For a run with upar, PrepareRun fills the balances and keeps their total,
 * SetFormulas hands the total over, and RunEnded releases the fill. The Dos print goes through
 * WriteTextPrint and uses no balances. The methods read the buttons anew, so the choices must stay
 * the same throughout a run.
 */
#include "payroll/frmLoomsSalaryReport.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/common/WageForms.h"
#include "payroll/common/WorkerWageTextPrint.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "shell/reporting/DosTextPrint.h"
#include "shell/reporting/MillReportFrame.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmLoomsSalaryReport", HooksOf<frmLoomsSalaryReport>()};

namespace {
const QString kWorkerWageQuery = QStringLiteral("qry_LoomsProductionEntryReport");
const QString kWorkerWageQueryWithUpar = QStringLiteral("qry_LoomsProductionEntryReportWithUpar");
} // namespace

frmLoomsSalaryReport::frmLoomsSalaryReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Worker Salary Report");
    setup.FurtherRules = true;
    setup.Online = false;
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->AddDateBases(
        {DateBasis::Production, DateBasis::Folding, DateBasis::Starting, DateBasis::Salary});
    FirmWorker = Frame->AddParticular(
        {{"optAllParticularFirm",
          "&Firm",
          {QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularWorker",
          "&Worker",
          {QStringLiteral("SELECT * from tbl_LoomsEmployeeMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcFirmWorker"), QStringLiteral("Select Particular"),
        QStringLiteral("Invalid Party..."));
    // findChild looks the buttons up by object name, so these texts must match the names given to
    // AddParticular above; a name that matches nothing gives a null pointer.
    optAllParticularFirm = findChild<QRadioButton*>(QStringLiteral("optAllParticularFirm"));
    optAllParticularWorker = findChild<QRadioButton*>(QStringLiteral("optAllParticularWorker"));
    OptionsInARow({optAllParticularFirm, optAllParticularWorker});
    auto types = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"},
                                    {"optSummary", "&Summary"},
                                    {"OptSalaryReg", "Salary Register"}});
    OptionsInARow(types);
    // The indexes follow the order of the list passed to AddOptions, here and in the groups below.
    optDetailed = types[0];
    optSummary = types[1];
    OptSalaryReg = types[2];
    auto sorts = Frame->AddOptions(QStringLiteral("Sort On"), {{"optFirmWise", "&Firm Wise"},
                                                               {"optGrayWise", "&Gray Wise"},
                                                               {"optWorkerWise", "&Worker Wise"}});
    OptionsInARow(sorts);
    optFirmWise = sorts[0];
    optGrayWise = sorts[1];
    optWorkerWise = sorts[2];
    auto subSorts = Frame->AddOptions(QStringLiteral("Sub Sort On"),
                                      {{"optSubSortMachineWise", "&Machine Wise"},
                                       {"optSubSortTakaWise", "&Taka Wise"},
                                       {"optSubSortDateWise", "&Date Wise"}});
    OptionsInARow(subSorts);
    optSubSortMachineWise = subSorts[0];
    optSubSortTakaWise = subSorts[1];
    optSubSortDateWise = subSorts[2];
    m_subSortFrame = qobject_cast<QGroupBox*>(optSubSortMachineWise->parentWidget());
    auto prints = Frame->AddOptions(
        QStringLiteral("Dos / Win Print"),
        {{"optWinPrint", "&Windows-Based Print"}, {"optDosPrint", "&Dos-Based Print"}});
    OptionsInARow(prints);
    optWinPrint = prints[0];
    optDosPrint = prints[1];
    Upar = new UparDateBlock(*this, Frame->Layout());
    Frame->Finish();

    // "Salary Register" changes no enabling.
    for (QRadioButton* option : {optWorkerWise, optFirmWise, optGrayWise})
        On(option).Click([this] { OptDosPrintEnableDisable(); });
    for (QRadioButton* option : {optDetailed, optSummary, optDosPrint, optWinPrint})
        On(option).Click([this] {
            // The Dos rule runs first because it may move the choice to optWinPrint, which
            // EnableSubSort then reads.
            OptDosPrintEnableDisable();
            EnableSubSort();
        });
}

void frmLoomsSalaryReport::Form_Load()
{
    Frame->Form_Load();
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
    Upar->Form_Load();
    optWorkerWise->setChecked(true);
    optSubSortMachineWise->setChecked(true);
    optSummary->setChecked(true);
    optWinPrint->setChecked(true);
    // With worker-wise, summary and Windows print checked, the Dos print and the sort and sub sort
    // options start disabled, WithUpar is true and ReportFile gives 194.rpt.
    OptDosPrintEnableDisable();
    EnableSubSort();
}

void frmLoomsSalaryReport::OptDosPrintEnableDisable()
{
    const bool dos = optWorkerWise->isChecked() && optDetailed->isChecked();
    optDosPrint->setEnabled(dos);
    // Disabling a radio button leaves it checked, so the choice is moved to the Windows print as
    // well.
    if (!dos)
        optWinPrint->setChecked(true);
}

void frmLoomsSalaryReport::EnableSubSort()
{
    const bool enabled = optDetailed->isChecked() && optWinPrint->isChecked();
    m_subSortFrame->setEnabled(enabled);
    // The sort options are disabled too but keep their check: firm-wise chosen under Detailed
    // still counts after Summary is clicked, and ReportFile then gives 192.rpt.
    for (QRadioButton* option : {optSubSortMachineWise, optSubSortTakaWise, optSubSortDateWise,
                                 optFirmWise, optGrayWise, optWorkerWise})
        option->setEnabled(enabled);
}

// Query, PrepareRun, SubHeaderText and SetFormulas decide by this one test, so the query, the
// filled balances, the heading and the total go together.
bool frmLoomsSalaryReport::WithUpar() const
{
    // The register is the workers' whatever the sort: it is the one register there is.
    return OptSalaryReg->isChecked() || (optWorkerWise->isChecked() && optSummary->isChecked());
}

QString frmLoomsSalaryReport::Query() const
{
    return WithUpar() ? kWorkerWageQueryWithUpar : kWorkerWageQuery;
}

QString frmLoomsSalaryReport::SubHeaderText() const
{
    const QString name = FirmWorker->Name();
    const QString namePart = name.isEmpty() ? QString() : name + u' ';
    const DateBasis basis = Frame->Basis();
    // The text ends in an opened bracket that each return below must close; a firm-wise run ends
    // in ")  (Firm-Wise)".
    const QString period = namePart + u'(' + QString::fromLatin1(DateBasisOf(basis).Word) +
                           QStringLiteral(" From ") + FormatDate(Frame->dtFrom->date()) +
                           QStringLiteral(" to ") + FormatDate(Frame->dtTo->date()) +
                           QStringLiteral(")  (");
    if (WithUpar()) {
        // The upar style is named only for the Production and Salary bases; Folding and Starting
        // dates get the plain worker-wise text.
        if (basis == DateBasis::Production || basis == DateBasis::Salary)
            return period + QStringLiteral("Worker-Wise)  (") + Upar->StyleBText() + u')';
        return period + QStringLiteral("Worker-Wise)");
    }
    if (optFirmWise->isChecked())
        return period + QStringLiteral("Firm-Wise)");
    if (optGrayWise->isChecked())
        return period + QStringLiteral("Gray-Wise)");
    return period + QStringLiteral("Worker-Wise)");
}

QString frmLoomsSalaryReport::SelectionFormula() const
{
    const QString query = Query();
    const QString nameField = optAllParticularWorker->isChecked() ? QStringLiteral("WorkerName")
                                                                  : QStringLiteral("FirmName");
    return NameAndDateSelection(
        FormulaField(query, nameField), FirmWorker->Name(),
        FormulaField(query, QString::fromLatin1(DateBasisOf(Frame->Basis()).Column)),
        Frame->dtFrom->date(), Frame->dtTo->date());
}

// Only the detailed report gets sort fields. Detailed excludes both the register and the summary,
// so WithUpar is false and the plain query's name can be used outright. Taka-wise leaves the loom
// out; the other two orders use all three fields.
QStringList frmLoomsSalaryReport::SortFields() const
{
    if (!optDetailed->isChecked())
        return {};
    const QString loom =
        QStringLiteral("+") + FormulaField(kWorkerWageQuery, QStringLiteral("LoomName"));
    const QString taka =
        QStringLiteral("+") + FormulaField(kWorkerWageQuery, QStringLiteral("TakaNo"));
    const QString date = QStringLiteral("+") +
                         FormulaField(kWorkerWageQuery, QStringLiteral("WorkerProductionDate"));
    if (optSubSortTakaWise->isChecked())
        return {taka, date};
    if (optSubSortDateWise->isChecked())
        return {date, loom, taka};
    return {loom, taka, date};
}

// In a detailed worker-wise run only the machine order has its own file. Taka-wise and date-wise
// share 189.rpt and differ through SortFields: date-wise gives date, loom, taka. The firm and gray
// files are the same for every sub sort.
QString frmLoomsSalaryReport::ReportFile()
{
    QString file;
    if (OptSalaryReg->isChecked())
        file = QStringLiteral("191.rpt");
    else if (optSummary->isChecked())
        file = optFirmWise->isChecked()   ? QStringLiteral("192.rpt")
               : optGrayWise->isChecked() ? QStringLiteral("193.rpt")
                                          : QStringLiteral("194.rpt");
    else
        file = optFirmWise->isChecked()             ? QStringLiteral("188.rpt")
               : optGrayWise->isChecked()           ? QStringLiteral("248.rpt")
               : optSubSortMachineWise->isChecked() ? QStringLiteral("190.rpt")
                                                    : QStringLiteral("189.rpt");
    return QStringLiteral("\\RPTFILES\\") + file;
}

// One named worker gives his own balance. Otherwise the total covers the workers whose lines fall
// in the period, narrowed to a firm when one is named; a name that gets past the first test is a
// firm's, since a worker's has already returned.
double frmLoomsSalaryReport::CalculateGrandTotUpar(Connection& connection) const
{
    const QString name = FirmWorker->Name();
    if (optAllParticularWorker->isChecked() && !name.isEmpty())
        return Upar->BalanceOf(connection, name);
    QVariantList params;
    QString codes =
        QStringLiteral("select WorkerCode from ") + kWorkerWageQuery + QStringLiteral(" where ") +
        DateBasisSql(Frame->Basis(), Frame->dtFrom->date(), Frame->dtTo->date(), params);
    if (!name.isEmpty()) {
        // This placeholder stands last in the text, so the name goes last in params.
        codes += QStringLiteral(" and FirmName = ?");
        params << name;
    }
    return Upar->SumOfCodes(connection, codes, params);
}

bool frmLoomsSalaryReport::PrepareRun(Connection& connection)
{
    if (TextPrintChosen() || !WithUpar())
        return true;
    if (!Upar->Fill(connection))
        return false;
    // Worked out after the fill and kept for SetFormulas; a fill that fails stops the run before
    // this.
    GrandTotUpar = CalculateGrandTotUpar(connection);
    return true;
}

void frmLoomsSalaryReport::RunEnded(Connection&)
{
    Upar->Release();
}

void frmLoomsSalaryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    // A run without upar leaves GrandTotUpar from an earlier run, so it is passed on only when
    // this run has set it.
    if (WithUpar())
        UparDateBlock::GrandTotUpar(report, GrandTotUpar);
    report.Sort(SortFields());
    report.Selection(SelectionFormula());
}

bool frmLoomsSalaryReport::TextPrintChosen()
{
    return optDosPrint->isEnabled() && optDosPrint->isChecked();
}

bool frmLoomsSalaryReport::WriteTextPrint(DosTextPrint& print)
{
    const QString name = FirmWorker->Name();
    const bool worker = optAllParticularWorker->isChecked();
    const DateBasis basis = Frame->Basis();
    // The picked name fills either the firm or the worker argument and the other stays empty; with
    // no name picked both are empty.
    const auto lines =
        ReadWorkerWageLines(*CompanyConnection, basis, Frame->dtFrom->date(), Frame->dtTo->date(),
                            worker ? QString() : name, worker ? name : QString());
    WorkerWageHeading heading;
    // Without a loaded main window the heading gets an empty company text instead of reaching for
    // the window.
    heading.Company = mdimain::IsLoaded() ? mdimain::Get().PanelText(4) : QString();
    heading.Today = QDate::currentDate();
    heading.SubHeader =
        WorkerWageSubHeader(name, basis, Frame->dtFrom->date(), Frame->dtTo->date());
    heading.Detailed = optDetailed->isChecked();
    return WriteWorkerWageText(print, lines, heading);
}
