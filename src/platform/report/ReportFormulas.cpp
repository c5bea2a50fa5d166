/*
 * Holds a run's formula texts and reads the settings that replace them. The constructor fills the
 * table with the declared defaults, Apply splits a setting and overwrites an entry already there,
 * and Value looks one up. All three lower-case the name, so case does not matter.
 */
#include "platform/report/ReportFormulas.h"

#include "platform/report/ReportError.h"

bool SplitFormulaSetting(const QString& setting, QString* name, QString* value)
{
    const int eq = setting.indexOf(u'=');
    if (eq < 0)
        return false;
    *name = setting.left(eq).trimmed();
    if (name->startsWith(u'@'))
        name->remove(0, 1);
    if (name->isEmpty())
        return false;
    int first = -1;
    for (int i = eq + 1; i < setting.size(); ++i) {
        if (setting[i] == u'\'' || setting[i] == u'"') {
            first = i;
            break;
        }
    }
    // The closing quote must be of the same kind as the opening one. In @T='It's' the quotes found
    // are at 3 and 8, so the value is It's; a lone quote finds itself and the trimmed text is
    // taken.
    const int last = first < 0 ? -1 : setting.lastIndexOf(setting[first]);
    if (first < 0 || last == first)
        *value = setting.mid(eq + 1).trimmed();
    else
        *value = setting.mid(first + 1, last - first - 1);
    return true;
}

ReportFormulaValues::ReportFormulaValues(const ReportDefinition& definition)
    : m_fileName(definition.fileName)
{
    for (const auto& f : definition.formulas)
        m_values.insert(f.name.toLower(), f.defaultText);
}

void ReportFormulaValues::Apply(const QString& setting)
{
    if (setting.trimmed().isEmpty())
        return;
    QString name, value;
    if (!SplitFormulaSetting(setting, &name, &value)) {
        throw ReportError(
            QStringLiteral("Report file %1: the formula setting \"%2\" has no name and "
                           "value (Name='value').")
                .arg(m_fileName, setting));
    }
    const auto it = m_values.find(name.toLower());
    // Apply never adds a name, so a misspelt one is reported instead of being kept unread.
    if (it == m_values.end()) {
        throw ReportError(
            QStringLiteral("Report file %1 has no formula named %2.").arg(m_fileName, name));
    }
    *it = value;
}

std::optional<QString> ReportFormulaValues::Value(const QString& name) const
{
    const auto it = m_values.constFind(name.toLower());
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}
