/*
 * Prices takas one by one, so a bill's sum adds amounts already taken to the paisa.
 */
#include "weaving/despatch/common/TakaAmounts.h"

Money TakaAmount(const QString& mtrs, const QString& rate)
{
    return AmountAtRate(mtrs.trimmed(), rate.trimmed());
}

Money TakasAmount(const QStringList& mtrs, const QString& rate)
{
    Money sum;
    for (const QString& m : mtrs)
        sum += TakaAmount(m, rate);
    return sum;
}
