// The partners' shares of the profit and loss account that outlive its report run: the rows of
// the last distribution printed stay in the share work table under their own run id, so that year
// end divides the year's result by the same percentages.
#pragma once

#include <QString>

inline QString ProfitLossDistributionRunId()
{
    return QStringLiteral("LastDistribution");
}
