// The partners' shares of the profit and loss account: the one rule that divides a result among
// them, and the distribution that outlives its report run.
#pragma once

#include "shell/helpers/Money.h"

#include <QString>
#include <vector>

// The rows of the last distribution printed stay in the share work table under this run id, so
// that year end divides the year's result by the same percentages.
inline QString ProfitLossDistributionRunId()
{
    return QStringLiteral("LastDistribution");
}

// `result` divided by `percents`, one share each in their order: each share is its percentage of
// the result rounded to the paisa, halves away from zero; when the percentages come to 100 the
// last share is what the others leave of the result, so that the shares add up to it to the
// paisa (33.33 % and 66.67 % of 169250.00 are 56411.03 and 112838.97). The distribution on the
// profit and loss form, the one it prints and the capitals year end opens with all take their
// shares from here, so that a partner's share is one figure wherever it stands.
std::vector<Money> SharesOfResult(Money result, const std::vector<Money>& percents);
