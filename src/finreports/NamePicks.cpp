#include "finreports/NamePicks.h"

#include "finreports/FinReportControls.h"
#include "shell/reporting/FormulaText.h"

NamePicks NamePicks::FromSelection(bool secondSet)
{
    NamePicks picks;
    picks.Names = PickedNames(secondSet);
    picks.Selected = PicksSelected(secondSet);
    return picks;
}

QString NamePicks::SqlTerm(const QString& column, QVariantList& params) const
{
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
