#include "weaving/production/WorkerWage.h"

#include "platform/db/SqlFunctions.h"
#include "shell/helpers/NumberFormat.h"

#include <algorithm>

Money WorkerWage(double metres, double rate)
{
    return (Money::FromDouble(metres) * Money::FromDouble(rate)).Paise();
}

QString WorkerRateText(double rate)
{
    const int decimals = std::clamp(int(DecimalOf(rate).fracDigits.size()), 2, Money::kDecimals);
    return Money::FromDouble(rate).ToText(decimals);
}

namespace {

QVariant WorkerWageOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    return WorkerWage(arguments[0].toDouble(), arguments[1].toDouble()).ToDouble();
}

const bool kWorkerWageRegistered = RegisterSqlFunction("WorkerWage", 2, &WorkerWageOfArguments);

} // namespace
