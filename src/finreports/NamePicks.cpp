/*
 * Turns the shared multiple-selection results into a list of names, and that list into a filter:
 * an SQL term with bound values or a report formula condition.
 */
#include "finreports/NamePicks.h"

#include "shell/globals/Results.h"
#include "shell/reporting/FormulaText.h"

NamePicks NamePicks::FromSelection(bool secondSet)
{
    const std::vector<QString>& names = secondSet ? SelectedNames2 : SelectedNames;
    const int count = secondSet ? SelectedCount2 : SelectedCount;
    const QString& mode = secondSet ? SelectionMode2 : SelectionMode;
    NamePicks picks;
    picks.Selected = mode == QLatin1String("Selected");
    // The names start at index 1, and the size test covers a count larger than the list.
    for (int i = 1; i <= count && i < int(names.size()); ++i)
        picks.Names << names[size_t(i)];
    return picks;
}

QString NamePicks::SqlTerm(const QString& column, QVariantList& params) const
{
    if (Names.isEmpty())
        return {};
    QStringList marks;
    for (const QString& name : Names) {
        // Values are appended in the order of their marks, so call this at the point where the
        // term stands among the statement's other parameters.
        marks << QStringLiteral("?");
        params << name;
    }
    return QStringLiteral("%1 %2 (%3)")
        .arg(column, Selected ? QStringLiteral("IN") : QStringLiteral("NOT IN"),
             marks.join(QStringLiteral(", ")));
}

QString NamePicks::FormulaCondition(const QString& fieldText) const
{
    return SelectiveCondition(fieldText, Names, Selected);
}
