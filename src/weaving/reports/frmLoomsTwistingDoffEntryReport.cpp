/*
 * Prints the twisting doffs of a date range through a shared report frame, with one machine or all
 * of them. The constructor describes the form to the frame, and the overridden methods supply what
 * differs for this report: the machine count check, the emptied work table, the heading, the
 * record selection and the layout file. BeforeValidate must run before ValidateReport, because it
 * sets the flag that decides whether machines are counted. The paper size option drives both the
 * machine limit and the layout file, so the two must be changed together.
 */
#include "weaving/reports/frmLoomsTwistingDoffEntryReport.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"

#include <QLabel>
#include <QRadioButton>

namespace {
const QString kDoffQuery = QStringLiteral("qry_LoomsTwistingDoffEntryReport");
} // namespace

frmLoomsTwistingDoffEntryReport::frmLoomsTwistingDoffEntryReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("T.F.O Production Entry Report");
    setup.DateCaption = QStringLiteral("Select Doff Date");
    setup.OnlineEditKey = QStringLiteral("LoomsTwistingDoffEntryReport");
    setup.FurtherRules = true;
    // ReportFormRules is a private base, so only code inside the class can pass the form on as its
    // own rules.
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->lblTitle->setText(QStringLiteral("T.F.O Production Entry"));
    // The order matters: index 0 is the normal paper and index 1 the big one, and ValidateReport
    // and ReportFile compare the checked index with 0.
    PaperSize =
        Frame->AddOptions(QStringLiteral("Select Paper Size"),
                          {{"optNormalPaper", "&Date Wise"}, {"optBigPaper", "&Machine Wise"}});
    Machines = Frame->AddParticular(
        {{"optParticularMachine",
          "&Machine",
          {QStringLiteral("select Name from tbl_LoomsTwistingMcMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Machine"), QString());
    Frame->Finish();
}

void frmLoomsTwistingDoffEntryReport::Form_Load()
{
    Frame->Form_Load();
}

void frmLoomsTwistingDoffEntryReport::BeforeValidate(bool forReport)
{
    // The machine limit belongs to the printed layouts, so a run that is not for the report sets
    // "NO" and ValidateReport returns without querying.
    CheckMachineCount = forReport ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Every machine with doffs in the period counts, whichever machine is picked.
void frmLoomsTwistingDoffEntryReport::ValidateReport(QString& message)
{
    if (CheckMachineCount != QStringLiteral("YES"))
        return;
    // The inner select reduces the doffs to distinct machine names, so a machine with five doffs
    // counts once. Both end dates are included.
    const int machines =
        CompanyConnection
            ->Scalar(QStringLiteral("select count(*) from (select distinct TwistingMcName from "
                                    "qry_LoomsTwistingDoffEntryReport where DoffDt >= ? and "
                                    "DoffDt <= ?)"),
                     {Frame->dtFrom->date(), Frame->dtTo->date()})
            .toInt();
    const bool normal = MillReportFrame::Checked(PaperSize) == 0;
    // With 16 machines the normal layout is refused and the big one still passes; exactly 20 fit
    // the big one, and 21 are refused there too.
    const int room = normal ? 15 : 20;
    if (machines > room)
        message += QStringLiteral("There Are More Than %1 Twisting Machines And Since It Will No "
                                  "Fit In The Report, The Report Cannot Be Generated...")
                       .arg(room) +
                   MsgLineBreak;
}

// The shared doff work table is emptied at each run; the layouts read the stored query.
bool frmLoomsTwistingDoffEntryReport::FillWorkTable(Connection& connection)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsTwistingDoffReport"));
    return true;
}

QString frmLoomsTwistingDoffEntryReport::SubHeaderText() const
{
    return QStringLiteral("(From ") + FormatDate(Frame->dtFrom->date()) + QStringLiteral(" to ") +
           FormatDate(Frame->dtTo->date()) + QStringLiteral(")");
}

QString frmLoomsTwistingDoffEntryReport::SelectionText() const
{
    // The field is taken from the stored query and not from the work table, as the query is what
    // the layouts read.
    const QString range = FormulaDateRange(FormulaField(kDoffQuery, QStringLiteral("DoffDt")),
                                           Frame->dtFrom->date(), Frame->dtTo->date());
    const QString machine = Machines->Name();
    // With no machine picked the date range alone selects the records, so all machines are
    // printed.
    if (machine.isEmpty())
        return range;
    return QStringLiteral("(") +
           FormulaEquals(FormulaField(kDoffQuery, QStringLiteral("TwistingMcName")), machine) +
           QStringLiteral(") and ") + range;
}

void frmLoomsTwistingDoffEntryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    report.Selection(SelectionText());
}

QString frmLoomsTwistingDoffEntryReport::ReportFile()
{
    // These layouts must keep the column counts that ValidateReport allows: 15 for 212 and 20 for
    // 213.
    return MillReportFrame::Checked(PaperSize) == 0 ? QStringLiteral("\\RPTFILES\\212.rpt")
                                                    : QStringLiteral("\\RPTFILES\\213.rpt");
}

static const FormRegistration registration{"frmLoomsTwistingDoffEntryReport",
                                           HooksOf<frmLoomsTwistingDoffEntryReport>()};
