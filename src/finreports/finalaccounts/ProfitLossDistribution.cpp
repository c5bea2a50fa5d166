/*
 * Splits a result by percentages into shares in whole paise.
 */
#include "finreports/finalaccounts/ProfitLossDistribution.h"

std::vector<Money> SharesOfResult(Money result, const std::vector<Money>& percents)
{
    const Money whole = result.Paise();
    Money totalPer;
    for (const Money per : percents)
        totalPer += per;
    // At exactly 100 percent the last share takes the remainder, so the shares add up to the
    // result: 100.01 at 33.33, 33.33 and 33.34 gives 33.33, 33.33 and 33.35.
    const bool wholeResult = totalPer.Paise() == Money(100);
    std::vector<Money> shares;
    shares.reserve(percents.size());
    Money given;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        const Money share = wholeResult && i + 1 == percents.size()
                                ? whole - given
                                : whole.Percent(percents[i]).Paise();
        given += share;
        shares.push_back(share);
    }
    return shares;
}
