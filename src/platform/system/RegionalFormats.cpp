#include "platform/system/RegionalFormats.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>

namespace {

const QString ProgramShortDate = QStringLiteral("dd-MMM-yy");
const QString ProgramTime = QStringLiteral("h:mm:ss tt");

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

QString SettingsFile()
{
    return QDir(RegionalSettingsFolder()).filePath(QStringLiteral("regional.ini"));
}

// The formats as last read; a grid of thousands of dates reads the file once. A report counting
// its pages in the background formats dates too, so the cache is read under its lock.
QHash<QString, QString>& Cache()
{
    static QHash<QString, QString> cache;
    return cache;
}

std::mutex& CacheLock()
{
    static std::mutex lock;
    return lock;
}

QString Read(const QString& key, const QString& fallback)
{
    const std::lock_guard<std::mutex> hold(CacheLock());
    auto& cache = Cache();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    const QString value = settings.value(key, fallback).toString();
    cache.insert(key, value);
    return value;
}

void ClearCache()
{
    const std::lock_guard<std::mutex> hold(CacheLock());
    Cache().clear();
}

void Write(const QString& key, const QString& value)
{
    QDir().mkpath(RegionalSettingsFolder());
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    // Every start sets the program's formats: a file that already holds them is not rewritten.
    if (settings.contains(key) && settings.value(key).toString() == value)
        return;
    settings.setValue(key, value);
    settings.sync();
    ClearCache();
}

// Length of the run of the same character starting at i.
qsizetype RunLength(const QString& text, qsizetype i)
{
    qsizetype n = 1;
    while (i + n < text.size() && text[i + n] == text[i])
        ++n;
    return n;
}

QString Quoted(const QString& literal)
{
    QString escaped = literal;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// A Windows picture differs from a Qt format only in its AM/PM marker.
QString QtFormatOfPicture(const QString& picture)
{
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = picture.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? picture.size() : end + 1;
            out += picture.mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('t')) {
            out += QStringLiteral("AP");
            i += RunLength(picture, i);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString DateSeparator()
{
    for (const QChar c : ShortDateFormat()) {
        if (!c.isLetter())
            return QString(c);
    }
    return QStringLiteral("/");
}

// An m followed, past separators, by s is the minute ("mm:ss").
bool MinuteBeforeSeconds(const QString& pattern, qsizetype after)
{
    while (after < pattern.size() && !pattern[after].isLetter())
        ++after;
    return after < pattern.size() && pattern[after].toLower() == QLatin1Char('s');
}

// A pattern as the forms' format calls write it: letters in either case, m is the month unless it
// follows an hour or precedes seconds, n is the minute, / is the date separator, AM/PM the marker.
QString QtFormatOfPattern(const QString& pattern)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        const qsizetype n = RunLength(pattern.toLower(), i);
        if (pattern.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("AP");
            i += 5;
            continue;
        }
        switch (c.unicode()) {
        case 'd':
            out += QString(std::min<qsizetype>(n, 4), QLatin1Char('d'));
            break;
        case 'y':
            out += n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            break;
        case 'h':
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('h'));
            afterHour = true;
            i += n;
            continue;
        case 'm':
            out += afterHour || MinuteBeforeSeconds(pattern, i + n)
                       ? QString(std::min<qsizetype>(n, 2), QLatin1Char('m'))
                       : QString(std::min<qsizetype>(n, 4), QLatin1Char('M'));
            break;
        case 'n':
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('m'));
            break;
        case 's':
            out += QString(std::min<qsizetype>(n, 2), QLatin1Char('s'));
            break;
        case '/':
            out += Quoted(DateSeparator().repeated(n));
            break;
        default:
            // Separators keep an hour's hold on the m that follows ("hh:mm").
            out += Quoted(pattern.mid(i, n));
            i += n;
            continue;
        }
        afterHour = false;
        i += n;
    }
    return out;
}

} // namespace

QString RegionalSettingsFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Ruvo"));
}

void SetRegionalSettingsFolder(const QString& folder)
{
    FolderOverride() = folder;
    ClearCache();
}

QString ShortDateFormat()
{
    return Read(QStringLiteral("sShortDate"), ProgramShortDate);
}

QString TimeFormat()
{
    return Read(QStringLiteral("sTimeFormat"), ProgramTime);
}

void SetShortDateFormat()
{
    Write(QStringLiteral("sShortDate"), ProgramShortDate);
}

void SetTimeFormat()
{
    Write(QStringLiteral("sTimeFormat"), ProgramTime);
}

QString QtShortDateFormat()
{
    return QtFormatOfPicture(ShortDateFormat());
}

QString QtTimeFormat()
{
    return QtFormatOfPicture(TimeFormat());
}

QString FormatDate(const QDate& date, const QString& pattern)
{
    if (!date.isValid())
        return {};
    const QString format = pattern.isEmpty() ? QtShortDateFormat() : QtFormatOfPattern(pattern);
    return QLocale::c().toString(date, format);
}

QString FormatDateTime(const QDateTime& dateTime, const QString& pattern)
{
    if (!dateTime.isValid())
        return {};
    return QLocale::c().toString(dateTime, QtFormatOfPattern(pattern));
}

QString FormatTime(const QTime& time)
{
    if (!time.isValid())
        return {};
    return QLocale::c().toString(time, QtTimeFormat());
}

QDate ParseDate(const QString& text)
{
    const QString format = QtShortDateFormat();
    QDate date = QLocale::c().toDate(text.trimmed(), format);
    if (!date.isValid())
        return {};
    // Qt reads a two-digit year as 19yy; the regional window puts 00-29 in this century.
    const bool twoDigitYear = !format.contains(QStringLiteral("yyyy"));
    if (twoDigitYear)
        date = date.addYears(YearOfTwoDigits(date.year() % 100) - date.year());
    return date;
}

int YearOfTwoDigits(int twoDigits)
{
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}
