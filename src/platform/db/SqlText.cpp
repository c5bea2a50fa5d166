#include "platform/db/SqlText.h"

namespace SqlText {

qsizetype SkipQuoted(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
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
        if (c == u'-' || c == u'/')
            out += u' ';
        else
            out += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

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

QStringList SplitStatements(const QString& script)
{
    const QString sql = StripComments(script);
    QStringList statements;
    qsizetype start = 0;
    qsizetype i = 0;
    int triggerDepth = 0; // inside CREATE TRIGGER ... BEGIN ... END
    bool inTrigger = false;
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
    flush(sql.size());
    return statements;
}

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

QString ReadName(const QString& sql, qsizetype& pos)
{
    while (pos < sql.size() && sql.at(pos).isSpace())
        ++pos;
    if (pos >= sql.size())
        return {};
    const QChar c = sql.at(pos);
    if (c == u'"' || c == u'[' || c == u'`') {
        const qsizetype end = SkipQuoted(sql, pos);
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

} // namespace SqlText
