#include "ReportFileWalk.h"

#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormulas.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BuildPaths.h"
#include "support/CompanyFixture.h"

#include <QDir>
#include <QRegularExpression>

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
    records.rows.clear();
    return records;
}

LaidOutReport ReportFileWalk::LayOut(const QString& path, const FieldValue& value,
                                     const FormulaSetter& setFormulas, const QDate& printed) const
{
    const ReportDefinition definition = LoadReportDefinition(path);
    ReportFormulaValues formulas(definition);
    if (setFormulas)
        setFormulas(definition, formulas);
    RecordTable records = ReadDbReportSource(
        OdbcConnectString(QStringLiteral("Co1"), m_file, AppSettings::DbPassword()), definition,
        formulas);
    QVariantList row;
    for (const QString& field : records.fields)
        row << value(field, definition);
    records.rows = {row};
    return LayOutReport(definition, formulas, records, QString(), {}, printed);
}

bool NamedAsADate(const QString& field)
{
    static const QRegularExpression name(QStringLiteral("(Date|Dt|Dated)$"));
    return name.match(field).hasMatch();
}
