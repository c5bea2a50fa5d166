/*
 * Keeps data sources in one ini file by reading it whole into a list of sections, changing that
 * list and writing it back whole. Nothing is cached between calls, so reads and writes parse the
 * file again. Sections and keys stay in file order, with new ones added at the end.
 */
#include "platform/system/OdbcIni.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <vector>

namespace {

// The driver every source names: the program's own data layer opens the file named by DBQ.
const QString DriverName = QStringLiteral("Ruvo SQLite");
const QString SourcesSection = QStringLiteral("ODBC Data Sources");

struct Section
{
    QString name;
    std::vector<std::pair<QString, QString>> keys;
    bool operator==(const Section&) const = default;
};

using IniFile = std::vector<Section>;

// A file that cannot be opened gives an empty list, so the first write starts from nothing.
IniFile Read(const QString& path)
{
    IniFile ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ini;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            ini.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const auto eq = line.indexOf(QLatin1Char('='));
        // A key needs a section to belong to, so one before the first header is dropped.
        if (eq < 0 || ini.empty())
            continue;
        // Only the first equals sign splits: DBQ=/a=b gives the key DBQ and the value /a=b.
        ini.back().keys.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return ini;
}

// Adds the section when it is missing. The reference points into the vector, so a later call that
// adds a section can invalidate it.
Section& SectionOf(IniFile& ini, const QString& name)
{
    for (Section& section : ini) {
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return section;
    }
    ini.push_back({name, {}});
    return ini.back();
}

// A key already there keeps its spelling and place; only its value changes.
void Set(Section& section, const QString& key, const QString& value)
{
    for (auto& [k, v] : section.keys) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    section.keys.emplace_back(key, value);
}

bool Write(const QString& path, const IniFile& ini, QString* error)
{
    // QSaveFile replaces the old file only on commit, so a failed write leaves the old one whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    for (const Section& section : ini) {
        out << '[' << section.name << "]\n";
        for (const auto& [key, value] : section.keys)
            out << key << '=' << value << '\n';
        out << '\n';
    }
    // Text still in the stream's buffer must reach the file before the commit.
    out.flush();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

OdbcIni::OdbcIni(const QString& programFolder)
    : path_(QDir(programFolder).filePath(QStringLiteral("odbc.ini")))
{
}

bool OdbcIni::WriteDataSource(const QString& rawName, const QString& dbq, QString* error)
{
    // Read trims keys, so an untrimmed name would not match its own line next time and would be
    // listed again.
    const QString name = rawName.trimmed();
    const IniFile stored = Read(path_);
    IniFile ini = stored;
    Section& source = SectionOf(ini, name);
    Set(source, QStringLiteral("UID"), QString());
    Set(source, QStringLiteral("DBQ"), dbq);
    Set(source, QStringLiteral("Driver"), DriverName);
    Set(source, QStringLiteral("FIL"), QStringLiteral("MS Access;"));
    Set(source, QStringLiteral("DriverId"), QStringLiteral("25"));
    Set(source, QStringLiteral("SafeTransactions"), QStringLiteral("0"));
    // All keys of source are set before this call, which may move the sections in memory.
    Section& engine = SectionOf(ini, name + QStringLiteral("\\Engines\\Jet"));
    Set(engine, QStringLiteral("ImplicitCommitSync"), QString());
    Set(engine, QStringLiteral("UserCommitSync"), QStringLiteral("Yes"));
    Set(engine, QStringLiteral("MaxBufferSize"), QStringLiteral("2048"));
    Set(engine, QStringLiteral("PageTimeout"), QStringLiteral("5"));
    Set(engine, QStringLiteral("Threads"), QStringLiteral("3"));
    Set(SectionOf(ini, SourcesSection), name, QStringLiteral("Microsoft Access Driver (*.mdb)"));
    // Every start registers the company list's source again: a file that already says so is
    // left alone rather than written and flushed to disk once more.
    if (ini == stored)
        return true;
    return Write(path_, ini, error);
}

QStringList OdbcIni::DataSourceNames() const
{
    // SectionOf may add the missing section, but only to this local copy; the result is then an
    // empty list.
    IniFile ini = Read(path_);
    QStringList names;
    for (const auto& [key, value] : SectionOf(ini, SourcesSection).keys)
        names << key;
    return names;
}

QString OdbcIni::Value(const QString& sectionName, const QString& key) const
{
    IniFile ini = Read(path_);
    // A section without the key does not end the search, as a later one of the same name may hold
    // it.
    for (const Section& section : ini) {
        if (section.name.compare(sectionName.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& [k, v] : section.keys) {
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return v;
        }
    }
    return {};
}
