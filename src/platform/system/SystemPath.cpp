/*
 * Rebuilds a path from the left, looking each part up in the folder as resolved so far, so that
 * every lookup rests on the real spellings found before it.
 */
#include "platform/system/SystemPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The entry of `folder` spelled like `name` without regard to case; empty when there is none.
QString MatchEntry(const QString& folder, const QString& name)
{
    // An exact spelling wins over one that differs only in case, and spares reading the folder.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString SystemPath(const QString& path)
{
    QString slashed = path.trimmed();
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = slashed.startsWith(QLatin1Char('/'));
    const QStringList parts = slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString result = absolute ? QStringLiteral("/") : QString();
    // A relative path is looked up from the current folder, but "." stays out of the result: with
    // "data" on disk, "DATA\New.txt" gives "data", then "data/New.txt".
    QString folder = absolute ? QStringLiteral("/") : QStringLiteral(".");
    bool matching = true;
    for (const QString& part : parts) {
        QString name = part;
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = MatchEntry(folder, part);
            // Nothing can be matched below a missing part.
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
        result += name;
        folder = result;
    }
    return result;
}
