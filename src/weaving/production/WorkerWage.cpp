/*
 * Sends a line's wage through one rounding rule, whether C++ asks with doubles or a query asks
 * through the SQL function registered here, and leaves showing and typing rates to the shared rate
 * helpers.
 */
#include "weaving/production/WorkerWage.h"

#include "platform/db/SqlFunctions.h"
#include "shell/helpers/MoneySql.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"

#include <QLineEdit>

#include <algorithm>

Money WorkerWage(double metres, double rate)
{
    return AmountAtRate(metres, rate);
}

QString WorkerRateText(double rate)
{
    return RateShown(rate);
}

void WorkerRateBox(Form& form, QLineEdit* box, std::function<void()> changed)
{
    RateDecimalsBox(form, box, QString::fromLatin1(kWorkerRateName), 2,
                    {.Changed = std::move(changed), .Left = {}, .Focused = {}});
}

namespace {

QVariant WorkerWageOfArguments(const QVariantList& arguments)
{
    // A null metres or rate gives a null wage, not 0.
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    return AmountAtRate(MoneyOfSqlValue(arguments[0]), MoneyOfSqlValue(arguments[1])).ToDouble();
}

// The constant is there for its initialiser, which registers the function while the program's
// statics are set up.
const bool kWorkerWageRegistered = RegisterSqlFunction("WorkerWage", 2, &WorkerWageOfArguments);

} // namespace
