/*
 * Picks SQL text apart by scanning characters, without a grammar: it splits scripts and lists,
 * finds words and names, and lists the sources of a FROM clause. The scanners share SkipQuoted,
 * which they ask at each position so that quotes, brackets, commas and semicolons inside texts and
 * comments do not count; an unchanged index means an ordinary character. FromSources builds on
 * FindWord and ReadName. No state is kept between calls.
 */
#include "platform/db/SqlText.h"

#include <initializer_list>

namespace SqlText {

// Returns the index just past the comment, text or quoted name that opens at `i`, or `i` itself
// when none does. `i` must be inside the text. An unclosed one runs to the end. For 'it''s' at 0
// the pair at 3 and 4 is stepped over and the quote at 6 closes, giving 7.
qsizetype SkipQuoted(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
        // The newline itself is left unread, so it still separates the words around the comment.
        const qsizetype end = sql.indexOf(u'\n', i);
        return end < 0 ? n : end;
    }
    if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    QChar close;
    if (c == u'\'' || c == u'"' || c == u'`')
        close = c;
    else if (c == u'[')
        close = u']';
    else
        return i;
    qsizetype j = i + 1;
    while (j < n) {
        if (sql.at(j) == close) {
            if (close != u']' && j + 1 < n && sql.at(j + 1) == close) {
                j += 2; // a doubled quote stands for itself
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return n;
}

QString StripComments(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype next = SkipQuoted(sql, i);
        if (next == i) {
            out += sql.at(i++);
            continue;
        }
        const QChar c = sql.at(i);
        // A lone minus or slash was copied above, so either character here opens a comment.
        if (c == u'-' || c == u'/')
            out += u' ';
        else
            out += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

// Gives the bare words in upper case and in order, repeats included. Quoted names, texts and
// comments are left out: SELECT "a" FROM t1 gives SELECT, FROM, T1.
QStringList Words(const QString& sql)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const qsizetype next = SkipQuoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        const QChar c = sql.at(i);
        if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n &&
                   (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
                ++j;
            words << sql.mid(i, j - i).toUpper();
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

// Splits at semicolons, which the results do not contain, except inside a trigger's body. In BEGIN
// UPDATE a SET b = CASE WHEN c THEN 1 ELSE 2 END; END; the depth goes 1, 2, 1, so the first
// semicolon stays in the statement, and 0 at the last END, so the second one ends it.
QStringList SplitStatements(const QString& script)
{
    const QString sql = StripComments(script);
    QStringList statements;
    qsizetype start = 0;
    qsizetype i = 0;
    int triggerDepth = 0; // inside CREATE TRIGGER ... BEGIN ... END
    bool inTrigger = false;
    // Empty pieces are dropped. The trigger state is reset here because DROP TRIGGER sets
    // inTrigger too, and a BEGIN in a later statement must not count.
    auto flush = [&](qsizetype end) {
        const QString piece = sql.mid(start, end - start).trimmed();
        if (!piece.isEmpty())
            statements << piece;
        start = end + 1;
        inTrigger = false;
        triggerDepth = 0;
    };
    while (i < sql.size()) {
        const qsizetype next = SkipQuoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        const QChar c = sql.at(i);
        if (c.isLetter()) {
            qsizetype j = i;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
                ++j;
            // CASE counts only within the body, because its END would otherwise close the BEGIN.
            // One in the trigger's WHEN clause comes at depth 0, where neither its CASE nor its
            // END changes the depth.
            const QString word = sql.mid(i, j - i).toUpper();
            if (word == QLatin1String("TRIGGER"))
                inTrigger = true;
            else if (inTrigger && (word == QLatin1String("BEGIN") ||
                                   (triggerDepth > 0 && word == QLatin1String("CASE"))))
                ++triggerDepth;
            else if (inTrigger && word == QLatin1String("END") && triggerDepth > 0)
                --triggerDepth;
            i = j;
            continue;
        }
        if (c == u';' && triggerDepth == 0)
            flush(i);
        ++i;
    }
    // The last statement may lack its semicolon.
    flush(sql.size());
    return statements;
}

// Splits at commas outside brackets and quotes: "a, f(b, c), d" gives three parts. An empty part
// between two commas is kept, one after the last comma is not. A list still in its own brackets
// comes back as one part.
QStringList SplitTopLevel(const QString& text)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype next = SkipQuoted(text, i);
        if (next != i) {
            i = next;
            continue;
        }
        const QChar c = text.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            parts << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
        ++i;
    }
    const QString last = text.mid(start).trimmed();
    if (!last.isEmpty())
        parts << last;
    return parts;
}

// Finds `word` as a whole bare word, in any case, outside brackets opened since `from`; -1 when
// there is none. In "SELECT (SELECT x FROM a) FROM b", FROM is found at 25, past the subquery's
// own.
qsizetype FindWord(const QString& sql, const QString& word, qsizetype from)
{
    int depth = 0;
    qsizetype i = from;
    const qsizetype n = sql.size();
    while (i < n) {
        const qsizetype next = SkipQuoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        const QChar c = sql.at(i);
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n &&
                   (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
                ++j;
            if (depth == 0 &&
                QStringView(sql).mid(i, j - i).compare(word, Qt::CaseInsensitive) == 0)
                return i;
            i = j;
            continue;
        }
        ++i;
    }
    return -1;
}

// Skips leading spaces, reads one name and leaves `pos` just past it. The result is empty, with
// `pos` on the character, when no name starts there.
QString ReadName(const QString& sql, qsizetype& pos)
{
    while (pos < sql.size() && sql.at(pos).isSpace())
        ++pos;
    if (pos >= sql.size())
        return {};
    const QChar c = sql.at(pos);
    if (c == u'"' || c == u'[' || c == u'`') {
        const qsizetype end = SkipQuoted(sql, pos);
        // The span loses its two quotes, then doubled quotes are folded: "a""b" gives a"b. Square
        // brackets have no such doubling.
        QString name = sql.mid(pos + 1, end - pos - 2);
        if (c != u'[')
            name.replace(QString(2, c), QString(c));
        pos = end;
        return name;
    }
    const qsizetype start = pos;
    while (pos < sql.size() &&
           (sql.at(pos).isLetterOrNumber() || sql.at(pos) == u'_' || sql.at(pos) == u'$'))
        ++pos;
    return sql.mid(start, pos - start);
}

namespace {

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool IsOneOf(QStringView word, std::initializer_list<const char*> words)
{
    for (const char* candidate : words)
        if (word.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The words that end a FROM clause, and those that may follow a source in place of its alias.
bool EndsFrom(QStringView word)
{
    return IsOneOf(word, {"WHERE", "GROUP", "HAVING", "WINDOW", "ORDER", "LIMIT", "UNION",
                          "INTERSECT", "EXCEPT", "RETURNING"});
}

bool FollowsSource(QStringView word)
{
    return IsOneOf(word, {"JOIN", "ON", "USING", "LEFT", "RIGHT", "FULL", "INNER", "OUTER", "CROSS",
                          "NATURAL", "INDEXED", "NOT"});
}

// Index just past the bracketed part that opens at `i`.
qsizetype SkipBracketed(const QString& sql, qsizetype i)
{
    // The bracket at `i` itself raises the depth to 1. An unclosed one gives the end of the text.
    int depth = 0;
    while (i < sql.size()) {
        const qsizetype next = SkipQuoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        if (sql.at(i) == u'(')
            ++depth;
        else if (sql.at(i) == u')' && --depth == 0)
            return i + 1;
        ++i;
    }
    return i;
}

} // namespace

// Reads the first FROM outside brackets, up to a word that ends the clause, so later arms of a
// UNION are not included. A subquery or table function has an empty Name. "FROM main.t AS a LEFT
// JOIN (SELECT 1) b ON a.x = b.x, c" gives t with alias a, an empty name with alias b, and c
// without alias.
QList<FromSource> FromSources(const QString& sql)
{
    QList<FromSource> sources;
    const qsizetype from = FindWord(sql, QStringLiteral("FROM"));
    if (from < 0)
        return sources;
    // Expecting a source; just past a source's name (its alias, a qualifier or a function's
    // arguments may follow); past its alias (a join constraint, up to the next source).
    enum class At
    {
        Source,
        AfterName,
        Rest
    };
    At at = At::Source;
    bool aliasNext = false; // AS was read
    const qsizetype n = sql.size();
    qsizetype i = from + 4;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u';')
            break;
        const qsizetype quoted = SkipQuoted(sql, i);
        // Double quotes, backticks and square brackets are let through, since they may hold a
        // source's name or alias.
        if (quoted != i && (c == u'-' || c == u'/' || c == u'\'')) {
            i = quoted; // a comment, or a text in a join constraint
            continue;
        }
        if (c == u'(') {
            if (at == At::Source) {
                sources.append(FromSource{});
                at = At::AfterName;
            } else if (at == At::AfterName && !aliasNext) {
                sources.last().Name.clear(); // a table function's arguments
            }
            i = SkipBracketed(sql, i);
            continue;
        }
        // Commas inside brackets were skipped with them, so this one separates two sources.
        if (c == u',') {
            at = At::Source;
            aliasNext = false;
            ++i;
            continue;
        }
        if (c == u'.' && at == At::AfterName && !aliasNext) {
            // A schema's name, then the table's.
            ++i;
            sources.last().Name = ReadName(sql, i);
            continue;
        }
        const bool word = c.isLetter() || c == u'_';
        if (!word && quoted == i) {
            ++i; // an operator of a join constraint
            continue;
        }
        qsizetype end = i;
        QString name;
        if (word) {
            while (end < n && IsWordChar(sql.at(end)))
                ++end;
            const QStringView bare = QStringView(sql).mid(i, end - i);
            if (EndsFrom(bare))
                break;
            if (bare.compare(QLatin1String("JOIN"), Qt::CaseInsensitive) == 0) {
                at = At::Source;
                aliasNext = false;
                i = end;
                continue;
            }
            if (at == At::AfterName && !aliasNext &&
                bare.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                aliasNext = true;
                i = end;
                continue;
            }
            // Without this test "t LEFT JOIN u" would give t the alias LEFT. After AS such a word
            // is taken as the alias.
            if (at != At::Source && !aliasNext && FollowsSource(bare)) {
                at = At::Rest;
                i = end;
                continue;
            }
            name = bare.toString();
        } else {
            name = ReadName(sql, end);
        }
        i = end;
        // In At::Rest the name is dropped: it belongs to a join constraint, like a column after
        // ON.
        if (at == At::Source) {
            sources.append(FromSource{name, QString()});
            at = At::AfterName;
        } else if (at == At::AfterName) {
            sources.last().Alias = name;
            aliasNext = false;
            at = At::Rest;
        }
    }
    return sources;
}

} // namespace SqlText
