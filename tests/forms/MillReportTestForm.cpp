/*
 * Sets up a production report on MillReportFrame, along with the table and report file it runs on.
 * The constructor gives the frame its choices; when a report runs, SetFormulas reads them back to
 * build the heading and the record selection. Prepare must have run on the database first.
 */
#include "MillReportTestForm.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"

#include <QDir>
#include <QFile>

namespace {
// The same name stands in Prepare's SQL and as the report file's source; all must change together.
const QString kQuery = QStringLiteral("tbl_TestMillProduction");
// Indexed by Names->Chosen(), so the order must match the choices given to AddParticular: 0 is the
// firm, 1 the quality.
const char* const kNameColumns[] = {"FirmName", "GreyName"};
} // namespace

frmMillFrameTestForm::frmMillFrameTestForm()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Test Production Report");
    setup.DateCaption = QStringLiteral("Select Production Date");
    Frame = new MillReportFrame(*this, *this, setup);
    Frame->AddDateBases({DateBasis::Folding, DateBasis::Production});
    Names = Frame->AddParticular(
        {{"optAllParticularFirm",
          "&Firm Name",
          {QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularGrey",
          "&Quality Name",
          {QStringLiteral("SELECT Distinct GreyName from tbl_TestMillProduction order by "
                          "GreyName"),
           QStringLiteral("GreyName")}}});
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary"}});
    Frame->Finish();
}

// Can run once per database, since creating an existing table fails. The two dates differ on most
// lines so that the basis matters: for O'BRIEN from 31 March to 30 April, folding finds 300 metres
// and production 200.
void frmMillFrameTestForm::Prepare(Connection& connection, const QString& programFolder)
{
    connection.Execute(QStringLiteral(
        "create table tbl_TestMillProduction (FirmName text, GreyName text, FoldingDate text, "
        "WorkerProductionDate text, Metres real);"
        "insert into tbl_TestMillProduction values "
        "('O''BRIEN', 'GREY A', '2010-04-01', '2010-03-30', 100), "
        "('O''BRIEN', 'GREY B', '2010-04-02', '2010-04-01', 200), "
        "('SHAH', 'GREY A', '2010-04-01', '2010-04-01', 300), "
        "('SHAH', 'GREY B', '2010-05-01', '2010-04-30', 400)"));
    // Opening a file for writing does not create its folder, so the folder comes first.
    QDir(programFolder).mkpath(QStringLiteral("RPTFILES"));
    QFile file(programFolder + QStringLiteral("/RPTFILES/902.rpt"));
    file.open(QIODevice::WriteOnly);
    file.write(R"json({
  "source": "tbl_TestMillProduction",
  "formulas": {"Title": "", "SubHeader": ""},
  "pageHeader": [{"center": "{@Title}"}, {"left": "{@SubHeader}"}],
  "columns": [{"field": "FirmName", "caption": "Firm", "width": 30},
              {"field": "GreyName", "caption": "Quality", "width": 30},
              {"field": "Metres", "caption": "Metres", "width": 20, "format": "#0.00"}]
})json");
}

void frmMillFrameTestForm::SetFormulas(ReportForm& report)
{
    const DateBasisInfo& basis = DateBasisOf(Frame->Basis());
    const QString name = Names->Name();
    MillSubHeader(report, PeriodHeading(name + QStringLiteral("  ") + basis.Word,
                                        Frame->dtFrom->date(), Frame->dtTo->date()));
    // Uses the same name, basis and dates as the heading, so the heading describes the lines
    // selected.
    report.Selection(NameAndDateSelection(FormulaField(kQuery, kNameColumns[Names->Chosen()]), name,
                                          FormulaField(kQuery, basis.Column), Frame->dtFrom->date(),
                                          Frame->dtTo->date()));
}
