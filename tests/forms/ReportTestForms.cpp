/*
 * Sets up a register report that prints from a work table, and a small entry form for its
 * on-screen list. FillWorkTable copies the period's ledger lines into the work table; the report
 * file and WriteTextPrint then read only that copy, so the fill has to come before either.
 */
#include "ReportTestForms.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/OnLineEditCallback.h"
#include "shell/reporting/FormulaText.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

// The key must be spelled as in the register's OnlineEditKey; it leads to FindRecordFromOnLine,
// which adds the serial to Found.
static const OnLineEditTable onLineEdits{
    {"RegisterTestEntryReport", OpenThen(&frmOnLineTestEntry::FindRecordFromOnLine)},
};

frmRegisterTestForm::frmRegisterTestForm()
{
    SetCaption(QStringLiteral("Test Register"));
    auto* layout = new QVBoxLayout(this);
    dtFrom = Named<DTPicker>(this, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(this, QStringLiteral("dtTo"));
    layout->addWidget(dtFrom);
    layout->addWidget(dtTo);
    ReportFormOptions options;
    options.Title = QStringLiteral("Test Register");
    options.WorkTableFlag = QStringLiteral("TempLedgerInUse");
    options.OnlineEditKey = QStringLiteral("RegisterTestEntryReport");
    // Takes the picker pointers, so both pickers must exist by now.
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());
}

// Both tables need the same columns in the same order, because the fill copies with select * by
// position.
void frmRegisterTestForm::Prepare(Connection& connection, const QString& programFolder)
{
    connection.Execute(QStringLiteral(
        "create table tbl_TestRegister (SrNo integer, Date text, Name text, Amount real);"
        "create table tbl_TempTestRegister (SrNo integer, Date text, Name text, Amount real);"
        "insert into tbl_TestRegister values (1, '2010-04-10', 'ALPHA', 100), (2, '2010-06-01', "
        "'BETA', 250.5), (3, '2011-02-01', 'GAMMA', 75), (4, '2011-03-31', 'DELTA', 10)"));
    QDir(programFolder).mkpath(QStringLiteral("RPTFILES"));
    QFile file(programFolder + QStringLiteral("/RPTFILES/901.rpt"));
    file.open(QIODevice::WriteOnly);
    file.write(R"json({
  "source": "tbl_TempTestRegister",
  "formulas": {"Title": "", "SubHeaderMain": "", "SubHeader": ""},
  "pageHeader": [{"center": "{@Title}"}, {"center": "{@SubHeaderMain}"}, {"left": "{@SubHeader}"}],
  "columns": [{"field": "Name", "caption": "Name", "width": 40},
              {"field": "Amount", "caption": "Amount", "width": 25, "format": "#0.00"}]
})json");
}

bool frmRegisterTestForm::FillWorkTable(Connection& connection)
{
    // Empties the last run's lines, which would otherwise print again beside the new ones.
    connection.Execute(QStringLiteral("delete from tbl_TempTestRegister"));
    const int rows = connection.Execute(
        QStringLiteral("insert into tbl_TempTestRegister select * from tbl_TestRegister where "
                       "Date between ? and ?"),
        {dtFrom->date(), dtTo->date()});
    // Thrown after the insert, so the caller meets the failure with lines already written.
    if (FailFill)
        throw DbError(QStringLiteral("The work table could not be filled."));
    // False when the period holds no lines. April to December 2010 copies ALPHA and BETA and gives
    // true.
    return rows > 0;
}

void frmRegisterTestForm::SetFormulas(ReportForm& report)
{
    // Replaces the whole text, so it stays ahead of the calls below, whose settings it could
    // otherwise wipe out.
    report.FormulaText =
        FormulaSetting(QStringLiteral("SubHeaderMain"), QStringLiteral("Register"));
    report.GetSubHeaderMain();
    report.SubHeader(
        QStringLiteral("From %1 to %2")
            .arg(dtFrom->date().toString(Qt::ISODate), dtTo->date().toString(Qt::ISODate)));
    // By name the full ledger prints ALPHA, BETA, DELTA, GAMMA; the text print goes by SrNo and
    // puts GAMMA before DELTA.
    report.Sort({QStringLiteral("+{tbl_TempTestRegister.Name}")});
}

bool frmRegisterTestForm::WriteTextPrint(DosTextPrint& print)
{
    // Reads through CompanyConnection, which must reach the database that FillWorkTable filled.
    const QVariantList names = FirstColumn(
        *CompanyConnection, QStringLiteral("select Name from tbl_TempTestRegister order by SrNo"));
    for (const QVariant& name : names)
        print.PrintLine(name.toString());
    return !names.isEmpty();
}

// UnloadWhileLoading is static, so it can be set before a form exists, and it stays set for later
// ones until cleared.
frmOnLineTestEntry::frmOnLineTestEntry()
{
    SetCaption(QStringLiteral("Test Entry"));
}
