#include "platform/system/DesktopPrograms.h"

#include "platform/system/AppSettings.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Desktop calculators, the ones that also convert units first.
const QStringList kCalculators = {QStringLiteral("qalculate-gtk"),
                                  QStringLiteral("qalculate-qt"),
                                  QStringLiteral("gnome-calculator"),
                                  QStringLiteral("kcalc"),
                                  QStringLiteral("galculator"),
                                  QStringLiteral("mate-calc"),
                                  QStringLiteral("speedcrunch"),
                                  QStringLiteral("kalk"),
                                  QStringLiteral("xcalc")};

// A path as it stands when it names a file, else the program of that name on the PATH.
QString Executable(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable() && !QFileInfo(program).isDir() ? program
                                                                                : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace

QString DesktopStandIn(const QString& fileName)
{
    const QString named =
        AppSettings::Text(QStringLiteral("Programs/") + fileName.toLower(), QString()).trimmed();
    if (!named.isEmpty())
        return Executable(named);
    for (const QString& calculator : kCalculators) {
        if (const QString found = Executable(calculator); !found.isEmpty())
            return found;
    }
    return {};
}
