/*
 * Copies the picks out of shared selection state, then words that copy as an SQL term or a formula
 * condition.
 */
#include "shell/reporting/NamePicks.h"

#include "shell/globals/Results.h"
#include "shell/reporting/FormulaText.h"

NamePicks NamePicks::FromSelection(bool secondSet)
{
    const std::vector<QString>& names = secondSet ? SelectedNames2 : SelectedNames;
    const int count = secondSet ? SelectedCount2 : SelectedCount;
    NamePicks picks;
    // Slot 0 is skipped, and the size test keeps a count larger than the list from reading past
    // its end.
    for (int i = 1; i <= count && i < int(names.size()); ++i)
        picks.Names << names[i];
    // Any other mode text, an empty one included, excludes the names.
    picks.Selected = (secondSet ? SelectionMode2 : SelectionMode) == QStringLiteral("Selected");
    return picks;
}

QString NamePicks::SqlTerm(const QString& column, QVariantList& params) const
{
    // No names gives no term and leaves params untouched.
    if (Names.isEmpty())
        return {};
    QStringList marks;
    for (const QString& name : Names) {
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
