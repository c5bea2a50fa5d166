// The money type in the stored queries: MoneyProduct(a, b, decimals) is a x b worked out exactly
// on the decimals the two values were typed with and rounded to `decimals`, halves away from zero
// (NULL when a or b is NULL), so that a view prices metres at a rate as the code does;
// MoneyRound(a, decimals) is a rounded so, on its decimal value (10.025 gives 10.03).
#include "platform/db/SqlFunctions.h"
#include "shell/helpers/Money.h"

namespace {

QVariant MoneyProductOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    const Money product =
        Money::FromDouble(arguments[0].toDouble()) * Money::FromDouble(arguments[1].toDouble());
    return product.Rounded(arguments.value(2).toInt()).ToDouble();
}

QVariant MoneyRoundOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull())
        return {};
    return Money::FromDouble(arguments[0].toDouble())
        .Rounded(arguments.value(1).toInt())
        .ToDouble();
}

const bool kMoneyProductRegistered =
    RegisterSqlFunction("MoneyProduct", 3, &MoneyProductOfArguments);
const bool kMoneyRoundRegistered = RegisterSqlFunction("MoneyRound", 2, &MoneyRoundOfArguments);

} // namespace
