// The schema of the program's data files, compiled in as resources and applied idempotently.
//
// A schema kind names a set of fragments: ":/schema/<kind>.sql" and every ":/schema/<kind>/*.sql"
// (in name order). Applying a kind to a file creates missing tables and indexes, adds missing
// columns (ALTER TABLE ... ADD COLUMN), runs the fragments' seed statements, and recreates views,
// triggers and stored queries; so a file made by an older build opens in a newer one. A file
// remembers its kind (table sys_Schema), and opening it applies that kind again whenever the
// compiled fragments differ from the ones last applied. schema/README.md gives the rules for
// fragment authors.
//
// The schema owns every view, trigger, stored query and named index of a file: one that the
// fragments no longer name is dropped, and an index whose definition changed is made again.
//
// A file also records the schema version that last applied to it (the file's user_version). A
// program refuses a file of a newer version than its own, before it writes anything, so that an
// older program never reverts what a newer one made.
#pragma once
#include <QList>
#include <QString>

class Connection;

// The version of the compiled schema. Raise it by one with every change to schema/ (a new table,
// column, view, index, trigger or seed row), so that an older program refuses the files that
// change has been applied to. While the schema is applied the file still records the version it
// had, so a seed meant once for the files of older versions tests it:
// "WHERE (SELECT user_version FROM pragma_user_version) < N" (a new file records 0).
// It is raised, too, when the way programs share a file changes so that an older program must no
// longer open it (KeepingVfs.h: 19 kept for copies, 20 finds them by their entries).
constexpr int kSchemaVersion = 23;

struct SchemaFragment
{
    QString Name;
    QString Sql;
};

// The compiled fragments of a kind; empty when the program has none.
QList<SchemaFragment> SchemaFragments(const QString& kind);

// Applies the compiled fragments of `kind` (see above) to the open file.
void ApplySchema(Connection& connection, const QString& kind);
// Applies the given fragments as the schema of `kind`.
void ApplySchema(Connection& connection, const QString& kind,
                 const QList<SchemaFragment>& fragments);
// Applies the compiled schema of the kind the file records; nothing for a file that records none.
void ApplyStoredSchema(Connection& connection);
// Throws DbError (Kind::NewerFile) when the open file is one of ours of a newer schema version.
void RefuseNewerSchema(Connection& connection);
// The schema version the open file records (0 for files made before versions were recorded).
int SchemaVersionOf(Connection& connection);

// Makes a new data file of `kind` at `file` (which must not exist yet).
void CreateDataFile(const QString& file, const QString& kind);
