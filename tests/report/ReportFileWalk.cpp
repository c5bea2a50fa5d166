/*
 * Lays report files out against a company file made for the test, so that a check can look at the
 * finished pages. SetUp makes that company; LayOutRecords reads a source's columns from it, puts
 * the caller's records in place of its rows and passes them to the engine. FilesFaultedInALayout
 * walks the shipped files, handing each layout's path, definition and formula setter to a check
 * and gathering the names of the files found at fault.
 */
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BuildPaths.h"
#include "support/CompanyFixture.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

void ReportFileWalk::SetUp()
{
    ProgramFolderFixture::SetUp();
    m_file = MakeCompanyFile(QStringLiteral("Co1"));
}

QStringList ReportFileWalk::ShippedFiles()
{
    return QDir(RuvoSourceDir() + QStringLiteral("/rptfiles"))
        .entryList({QStringLiteral("*.rpt")}, QDir::Files);
}

QString ReportFileWalk::ShippedFile(const QString& name)
{
    return RuvoSourceDir() + QStringLiteral("/rptfiles/") + name;
}

RecordTable ReportFileWalk::SourceColumns(const ReportDefinition& definition,
                                          const ReportFormulaValues& formulas) const
{
    RecordTable records = ReadDbReportSource(
        OdbcConnectString(QStringLiteral("Co1"), m_file, AppSettings::DbPassword()), definition,
        formulas);
    // Only the field list is wanted, so whatever rows the company gave are dropped.
    records.rows.clear();
    return records;
}

LaidOutReport ReportFileWalk::LayOut(const QString& path, const FieldValue& value,
                                     const FormulaSetter& setFormulas, const QDate& printed) const
{
    return LayOutRecords(
        path, 1,
        [&value](const QString& field, const ReportDefinition& def, int) {
            // The record number is left out, as the count of 1 makes it 0 on each call.
            return value(field, def);
        },
        setFormulas, printed);
}

LaidOutReport ReportFileWalk::LayOutRecords(const QString& path, int count,
                                            const RecordValue& value,
                                            const FormulaSetter& setFormulas,
                                            const QDate& printed) const
{
    const ReportDefinition definition = LoadReportDefinition(path);
    ReportFormulaValues formulas(definition);
    // The formulas must be set before the source is read, since the read takes them too. An empty
    // setter is skipped because calling an empty std::function throws.
    if (setFormulas)
        setFormulas(definition, formulas);
    RecordTable records = ReadDbReportSource(
        OdbcConnectString(QStringLiteral("Co1"), m_file, AppSettings::DbPassword()), definition,
        formulas);
    records.rows.clear();
    for (int r = 0; r < count; ++r) {
        QVariantList row;
        // Values go in the order of records.fields, which keeps each cell under its own column.
        for (const QString& field : records.fields)
            row << value(field, definition, r);
        records.rows.push_back(row);
    }
    return LayOutReport(definition, formulas, records, QString(), {}, printed);
}

QStringList ReportFileWalk::FilesFaultedInALayout(const LayoutCheck& check)
{
    QStringList failing;
    for (const QString& file : ShippedFiles()) {
        SCOPED_TRACE(file.toStdString());
        const QString path = ShippedFile(file);
        ReportDefinition def;
        try {
            def = LoadReportDefinition(path);
        } catch (const ReportError& e) {
            // A file that does not load fails the test but is not in the returned list, which
            // holds only files whose check reported faults.
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        for (const bool switched : {false, true}) {
            // With a null pointer SwitchAll only tells whether the file has a switch; without one
            // the second layout would repeat the first.
            if (switched && !SwitchAll(def, nullptr))
                continue;
            SCOPED_TRACE(switched ? "switches turned" : "switches as they are");
            const FormulaSetter formulas = [switched](const ReportDefinition& d,
                                                      ReportFormulaValues& values) {
                WidestFormulas(d, values);
                if (switched)
                    SwitchAll(d, &values);
            };
            QStringList faults;
            try {
                faults = check(path, def, formulas);
            } catch (const ReportError& e) {
                ADD_FAILURE() << e.Message().toStdString();
                continue;
            }
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
            if (!faults.isEmpty())
                failing << file;
        }
    }
    // A file at fault in both layouts was added twice.
    failing.removeDuplicates();
    return failing;
}

ReportFileWalk::FormulaSetter ReportFileWalk::WithLongestHeadings(FormulaSetter formulas)
{
    return
        [formulas = std::move(formulas)](const ReportDefinition& def, ReportFormulaValues& values) {
            if (formulas)
                formulas(def, values);
            // Runs after the caller's setter and passes over formulas with a default text, so
            // switches keep what that setter gave them.
            HeadingFormulas(def, values);
        };
}

bool NamedAsADate(const QString& field)
{
    // Case counts and the match is at the end: "BillDate" and "ChlDt" fit, "Update" and "DateFrom"
    // do not.
    static const QRegularExpression name(QStringLiteral("(Date|Dt|Dated)$"));
    return name.match(field).hasMatch();
}
