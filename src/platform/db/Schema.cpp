/*
 * Brings the tables, indexes, views and triggers of a data file in line with the SQL fragments the
 * program carries as resources for its kind. The fragments are hashed, and a file that already
 * holds that hash and the current version number is left as it is. Otherwise one transaction makes
 * the bookkeeping tables, has Applier sort the statements by kind and run them, and records the
 * new hash and version last. A CREATE TABLE fragment only ever adds to an existing table, whereas
 * views, triggers, indexes and stored queries that no fragment names are dropped.
 */
#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/system/SystemPath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Raised when the rules by which fragments are applied change, so every file is applied again.
constexpr int kApplierVersion = 2;

// Made before any fragment runs, because making a view deletes from sys_StoredQueries even when
// the view takes no parameters. The NOCASE names let that delete find a query whose name was
// spelled in another case.
const char* const kInternalTables =
    "CREATE TABLE IF NOT EXISTS sys_Schema (Kind TEXT COLLATE NOCASE, Hash TEXT);"
    "CREATE TABLE IF NOT EXISTS sys_StoredQueries (Name TEXT PRIMARY KEY COLLATE NOCASE, "
    "Sql TEXT NOT NULL);";

QString ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The schema file %1 cannot be read.").arg(path));
    return QString::fromUtf8(file.readAll());
}

// The digest depends on the order and names of the fragments as well as on their text, so renaming
// a file is enough to have the schema applied again.
QString Hash(const QString& kind, const QList<SchemaFragment>& fragments)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(kApplierVersion));
    hash.addData(kind.toUtf8());
    for (const SchemaFragment& fragment : fragments) {
        hash.addData(fragment.Name.toUtf8());
        // The zero byte marks where the name ends: without it, a name "ab" with text "c" would
        // hash like "a" with "bc". The length is given because the byte would otherwise read as
        // the end of the string.
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(fragment.Sql.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The comparison is exact as to case, so the words must come in upper case like the expected ones.
// Fewer words than expected is a mismatch.
bool StartsWithWords(const QStringList& words, std::initializer_list<const char*> expected)
{
    qsizetype i = 0;
    for (const char* word : expected) {
        if (i >= words.size() || words.at(i) != QLatin1String(word))
            return false;
        ++i;
    }
    return true;
}

// Where the name of the object a CREATE statement makes starts ("CREATE [UNIQUE|TEMP] <kind>
// [IF NOT EXISTS] name").
qsizetype NameStart(const QString& sql, const QString& objectWord)
{
    // The object word must occur in the statement, since a failed search is not told apart here.
    // Classify has checked this for the fragments' statements.
    qsizetype pos = SqlText::FindWord(sql, objectWord) + objectWord.size();
    const qsizetype ifWord = SqlText::FindWord(sql, QStringLiteral("IF"), pos);
    const qsizetype firstBrace = sql.indexOf(u'(', pos);
    // IF counts only when nothing but blanks stand between it and the object word, so an IF
    // further on is not taken for this clause. The 6 is the length of EXISTS: in "CREATE TABLE IF
    // NOT EXISTS t" the position goes from 12, after TABLE, to 26, the blank before t.
    if (ifWord >= 0 && (firstBrace < 0 || ifWord < firstBrace) &&
        sql.mid(pos, ifWord - pos).trimmed().isEmpty())
        pos = SqlText::FindWord(sql, QStringLiteral("EXISTS"), ifWord) + 6;
    return pos;
}

// Tells the constraints in a table's parentheses from its columns. An item without any words
// counts as a constraint too, so it is neither given a collation nor added as a column.
bool IsTableConstraint(const QString& item)
{
    const QChar first = item.isEmpty() ? QChar() : item.at(0);
    if (first == u'"' || first == u'[' || first == u'`')
        return false; // a quoted column name
    const QStringList words = SqlText::Words(item);
    static const QStringList kConstraints = {QStringLiteral("CONSTRAINT"),
                                             QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                             QStringLiteral("CHECK"), QStringLiteral("FOREIGN")};
    return words.isEmpty() || kConstraints.contains(words.first());
}

// A column definition with COLLATE NOCASE added when its type is text and it names no collation:
// the system's names and codes have always compared without regard to case.
QString WithNoCase(const QString& item)
{
    // The name is read first and left out of the search, so a column whose name contains TEXT or
    // CHAR is not taken for a text column.
    qsizetype pos = 0;
    SqlText::ReadName(item, pos);
    const QString rest = item.mid(pos);
    const QStringList words = SqlText::Words(rest);
    if (words.contains(QStringLiteral("COLLATE")))
        return item;
    static const QStringList kStops = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                       QStringLiteral("NOT"),        QStringLiteral("NULL"),
                                       QStringLiteral("UNIQUE"),     QStringLiteral("CHECK"),
                                       QStringLiteral("DEFAULT"),    QStringLiteral("REFERENCES"),
                                       QStringLiteral("GENERATED"),  QStringLiteral("AS")};
    QString type;
    for (const QString& word : words) {
        if (kStops.contains(word))
            break;
        // The type ends at the first word that opens a constraint, so a word inside a DEFAULT or
        // CHECK does not count. "Code VARCHAR NOT NULL" gives the type "VARCHAR " and gets the
        // collation; "Qty INTEGER DEFAULT 0" gives "INTEGER " and stays as written.
        type += word + QLatin1Char(' ');
    }
    // These are the three parts of a type name by which SQLite itself gives a column text
    // affinity.
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return item + QStringLiteral(" COLLATE NOCASE");
    return item;
}

QString ColumnName(const QString& item)
{
    qsizetype pos = 0;
    return SqlText::ReadName(item, pos);
}

// Serves one application of a list of fragments. The steps of Apply fill m_names as they go and
// the last one drops what is not in it, so an object made here without its name being entered
// would be dropped again at the end. The connection is held by reference and must outlive the
// object.
class Applier
{
public:
    explicit Applier(Connection& connection) : m_cn(connection) {}

    void Apply(const QList<SchemaFragment>& fragments)
    {
        // All statements are sorted before the first one runs, so an index or view may stand in an
        // earlier fragment than its table, and an unsupported statement is refused before anything
        // is changed.
        for (const SchemaFragment& fragment : fragments) {
            for (const QString& statement : SqlText::SplitStatements(fragment.Sql))
                Classify(fragment.Name, statement);
        }
        for (const auto& [name, sql] : m_tables)
            Run(name, [&] { EnsureTable(sql); });
        for (const auto& [name, sql] : m_indexes)
            Run(name, [&] { EnsureIndex(sql); });
        // These run once the tables have all their columns, and before the views and triggers of
        // this round are made, so they cannot count on a view or trigger that is new in the
        // fragments.
        for (const auto& [name, sql] : m_others)
            Run(name, [&] { m_cn.Execute(sql); });
        CreateViews();
        for (const auto& [name, sql] : m_triggers)
            Run(name, [&] { RecreateTrigger(sql); });
        // Has to stay last: m_names is complete only after the indexes, views and triggers have
        // been handled, and an earlier call would drop those not yet reached.
        DropWhatTheFragmentsNoLongerName();
    }

private:
    using Item = std::pair<QString, QString>; // fragment name, statement

    template <typename F> void Run(const QString& fragment, F&& f)
    {
        try {
            f();
        } catch (const DbError& e) {
            // The new error names the fragment and prefers the engine's detail to the general
            // text, but keeps the SQL and the kind, so a caller that tells errors apart by kind
            // still can.
            throw DbError(QStringLiteral("Schema %1: %2")
                              .arg(fragment, e.Detail().isEmpty() ? e.Text() : e.Detail()),
                          e.Sql(), e.ErrorKind(), e.Detail());
        }
    }

    // A CREATE of a form not listed, such as CREATE TEMP TABLE, is refused. Statements that begin
    // with another word are run as written each time the schema is applied, not just on a new
    // file, so they must bear being repeated.
    void Classify(const QString& fragment, const QString& sql)
    {
        const QStringList words = SqlText::Words(sql);
        const Item item{fragment, sql};
        if (StartsWithWords(words, {"CREATE", "TABLE"}))
            m_tables.push_back(item);
        else if (StartsWithWords(words, {"CREATE", "INDEX"}) ||
                 StartsWithWords(words, {"CREATE", "UNIQUE", "INDEX"}))
            m_indexes.push_back(item);
        else if (StartsWithWords(words, {"CREATE", "VIEW"}))
            m_views.push_back(item);
        else if (StartsWithWords(words, {"CREATE", "TRIGGER"}))
            m_triggers.push_back(item);
        else if (!words.isEmpty() && words.first() == QLatin1String("CREATE"))
            throw DbError(
                QStringLiteral("Schema %1: unsupported statement: %2").arg(fragment, sql));
        else
            m_others.push_back(item);
    }

    // Creates the table, or adds the columns an existing one lacks. A changed type, default or
    // constraint of an existing column is not carried over, and a column gone from the fragment
    // stays in the file.
    void EnsureTable(const QString& sql)
    {
        qsizetype pos = NameStart(sql, QStringLiteral("TABLE"));
        const QString table = SqlText::ReadName(sql, pos);
        const qsizetype open = sql.indexOf(u'(', pos);
        qsizetype close = open;
        int depth = 0;
        // Finds the parenthesis that closes the column list by counting depth: in "(a INT, b INT
        // CHECK (b > 0))" it goes 1, 2, 1, 0. Quoted parts are jumped over, so a parenthesis in a
        // literal does not count; the jump stops one short because the loop adds one.
        for (qsizetype i = open; i < sql.size(); ++i) {
            const qsizetype next = SqlText::SkipQuoted(sql, i);
            if (next != i) {
                i = next - 1;
                continue;
            }
            if (sql.at(i) == u'(')
                ++depth;
            else if (sql.at(i) == u')' && --depth == 0) {
                close = i;
                break;
            }
        }
        // When the list is never closed, close still equals open, which is how an unbalanced
        // definition is caught.
        if (table.isEmpty() || open < 0 || close <= open)
            throw DbError(QStringLiteral("cannot read the table definition: %1").arg(sql));

        QStringList items;
        for (const QString& item : SqlText::SplitTopLevel(sql.mid(open + 1, close - open - 1)))
            items << (IsTableConstraint(item) ? item : WithNoCase(item));

        if (!m_cn.TableExists(table)) {
            // The statement is rebuilt so that the added collations get in; what follows the
            // closing parenthesis, such as WITHOUT ROWID, is kept. The texts are put in by one
            // call of arg, which does not look for place markers inside them.
            m_cn.Execute(QStringLiteral("CREATE TABLE %1 (\n  %2\n)%3")
                             .arg(QuoteIdentifier(table), items.join(QStringLiteral(",\n  ")),
                                  sql.mid(close + 1)));
            return;
        }
        const QStringList existing = m_cn.ColumnNames(table);
        for (const QString& item : items) {
            if (IsTableConstraint(item) || existing.contains(ColumnName(item), Qt::CaseInsensitive))
                continue;
            // SQLite sets limits here: an added column cannot be PRIMARY KEY or UNIQUE, and one
            // that is NOT NULL needs a default other than NULL. A fragment that gives an existing
            // table a new column has to keep to them, or the application fails.
            m_cn.Execute(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteIdentifier(table), item));
        }
    }

    // The index as the file keeps it: "CREATE [UNIQUE] INDEX name ..." without IF NOT EXISTS,
    // blanks collapsed and in one case, so that two spellings of one definition compare equal.
    static QString IndexDefinition(const QString& sql)
    {
        // "create index if not exists IX on T ( A , B )" becomes "CREATE INDEX IX ON T(A,B)".
        // UNIQUE is looked for only before the name, and the result serves for comparing, never
        // for execution.
        qsizetype pos = NameStart(sql, QStringLiteral("INDEX"));
        const bool unique = SqlText::Words(sql.left(pos)).contains(QStringLiteral("UNIQUE"));
        QString text =
            (unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
            SqlText::StripComments(sql.mid(pos));
        text = text.simplified().toUpper();
        text.replace(QStringLiteral(" ("), QStringLiteral("("));
        text.replace(QStringLiteral("( "), QStringLiteral("("));
        text.replace(QStringLiteral(" )"), QStringLiteral(")"));
        text.replace(QStringLiteral(", "), QStringLiteral(","));
        text.replace(QStringLiteral(" ,"), QStringLiteral(","));
        return text;
    }

    void EnsureIndex(const QString& sql)
    {
        qsizetype pos = NameStart(sql, QStringLiteral("INDEX"));
        const qsizetype nameAt = pos;
        const QString name = SqlText::ReadName(sql, pos);
        // Entered before the early return below, or an unchanged index would be dropped at the end
        // as one no fragment names.
        m_names.insert(name.toLower());
        const QVariant stored = m_cn.Scalar(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ? "
                           "COLLATE NOCASE"),
            {name});
        // An index whose definition is the same stays untouched, which spares building it anew
        // over all the rows of its table.
        if (!stored.isNull() && IndexDefinition(stored.toString()) == IndexDefinition(sql))
            return;
        if (!stored.isNull())
            m_cn.Execute(QStringLiteral("DROP INDEX %1").arg(QuoteIdentifier(name)));
        QString statement = sql;
        // Only the part before the name is searched, so the clause is not added twice: "CREATE
        // INDEX IX ON T(A)" gets it between INDEX and IX.
        if (SqlText::FindWord(sql.left(nameAt), QStringLiteral("EXISTS")) < 0)
            statement.insert(nameAt, QStringLiteral(" IF NOT EXISTS "));
        m_cn.Execute(statement);
    }

    // Views, triggers and named indexes of the file that no fragment names any more, and stored
    // queries likewise. The engine's own indexes (of keys and unique columns) have no text and
    // are left to their tables.
    void DropWhatTheFragmentsNoLongerName()
    {
        struct Object
        {
            QString type, name;
        };
        // The names are gathered first and the drops made after the block has ended the query,
        // since SQLite refuses to drop an index while a read is still under way on the connection.
        std::vector<Object> unnamed;
        {
            // The tilde makes the underscore stand for itself; as a plain LIKE wildcard it would
            // match any character and also spare a name such as sqliteX.
            Statement stmt = m_cn.Prepare(
                QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN "
                               "('view', 'trigger', 'index') AND sql IS NOT NULL AND name NOT "
                               "LIKE 'sqlite~_%' ESCAPE '~'"));
            while (stmt.Step()) {
                const QString name = stmt.Value(1).toString();
                if (!m_names.contains(name.toLower()))
                    unnamed.push_back({stmt.Value(0).toString(), name});
            }
        }
        for (const Object& object : unnamed) {
            m_cn.Execute(QStringLiteral("DROP %1 IF EXISTS %2")
                             .arg(object.type.toUpper(), QuoteIdentifier(object.name)));
        }
        QStringList queries;
        {
            Statement stmt = m_cn.Prepare(QStringLiteral("SELECT Name FROM sys_StoredQueries"));
            while (stmt.Step())
                queries << stmt.Value(0).toString();
        }
        for (const QString& query : queries) {
            if (!m_names.contains(query.toLower()))
                m_cn.Execute(QStringLiteral("DELETE FROM sys_StoredQueries WHERE Name = ?"),
                             {query});
        }
    }

    // Views first as written; a view whose SELECT takes parameters is kept as a stored query
    // instead (SQLite views take none). A view built on a view still to be made waits for the next
    // round; a round that makes none fails with the error of the last view left.
    void CreateViews()
    {
        // If view A reads from B but comes before it, the first round fails on A and makes B, and
        // the second makes A. The order of the views in the fragments therefore does not matter.
        std::vector<Item> pending = m_views;
        while (!pending.empty()) {
            std::vector<Item> waiting;
            for (const Item& item : pending) {
                bool made = false;
                // An error here only means that the view waits. Should it be a lasting one, it
                // comes up again once a round makes no progress.
                try {
                    made = RecreateView(item.second, false);
                } catch (const DbError&) {
                }
                if (!made)
                    waiting.push_back(item);
            }
            if (waiting.size() == pending.size()) {
                const Item& last = waiting.back();
                try {
                    RecreateView(last.second, true);
                } catch (const DbError& e) {
                    throw DbError(
                        QStringLiteral("Schema %1: %2")
                            .arg(last.first, e.Detail().isEmpty() ? e.Text() : e.Detail()),
                        waiting.front().second);
                }
                // Reached when the last view could be made after all. Taking it off keeps each
                // round shorter than the one before, so the loop ends.
                waiting.pop_back();
            }
            pending = std::move(waiting);
        }
    }

    // False, with no error made, when the view's SELECT cannot be compiled yet and `required` is
    // not set; with it set, the engine's error is thrown.
    bool RecreateView(const QString& sql, bool required)
    {
        qsizetype pos = NameStart(sql, QStringLiteral("VIEW"));
        const QString name = SqlText::ReadName(sql, pos);
        const qsizetype as = SqlText::FindWord(sql, QStringLiteral("AS"), pos);
        if (name.isEmpty() || as < 0)
            throw DbError(QStringLiteral("cannot read the view definition: %1").arg(sql));
        const QString select = sql.mid(as + 2).trimmed();
        m_names.insert(name.toLower());
        // Both forms are removed, because a view may have gained or lost its parameters since the
        // last application. This comes before the compile, so a view that has to wait is already
        // gone from the file.
        m_cn.Execute(QStringLiteral("DROP VIEW IF EXISTS %1").arg(QuoteIdentifier(name)));
        m_cn.Execute(QStringLiteral("DELETE FROM sys_StoredQueries WHERE Name = ?"), {name});
        int parameters = 0;
        {
            // The SELECT is compiled only to see whether it can be and to count its parameters; it
            // is not run. The block ends the statement before the schema is changed below.
            std::optional<Statement> compiled =
                required ? std::optional<Statement>(m_cn.Prepare(select)) : m_cn.TryPrepare(select);
            if (!compiled)
                return false;
            parameters = compiled->ParameterCount();
        }
        if (parameters > 0) {
            m_cn.Execute(QStringLiteral("INSERT INTO sys_StoredQueries (Name, Sql) VALUES (?, ?)"),
                         {name, select});
        } else {
            QString create = sql;
            // The search stops at AS, so an IF within the SELECT is not taken for the clause.
            const qsizetype ifWord = SqlText::FindWord(create.left(as), QStringLiteral("IF"));
            if (ifWord < 0)
                create.insert(NameStart(sql, QStringLiteral("VIEW")),
                              QStringLiteral(" IF NOT EXISTS "));
            m_cn.Execute(create);
        }
        return true;
    }

    void RecreateTrigger(const QString& sql)
    {
        qsizetype pos = NameStart(sql, QStringLiteral("TRIGGER"));
        const QString name = SqlText::ReadName(sql, pos);
        m_names.insert(name.toLower());
        // Dropped first, since a trigger written with IF NOT EXISTS would otherwise keep its old
        // body. Triggers hold no data, so they are made anew each time without the comparison
        // indexes get.
        m_cn.Execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QuoteIdentifier(name)));
        m_cn.Execute(sql);
    }

    Connection& m_cn;
    std::vector<Item> m_tables, m_indexes, m_others, m_views, m_triggers;
    QSet<QString> m_names; // views, stored queries, triggers and indexes the fragments name
};

struct CompiledKind
{
    QList<SchemaFragment> Fragments;
    QString Hash;
};

// Reads and hashes the fragments of a kind once per run of the program; a kind without fragments
// is remembered as an empty list. The reference points into the cache, so do not hold it across a
// call for another kind, whose insertion may move the entries.
const CompiledKind& Compiled(const QString& kind)
{
    static QHash<QString, CompiledKind> cache;
    auto it = cache.find(kind);
    if (it == cache.end()) {
        CompiledKind compiled;
        compiled.Fragments = SchemaFragments(kind);
        compiled.Hash = Hash(kind, compiled.Fragments);
        it = cache.insert(kind, compiled);
    }
    return it.value();
}

void ApplyWithHash(Connection& connection, const QString& kind,
                   const QList<SchemaFragment>& fragments, const QString& hash)
{
    // The order of the tests matters: sys_Schema is queried only once it is known to exist, as the
    // query would fail on a new file.
    const auto upToDate = [&] {
        return SchemaVersionOf(connection) == kSchemaVersion &&
               connection.TableExists(QStringLiteral("sys_Schema")) &&
               connection
                       .Scalar(QStringLiteral("SELECT Hash FROM sys_Schema WHERE Kind = ?"), {kind})
                       .toString() == hash;
    };
    // This first look, outside the transaction, lets a file that is up to date be opened without
    // writing to it.
    if (upToDate())
        return;
    Transaction transaction(connection);
    if (upToDate()) // another PC applied it while this one waited for the lock
        return;
    RefuseNewerSchema(connection); // a newer program may have been first, too
    connection.Execute(QString::fromLatin1(kInternalTables));
    Applier(connection).Apply(fragments);
    // The table is emptied so that it holds one row, the kind of this file. ApplyStoredSchema
    // counts on that when it selects Kind without a condition.
    connection.Execute(QStringLiteral("DELETE FROM sys_Schema"));
    connection.Execute(QStringLiteral("INSERT INTO sys_Schema (Kind, Hash) VALUES (?, ?)"),
                       {kind, hash});
    connection.Execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    transaction.Commit();
}

} // namespace

// The single file comes first, then those of the folder in order of name, which is also the order
// in which statements of one kind run. Names sort as text, so 10.sql comes before 2.sql. A kind
// with neither gives an empty list.
QList<SchemaFragment> SchemaFragments(const QString& kind)
{
    QList<SchemaFragment> fragments;
    const QString single = QStringLiteral(":/schema/%1.sql").arg(kind);
    if (QFileInfo::exists(single))
        fragments.push_back({kind + QStringLiteral(".sql"), ReadResource(single)});
    const QDir folder(QStringLiteral(":/schema/%1").arg(kind));
    for (const QString& name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        fragments.push_back({kind + QLatin1Char('/') + name, ReadResource(folder.filePath(name))});
    return fragments;
}

void ApplySchema(Connection& connection, const QString& kind)
{
    const CompiledKind& compiled = Compiled(kind);
    // Refused here because an empty list, if applied, would name nothing and so have every view,
    // trigger and named index of the file dropped.
    if (compiled.Fragments.isEmpty())
        throw DbError(QStringLiteral("The program has no schema named %1.").arg(kind));
    ApplyWithHash(connection, kind, compiled.Fragments, compiled.Hash);
}

// Takes the fragments from the caller and hashes them at each call, past the cache of the
// program's own kinds.
void ApplySchema(Connection& connection, const QString& kind,
                 const QList<SchemaFragment>& fragments)
{
    ApplyWithHash(connection, kind, fragments, Hash(kind, fragments));
}

// Brings a file up to date by the kind it records of itself. A file without that record, or of a
// kind the program has no fragments for, is left alone without an error.
void ApplyStoredSchema(Connection& connection)
{
    if (!connection.TableExists(QStringLiteral("sys_Schema")))
        return;
    const QString kind =
        connection.Scalar(QStringLiteral("SELECT Kind FROM sys_Schema")).toString();
    if (kind.isEmpty() || Compiled(kind).Fragments.isEmpty())
        return;
    ApplySchema(connection, kind);
}

// SQLite gives 0 for a file in which the number was never set.
int SchemaVersionOf(Connection& connection)
{
    return connection.Scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void RefuseNewerSchema(Connection& connection)
{
    // Only files of ours: another program's database may use the version for its own ends.
    if (!connection.TableExists(QStringLiteral("sys_Schema")))
        return;
    // Only a higher number is refused; a file with a lower one is brought up when its schema is
    // applied.
    if (SchemaVersionOf(connection) > kSchemaVersion) {
        throw DbError(QStringLiteral("The data file '%1' was made by a newer version of the "
                                     "program. Please install that version to open it.")
                          .arg(connection.DataFile()),
                      {}, DbError::Kind::NewerFile);
    }
}

void CreateDataFile(const QString& file, const QString& kind)
{
    const QString path = SystemPath(file);
    // Tested before the try block, so the handler below removes a file only after this test found
    // none there.
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("Database '%1' already exists.").arg(path));
    try {
        // Local to the try block, so the connection is destroyed before the handler runs and tries
        // to remove the half-made file.
        Connection connection;
        connection.OpenFile(path, true);
        ApplySchema(connection, kind);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}
