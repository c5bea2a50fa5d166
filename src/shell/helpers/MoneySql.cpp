// The money type in the stored queries: MoneyProduct(a, b, decimals) is a x b worked out exactly
// on the decimals the two values were typed with and rounded to `decimals`, halves away from zero
// (NULL when a or b is NULL), so that a view prices metres at a rate as the code does;
// MoneyRound(a, decimals) is a rounded so, on its decimal value (10.025 gives 10.03);
// AmountAtRate(quantity, rate) is the C++ AmountAtRate: a quantity at a rate, to the paisa.
#include "shell/helpers/MoneySql.h"

#include "platform/db/SqlFunctions.h"

#include <QVariant>

Money MoneyOfSqlValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return Money::FromText(value.toString());
    case QMetaType::LongLong:
    case QMetaType::Int:
        if (const qlonglong whole = value.toLongLong();
            whole <= INT64_MAX / Money::kScale && whole >= -(INT64_MAX / Money::kScale))
            return Money::FromUnits(whole * Money::kScale);
        return Money::FromDouble(value.toDouble());
    default:
        return Money::FromDouble(value.toDouble());
    }
}

namespace {

QVariant MoneyProductOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    const Money product = MoneyOfSqlValue(arguments[0]) * MoneyOfSqlValue(arguments[1]);
    return product.Rounded(arguments.value(2).toInt()).ToDouble();
}

QVariant MoneyRoundOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull())
        return {};
    return MoneyOfSqlValue(arguments[0]).Rounded(arguments.value(1).toInt()).ToDouble();
}

QVariant AmountAtRateOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    return AmountAtRate(MoneyOfSqlValue(arguments[0]), MoneyOfSqlValue(arguments[1])).ToDouble();
}

const bool kAmountAtRateRegistered =
    RegisterSqlFunction("AmountAtRate", 2, &AmountAtRateOfArguments);
const bool kMoneyProductRegistered =
    RegisterSqlFunction("MoneyProduct", 3, &MoneyProductOfArguments);
const bool kMoneyRoundRegistered = RegisterSqlFunction("MoneyRound", 2, &MoneyRoundOfArguments);

} // namespace
