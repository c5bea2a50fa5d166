/*
 * Prints the taka register straight from a query, with a selection formula in place of a work
 * table. The chosen date basis runs through the whole form: it supplies the column the period is
 * tested on, the word in the sub-header and, for date wise sub-totals, the report file.
 * SetFormulas passes on the sub-header and the selection, both read from the controls at that
 * moment.
 */
#include "weaving/reports/frmLoomsTakaRegisterReport.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"

#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsTakaRegisterReport",
                                           HooksOf<frmLoomsTakaRegisterReport>()};

namespace {
const QString kTakaRegisterQuery = QStringLiteral("qry_LoomsProductionEntrySimpleReport");
// The column each "Select Particular" option filters, in the options' order.
const char* const kTakaRegisterNameColumns[] = {"FirmName", "GreyName", "LoomName"};
} // namespace

frmLoomsTakaRegisterReport::frmLoomsTakaRegisterReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Taka Register Reports");
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->AddDateBases({DateBasis::Folding, DateBasis::Starting, DateBasis::Salary});
    // These options must keep the order of kTakaRegisterNameColumns, which SelectionText indexes
    // by the chosen position.
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularFirm",
          "&Firm Name",
          {QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularGrey",
          "&Grey Name",
          {QStringLiteral("SELECT * from tbl_ItemMaster order by Name"), QStringLiteral("Name")}},
         {"optAllParticularLoomNo",
          "&Loom No.",
          {QStringLiteral("select * from tbl_LoomsMaster order by Name"),
           QStringLiteral("Name")}}});
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary"}});
    DateWiseSubTots =
        Frame->AddOptions(QStringLiteral("Date Wise Sub-Totals"),
                          {{"optDateWiseSubTotYes", "&Yes"}, {"optDateWiseSubTotNo", "&No"}});
    // The form has no editing button.
    Frame->Report().cmdOnline()->parentWidget()->hide();
    Frame->Finish();
}

void frmLoomsTakaRegisterReport::Form_Load()
{
    Frame->Form_Load();
    // Position 1 is No, so a detailed report starts without date wise sub-totals and uses file
    // 199.
    DateWiseSubTots[1]->setChecked(true);
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
}

QString frmLoomsTakaRegisterReport::SubHeaderText() const
{
    // The basis word follows the name, so the reader can see which of the dates the period refers
    // to.
    return PeriodHeading(dbcCombo1->Name() + QStringLiteral("  ") +
                             QString::fromLatin1(DateBasisOf(Frame->Basis()).Word),
                         Frame->dtFrom->date(), Frame->dtTo->date());
}

QString frmLoomsTakaRegisterReport::SelectionText() const
{
    // Joins two tests, the name on the chosen column and the period on the date basis column. With
    // Grey Name chosen, position 1 gives GreyName.
    return NameAndDateSelection(
        FormulaField(kTakaRegisterQuery,
                     QString::fromLatin1(kTakaRegisterNameColumns[dbcCombo1->Chosen()])),
        dbcCombo1->Name(),
        FormulaField(kTakaRegisterQuery, QString::fromLatin1(DateBasisOf(Frame->Basis()).Column)),
        Frame->dtFrom->date(), Frame->dtTo->date());
}

void frmLoomsTakaRegisterReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    report.Selection(SelectionText());
}

QString frmLoomsTakaRegisterReport::ReportFile()
{
    // The order of the tests matters: Summary uses 203 whatever the sub-total choice and date
    // basis are.
    if (MillReportFrame::Checked(ReportType) == 1)
        return QStringLiteral("\\RPTFILES\\203.rpt");
    // Without sub-totals one file serves every date basis. Only a detailed report with sub-totals
    // goes on to the switch, where each basis has a file of its own and folding takes the default,
    // 200.
    if (MillReportFrame::Checked(DateWiseSubTots) == 1)
        return QStringLiteral("\\RPTFILES\\199.rpt");
    switch (Frame->Basis()) {
    case DateBasis::Salary:
        return QStringLiteral("\\RPTFILES\\201.rpt");
    case DateBasis::Starting:
        return QStringLiteral("\\RPTFILES\\202.rpt");
    default:
        return QStringLiteral("\\RPTFILES\\200.rpt");
    }
}
