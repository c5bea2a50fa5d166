#include "platform/system/RegionalFormats.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <atomic>
#include <mutex>
#include <vector>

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

// Raised whenever the cache is emptied: the date formats each thread keeps worked out are then
// worked out again.
std::atomic<int> formatsRead{0};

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
    formatsRead.fetch_add(1, std::memory_order_release);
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

// A Qt date format read once. One of day and month numbers, the month's short name, a year of
// two or four digits and signs between them (every format the program and its users set) is
// written straight from the date's numbers; any other is left to the C locale.
class DateFormat
{
public:
    DateFormat() = default;
    explicit DateFormat(const QString& format) : m_format(format)
    {
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            const qsizetype n = RunLength(format, i);
            Kind kind = Kind::Sign;
            if (c == u'd' && n <= 2)
                kind = n == 1 ? Kind::Day : Kind::Day2;
            else if (c == u'M' && n <= 3)
                kind = n == 1 ? Kind::Month : n == 2 ? Kind::Month2 : Kind::MonthName;
            else if (c == u'y' && (n == 2 || n == 4))
                kind = n == 2 ? Kind::Year2 : Kind::Year4;
            else if (c.isLetter() || c == u'\'')
                return; // left to the locale
            if (kind == Kind::Sign) {
                m_parts.push_back({kind, c});
                ++i;
            } else {
                m_parts.push_back({kind, {}});
                i += n;
            }
        }
        m_straight = true;
    }

    QString Text(const QDate& date) const
    {
        const int year = date.year();
        if (!m_straight || year < 1 || year > 9999)
            return QLocale::c().toString(date, m_format);
        QString text;
        text.reserve(16);
        for (const Part& part : m_parts) {
            switch (part.kind) {
            case Kind::Sign:
                text += part.sign;
                break;
            case Kind::Day:
            case Kind::Day2:
                Digits(text, date.day(), part.kind == Kind::Day2 ? 2 : 1);
                break;
            case Kind::Month:
            case Kind::Month2:
                Digits(text, date.month(), part.kind == Kind::Month2 ? 2 : 1);
                break;
            case Kind::MonthName:
                text += MonthNames()[std::size_t(date.month() - 1)];
                break;
            case Kind::Year2:
                Digits(text, year % 100, 2);
                break;
            case Kind::Year4:
                Digits(text, year, 4);
                break;
            }
        }
        return text;
    }

private:
    enum class Kind : quint8
    {
        Sign,
        Day,
        Day2,
        Month,
        Month2,
        MonthName,
        Year2,
        Year4
    };
    struct Part
    {
        Kind kind;
        QChar sign;
    };

    // `number` in at least `width` digits.
    static void Digits(QString& text, int number, int width)
    {
        char16_t digits[4];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0);
        for (int i = count; i < width; ++i)
            text += u'0';
        while (count > 0)
            text += QChar(digits[--count]);
    }

    static const std::array<QString, 12>& MonthNames()
    {
        static const std::array<QString, 12> names = [] {
            std::array<QString, 12> made;
            for (int m = 1; m <= 12; ++m)
                made[std::size_t(m - 1)] = QLocale::c().monthName(m, QLocale::ShortFormat);
            return made;
        }();
        return names;
    }

    QString m_format;
    std::vector<Part> m_parts;
    bool m_straight = false;
};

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
    // A grid of thousands of dates works its format out once, not once a date.
    struct Kept
    {
        int read = -1;
        QString pattern;
        DateFormat format;
        // The date written last: the lines of a list in order of date share their dates' texts.
        QDate date;
        QString text;
    };
    thread_local Kept shortDate;
    thread_local Kept patterned;
    Kept& kept = pattern.isEmpty() ? shortDate : patterned;
    const int read = formatsRead.load(std::memory_order_acquire);
    if (kept.read != read || kept.pattern != pattern) {
        kept.format =
            DateFormat(pattern.isEmpty() ? QtShortDateFormat() : QtFormatOfPattern(pattern));
        kept.pattern = pattern;
        kept.read = read;
        kept.date = {};
    }
    if (date != kept.date) {
        kept.text = kept.format.Text(date);
        kept.date = date;
    }
    return kept.text;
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
