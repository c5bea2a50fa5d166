/*
 * Reads settings from an INI file, opened anew on each call, and makes the database password the
 * first time it is asked for.
 */
#include "platform/system/AppSettings.h"

#include "platform/system/ProgramFolder.h"

#include <QRandomGenerator>
#include <QSettings>

namespace AppSettings {
namespace {

const QString kPasswordKey = QStringLiteral("Database/Password");

QString RandomWord(int letters)
{
    // bounded(26) gives 0 to 25, so 0 becomes 'a' and 25 becomes 'z'.
    QString word;
    for (int i = 0; i < letters; ++i)
        word += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    return word;
}

} // namespace

QString FilePath()
{
    return ProgramFolder::Path() + QStringLiteral("/Ruvo.ini");
}

QString DbPassword()
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    QString password = settings.value(kPasswordKey).toString();
    // An empty stored value counts as none and is replaced too.
    if (password.isEmpty()) {
        password = RandomWord(9);
        settings.setValue(kPasswordKey, password);
        settings.sync();
    }
    return password;
}

QString Text(const QString& key, const QString& defaultValue)
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue).toString();
}

} // namespace AppSettings
