#include "weaving/production/WorkerWage.h"

#include "platform/db/SqlFunctions.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"

#include <QLineEdit>

#include <algorithm>

Money WorkerWage(double metres, double rate)
{
    return (Money::FromDouble(metres) * Money::FromDouble(rate)).Paise();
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
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    return WorkerWage(arguments[0].toDouble(), arguments[1].toDouble()).ToDouble();
}

const bool kWorkerWageRegistered = RegisterSqlFunction("WorkerWage", 2, &WorkerWageOfArguments);

} // namespace
