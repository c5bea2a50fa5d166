#include "weaving/production/WorkerWage.h"

#include "platform/db/SqlFunctions.h"
#include "shell/helpers/MoneySql.h"
#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>

#include <algorithm>

Money WorkerWage(double metres, double rate)
{
    return AmountAtRate(metres, rate);
}

QString WorkerRateText(double rate)
{
    const int decimals = std::clamp(int(DecimalOf(rate).fracDigits.size()), 2, Money::kDecimals);
    return Money::FromDouble(rate).ToText(decimals);
}

void WorkerRateBox(Form& form, QLineEdit* box, std::function<void()> changed)
{
    NumberBox(form, box, -1,
              {.Changed = std::move(changed),
               .Left = [box] { box->setText(WorkerRateText(ValueOfText(box->text()))); },
               .Focused = {}});
}

namespace {

QVariant WorkerWageOfArguments(const QVariantList& arguments)
{
    if (arguments.value(0).isNull() || arguments.value(1).isNull())
        return {};
    return AmountAtRate(MoneyOfSqlValue(arguments[0]), MoneyOfSqlValue(arguments[1])).ToDouble();
}

const bool kWorkerWageRegistered = RegisterSqlFunction("WorkerWage", 2, &WorkerWageOfArguments);

} // namespace
