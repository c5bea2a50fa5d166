// The walks over every report file shipped: each file laid out in a new company over one record of
// its source, every field of the record holding what the walk gives it.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"
#include "support/ProgramFolderFixture.h"

#include <QDate>
#include <QVariant>
#include <functional>

class ReportFormulaValues;

class ReportFileWalk : public ProgramFolderFixture
{
protected:
    void SetUp() override;

    // The report files of the source tree's rptfiles folder, by name ("1.rpt", ...), with the
    // folder's path.
    static QStringList ShippedFiles();
    static QString ShippedFile(const QString& name);
    // The columns of the file's source the report reads, from the new company, without a record:
    // for a walk that gives the file records of its own.
    RecordTable SourceColumns(const ReportDefinition& definition,
                              const ReportFormulaValues& formulas) const;

    // A field's value on the record, from its name and the report file.
    using FieldValue = std::function<QVariant(const QString& field, const ReportDefinition&)>;
    // Sets formulas of the run, as a form does, before the file is laid out.
    using FormulaSetter = std::function<void(const ReportDefinition&, ReportFormulaValues&)>;

    // The file laid out over its source's columns (those the report reads) in the new company,
    // with one record, printed on `printed`. Throws ReportError as the engine does.
    LaidOutReport LayOut(const QString& path, const FieldValue& value,
                         const FormulaSetter& formulas = {},
                         const QDate& printed = QDate(2026, 1, 2)) const;

    // A field's value on the record at `record` (0, 1, ...).
    using RecordValue =
        std::function<QVariant(const QString& field, const ReportDefinition&, int record)>;
    // The same over `count` records, in that order in the source.
    LaidOutReport LayOutRecords(const QString& path, int count, const RecordValue& value,
                                const FormulaSetter& formulas = {},
                                const QDate& printed = QDate(2026, 1, 2)) const;

    // Every shipped file in each of its layouts: as it prints by default, and with every switch
    // the forms set on it turned the other way (where it has one); the formulas that carry a
    // figure hold their widest (WidestValues.h). `check` is given the file's path, its definition
    // and the formulas of the layout; it lays the file out and returns what it finds wrong. Each
    // fault fails the test, as does a file that does not load or lay out. The files with a fault.
    using LayoutCheck = std::function<QStringList(const QString& path, const ReportDefinition&,
                                                  const FormulaSetter& formulas)>;
    static QStringList FilesFaultedInALayout(const LayoutCheck& check);
    // A layout's formulas, and the texts the page lines print at the longest the forms write
    // them (HeadingFormulas, WidestValues.h).
    static FormulaSetter WithLongestHeadings(FormulaSetter formulas);

private:
    QString m_file;
};

// True when a field is named as a date: ...Date, ...Dt, Dated.
bool NamedAsADate(const QString& field);
