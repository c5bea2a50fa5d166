// Reading SQL text without running it: the pieces the schema applier and the recordset need.
// Quoted texts ('..'), quoted names (".." [..] `..`) and comments are skipped as units.
#pragma once
#include <QString>
#include <QStringList>

namespace SqlText {

// The text with its comments removed (quoted parts kept as written).
QString StripComments(const QString& sql);
// The statements of a script, each without its ';' and trimmed; empty ones dropped. A trigger's
// body (BEGIN ... END) stays in one piece.
QStringList SplitStatements(const QString& script);
// The bare words (keywords and unquoted names) outside quoted parts, in order, upper-cased.
QStringList Words(const QString& sql);
// The parts of `text` between top-level commas (not inside brackets or quotes), trimmed.
QStringList SplitTopLevel(const QString& text);
// Position of the first bare `word` (any case) at bracket depth 0 from `from` on; -1 when none.
qsizetype FindWord(const QString& sql, const QString& word, qsizetype from = 0);
// The name that starts at `pos` (after blanks), unquoted; `pos` moves past it. Empty when none.
QString ReadName(const QString& sql, qsizetype& pos);
// Index just past the quoted part or comment that starts at `i`, or `i` when none starts there.
qsizetype SkipQuoted(const QString& sql, qsizetype i);

// One source of a query's FROM clause: a table (or view) by its name, unquoted, with the alias it
// takes there; or a bracketed subquery or a table function, which has no name of its own here.
struct FromSource
{
    QString Name; // empty for a subquery or a table function
    QString Alias;
};
// The sources of the first FROM clause at bracket depth 0 of a query, in order (joined or listed
// with commas); empty when there is none.
QList<FromSource> FromSources(const QString& sql);

} // namespace SqlText
