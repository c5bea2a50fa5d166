// Reads a report's record source from the data file named in the report control's connect
// string: a table or view by its name, or a stored query of sys_StoredQueries with its named
// parameters bound from the report's formulas of the same names.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportFormulas.h"

#include <QVariantMap>
#include <functional>
#include <memory>

// Throws ReportError naming the file and the source when the source is not in the data file, and
// the data layer's DbError when the file cannot be opened. The plain column conditions of the
// selection formula (ReportExpression::SqlFilter) are run inside the source's SQL, so that only
// rows that may pass are read; the engine still tests every row read against the whole formula,
// so the report is the same as without them. A report without a source reads no rows.
//
// Given the run's sort fields (none is an empty list), a table source of a report read from its
// file is read without the columns the report names nowhere (in the file, the formula values, the
// selection formula or the sort fields), so that a year's lines take only the memory of what is
// printed; the pages are the same. Without them every column is read.
RecordTable ReadDbReportSource(const QString& connect, const ReportDefinition& definition,
                               const ReportFormulaValues& formulas,
                               const QString& selection = QString(),
                               const QStringList* sortFields = nullptr);
// The same rows kept packed (RecordTable::packed), a few bytes a value: how the program's reports
// read their sources.
RecordTable ReadDbReportSourcePacked(const QString& connect, const ReportDefinition& definition,
                                     const ReportFormulaValues& formulas,
                                     const QString& selection = QString(),
                                     const QStringList* sortFields = nullptr);

class Connection;

// The connection a report reads through: one the program keeps open on the file the connect
// string names (the open company's), so that a run neither opens the file nor has its schema read
// again; null to open the file for the run. The program installs the finder; none is installed
// by default.
using ReportConnectionFinder = std::function<Connection*(const QString& connect)>;
ReportConnectionFinder SetReportConnectionFinder(ReportConnectionFinder finder);

// The query ReadDbReportSource runs on the open data file (for tests and the benchmark): the
// source's SQL with the selection's pushed conditions and the columns read, and its named
// parameter values.
struct ReportSourceQuery
{
    QString sql;
    QVariantMap params;
    // For a shared work table (tbl_Temp...), whose rows the run's in-use flag keeps as they are:
    // the same rows a slice at a time, rowid first, from the rowid after :RptAfterRowid on, so that
    // a year's lines do not hold the company file for the length of the read. Empty otherwise.
    QString slicedSql;
    // For such a table: its read (the same columns and filter) of the lines a statement gives in
    // its place, named as the table by a WITH before it, in the order the statement gives them.
    QString givenSql;
    // The columns of a table source the run reads, by name; empty when it reads every one.
    QStringList columnsRead;
};
ReportSourceQuery DbReportSourceQuery(Connection& connection, const ReportDefinition& definition,
                                      const ReportFormulaValues& formulas, const QString& selection,
                                      const QStringList* sortFields = nullptr);

// The source's SQL with the selection's pushed conditions (for tests and the benchmark): the
// SQL to run and its named parameter values. `sourceSql` is the source's own query, `columns`
// the columns it returns; `rowidOrder` when it reads a table, whose rows then keep the order they
// were written in.
QString SelectionSql(const QString& sourceSql,
                     const std::vector<ReportExpression::SqlColumn>& columns,
                     const ReportDefinition& definition, const ReportFormulaValues& formulas,
                     const QString& selection, QVariantMap* params, bool rowidOrder = false);

// True when a column of this declared type keeps numbers as numbers (INTEGER, REAL or NUMERIC
// affinity by SQLite's rules).
bool NumericAffinity(const QString& declaredType);

class RowStore;
class Statement;
class WorkTableSlices;

// The same read a part at a time, kept packed. A shared work table (tbl_Temp...) is read in
// slices by rowid, and each ReadOn reads on from the last row read: the rows written and committed
// since, so that a report can start from a work table still being filled. Any other source is read
// whole at the first ReadOn. The rows read so far stay in one RowStore, which Table() shares:
// ReadOn adds to it, so it is called only while no one else reads those rows. Throws as
// ReadDbReportSource.
class PackedReportSource
{
public:
    PackedReportSource(const QString& connect, const ReportDefinition& definition,
                       const ReportFormulaValues& formulas, const QString& selection = QString(),
                       const QStringList* sortFields = nullptr);
    ~PackedReportSource();
    PackedReportSource(const PackedReportSource&) = delete;
    PackedReportSource& operator=(const PackedReportSource&) = delete;

    // Whether the source is read on a part at a time (a work table).
    bool Follows() const { return !m_query.slicedSql.isEmpty(); }
    // Reads the rows not read yet; returns how many.
    int ReadOn();
    // Before the first ReadOn: the rows of a work table at or before this rowid (another run's,
    // still to be removed) are not read.
    void SkipRowsUpTo(qint64 rowid) { m_after = rowid; }
    // The rows read so far, and those read on later.
    RecordTable Table() const;
    // When the source is the work table `slices` stands for, read on a part at a time: from now
    // on each ReadOn reads, after the table's new rows, the slices made ready in its place, each
    // through the report's own read of the table (its columns, the selection's conditions), and
    // the table is no longer written (GiveSlices). False, and nothing changed, otherwise.
    bool ReadSlicesOf(std::shared_ptr<WorkTableSlices> slices);

private:
    // The slices made ready, each read to its end before the next.
    void ReadSlices();

    // Takes the columns from `first` on of `stmt`, stepped once, whose Recompiles() was
    // `compiled` before that step; after the first read, checks they are still the same.
    void Columns(const Statement& stmt, int first, int compiled);

    ReportDefinition m_definition;
    std::unique_ptr<Connection> m_own; // a connection opened for the run
    Connection* m_connection = nullptr;
    ReportSourceQuery m_query;
    std::shared_ptr<RowStore> m_store;
    QStringList m_fields;
    std::shared_ptr<WorkTableSlices> m_slices;
    QVariant m_after; // the rowid of the last row read
    int m_read = -1;  // rows read; -1 before the first read
};
