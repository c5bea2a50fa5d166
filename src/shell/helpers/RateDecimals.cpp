/*
 * Shows, checks and refuses rates by one measure, the number of decimals in the shortest text of
 * the double. A rate box ties the steps together: when left it refuses a typed rate that is too
 * fine, otherwise rewrites the number with its decimals kept and runs the caller's hook. The check
 * at saving only appends to a message, and lets an unchanged stored rate through.
 */
#include "shell/helpers/RateDecimals.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Results.h"
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace {

int DecimalsOf(double rate)
{
    return int(DecimalOf(rate).fracDigits.size());
}

} // namespace

QString RateShown(double rate, int least)
{
    // `least` must not exceed Money::kDecimals, since std::clamp needs ordered bounds; with a
    // `least` of 2, the single decimal of 1.5 is raised to two.
    return Money::FromDouble(rate).ToText(std::clamp(DecimalsOf(rate), least, Money::kDecimals));
}

QString StoredRateShown(const QVariant& stored, int least)
{
    return stored.isNull() ? QString() : RateShown(stored.toDouble(), least);
}

bool RateTooFine(double rate)
{
    return DecimalsOf(rate) > kRateDecimals;
}

QString RateTooFineMessage(const QString& name)
{
    return name + QStringLiteral(" Cannot Have More Than %1 Decimals...").arg(kRateDecimals);
}

void CheckRateDecimals(const QLineEdit* box, const QString& name, const QVariant& stored,
                       QString& message)
{
    const double rate = ValueOfText(box->text().trimmed());
    if (!RateTooFine(rate) || (!stored.isNull() && stored.toDouble() == rate))
        return;
    message += RateTooFineMessage(name) + MsgLineBreak;
}

bool RefusedOnLeaving(QLineEdit* box, const QString& name)
{
    // Only what the user typed: a box the form filled is left as it is.
    if (!box->isModified() || !RateTooFine(ValueOfText(box->text())))
        return false;
    MsgBox(RateTooFineMessage(name), vbInformation, name);
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

void RateDecimalsBox(Form& form, QLineEdit* box, const QString& name, int least,
                     NumberBoxHooks hooks, AmountRule rule)
{
    AmountBox(form, box, -1, rule,
              {.Changed = std::move(hooks.Changed),
               .Left =
                   [box, name, least, rule, left = std::move(hooks.Left)] {
                       if (rule == AmountRule::ZeroClears && !IsNumericText(box->text())) {
                           box->clear();
                           if (left)
                               left();
                           return;
                       }
                       // A refusal ends here, so the text stays as typed and the caller's hook
                       // does not run.
                       if (RefusedOnLeaving(box, name))
                           return;
                       // setText clears the box's modified flag, so leaving again without typing
                       // is not refused.
                       box->setText(RateShown(ValueOfText(box->text()), least));
                       if (left)
                           left();
                   },
               .Focused = std::move(hooks.Focused)});
}
