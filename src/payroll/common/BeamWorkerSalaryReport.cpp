/*
 * Builds one wage report form from a BeamWorkerKind, which supplies the captions, the report files
 * and the prefix of the query's columns. The constructor lays out the controls and Form_Load sets
 * their starting values. For a run, PrepareRun fills the upar balances and keeps their grand total
 * in GrandTotUpar, SetFormulas passes that total on with the sub-header and the row selection, and
 * RunEnded gives the balance table back. SetFormulas only reads the stored total, so PrepareRun
 * has to come first.
 */
#include "payroll/common/BeamWorkerSalaryReport.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/common/WageForms.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Form.h"
#include "shell/reporting/ReportControls.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kBeamWageQuery = QStringLiteral("qry_LoomsBeamEntryReportWithUpar");
} // namespace

// The texts are matched to the struct by position: the detailed report file stands before the
// summary one, and the last entry is the prefix from which Column builds field names.
const BeamWorkerKind kWarperKind{"Warper Salary Reports",
                                 "Select Warper Date",
                                 "Select Particular Warper",
                                 "Select Report Type",
                                 "Select Upar Date",
                                 "217.rpt",
                                 "218.rpt",
                                 "Warper"};
const BeamWorkerKind kDrawerKind{"Drawer Salary Reports",
                                 "Drawer Date",
                                 "All / Particular Drawer",
                                 "Details / Summary",
                                 "Upar Date",
                                 "119.rpt",
                                 "120.rpt",
                                 "Drawer"};

// The kind is kept by reference and read again on later runs, so it must outlive this object; the
// form, as QObject parent, deletes the object.
BeamWorkerSalaryReport::BeamWorkerSalaryReport(Form& form, const BeamWorkerKind& kind)
    : QObject(&form), m_kind(kind)
{
    MillReportSetup setup;
    setup.Title = QString::fromLatin1(kind.Title);
    setup.DateCaption = QString::fromLatin1(kind.DateCaption);
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    Frame = new MillReportFrame(form, *this, setup);
    Workers = Frame->AddParticular(
        {{"optAllWorkers",
          "",
          {QStringLiteral("SELECT Name from tbl_LoomsEmployeeMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo1"), QString::fromLatin1(kind.NameCaption));
    const auto types =
        Frame->AddOptions(QString::fromLatin1(kind.TypeCaption),
                          {{"optSummary", "&Summary"}, {"optDetailed", "&Detailed"}});
    OptionsInARow(types);
    // Buttons are picked by position, so these indexes must follow the order of the list given to
    // AddOptions, here Summary first.
    optSummary = types[0];
    optDetailed = types[1];
    Upar = new UparDateBlock(form, Frame->Layout(), QString::fromLatin1(kind.UparCaption));
    Frame->Finish();
}

void BeamWorkerSalaryReport::Form_Load()
{
    Frame->Form_Load();
    // Set after the frame's own Form_Load, so that this end date is the one that stands.
    Frame->dtTo->setDate(TodayNotBeforeTheYear());
    Upar->Form_Load();
}

// For the warper, the suffix "Date" gives WarperDate; for the drawer it gives DrawerDate.
QString BeamWorkerSalaryReport::Column(const char* suffix) const
{
    return QString::fromLatin1(m_kind.Worker) + QString::fromLatin1(suffix);
}

QString BeamWorkerSalaryReport::SubHeaderText() const
{
    return Upar->StyleA(Workers->Name(), Frame->dtFrom->date(), Frame->dtTo->date());
}

QString BeamWorkerSalaryReport::SelectionFormula() const
{
    return NameAndDateSelection(FormulaField(kBeamWageQuery, Column("Name")), Workers->Name(),
                                FormulaField(kBeamWageQuery, Column("Date")), Frame->dtFrom->date(),
                                Frame->dtTo->date());
}

QString BeamWorkerSalaryReport::ReportFile()
{
    return QStringLiteral("\\RPTFILES\\") +
           QString::fromLatin1(optDetailed->isChecked() ? m_kind.DetailedFile : m_kind.SummaryFile);
}

// Reads the balances that Upar->Fill wrote, so it must run after it. A named worker's balance is
// looked up directly, whatever the report's dates; without a name, the codes found in the date
// range, both ends included, choose the balances to add.
double BeamWorkerSalaryReport::CalculateGrandTotUpar(Connection& connection) const
{
    const QString name = Workers->Name();
    if (!name.isEmpty())
        return Upar->BalanceOf(connection, name);
    const QString date = Column("Date");
    return Upar->SumOfCodes(connection,
                            QStringLiteral("select ") + Column("Code") + QStringLiteral(" from ") +
                                kBeamWageQuery + QStringLiteral(" where ") + date +
                                QStringLiteral(" >= ? and ") + date + QStringLiteral(" <= ?"),
                            {Frame->dtFrom->date(), Frame->dtTo->date()});
}

bool BeamWorkerSalaryReport::PrepareRun(Connection& connection)
{
    // A failed fill ends the preparation before the total is read, leaving GrandTotUpar as it was.
    if (!Upar->Fill(connection))
        return false;
    GrandTotUpar = CalculateGrandTotUpar(connection);
    return true;
}

void BeamWorkerSalaryReport::RunEnded(Connection&)
{
    Upar->Release();
}

void BeamWorkerSalaryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    UparDateBlock::GrandTotUpar(report, GrandTotUpar);
    report.Selection(SelectionFormula());
}
