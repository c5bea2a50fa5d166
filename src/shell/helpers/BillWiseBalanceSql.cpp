// A bill's balance as on a day, the one rule every list of bill-wise bills reads through the
// stored queries and the outstanding fills:
//
//   BillWiseBalance(InvoiceAmt, Settled, Mark, LastSettledOn, AsOn)
//     the bill's amount less what was received or paid against it up to the day, in paise (halves
//     away from zero; NULL for a bill without an amount), or 0 once a bill marked cleared counts
//     as cleared on that day;
//   BillWiseMark(Mark, LastSettledOn, AsOn)
//     the mark as it stood on that day: a bill's mark "Yes" before it counts is no mark (NULL).
//
// A mark keeps no date. A voucher that answers Yes to "Mark OutStanding As Clear....?" settles the
// bill and marks it in one entry, and a marked bill is offered to no later voucher, so the last
// voucher that settled a bill (LastSettledOn, the latest of its settlement dates, NULL for none)
// is the day it was cleared: before that day the bill owes what was left of it. The mark-as-cleared
// form marks a bill without a voucher; the same rule holds it cleared from its last receipt or
// payment (it was still being paid until then), and a bill no voucher ever settled cleared on every
// day, as it always was. LastSettledOn and AsOn are compared as the stored dates are, as text, the
// comparison that counts the settlements up to the day, so a bill is cleared from the very day its
// last settlement counts.
#include "platform/db/SqlFunctions.h"
#include "shell/helpers/Money.h"

#include <QString>

namespace {

bool IsMarked(const QVariant& mark)
{
    return !mark.isNull() &&
           mark.toString().compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

bool ClearedAsOn(const QVariant& mark, const QVariant& lastSettledOn, const QVariant& asOn)
{
    return IsMarked(mark) &&
           (lastSettledOn.isNull() || lastSettledOn.toString() <= asOn.toString());
}

QVariant BillWiseBalanceOfArguments(const QVariantList& arguments)
{
    if (ClearedAsOn(arguments.value(2), arguments.value(3), arguments.value(4)))
        return 0.0;
    if (arguments.value(0).isNull())
        return {};
    const Money balance = Money::FromDouble(arguments.value(0).toDouble()) -
                          Money::FromDouble(arguments.value(1).toDouble());
    return balance.Paise().ToDouble();
}

QVariant BillWiseMarkOfArguments(const QVariantList& arguments)
{
    const QVariant mark = arguments.value(0);
    if (IsMarked(mark) && !ClearedAsOn(mark, arguments.value(1), arguments.value(2)))
        return {};
    return mark;
}

const bool kBillWiseBalanceRegistered =
    RegisterSqlFunction("BillWiseBalance", 5, &BillWiseBalanceOfArguments);
const bool kBillWiseMarkRegistered =
    RegisterSqlFunction("BillWiseMark", 3, &BillWiseMarkOfArguments);

} // namespace
