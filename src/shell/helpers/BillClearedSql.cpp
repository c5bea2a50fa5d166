// When a bill marked cleared counts as cleared: the one rule every list of bill-wise bills reads,
// the stored queries and the outstanding fills alike.
//
//   BillClearedAsOn(Mark, LastSettledOn, AsOn)
//     NULL for a bill not marked cleared (Mark other than "Yes", in any case); for a marked bill 1
//     when its mark counts on AsOn, 0 when it does not yet. A reader takes a bill that counts as
//     settled (balance 0) and prints the mark of one that does not yet as none; it may leave a
//     bill whose mark is NULL unasked, the answer being NULL.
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

#include <QString>

namespace {

QVariant BillClearedAsOnOfArguments(const QVariantList& arguments)
{
    const QVariant& mark = arguments.at(0);
    if (mark.isNull() || mark.toString().compare(QStringLiteral("YES"), Qt::CaseInsensitive) != 0)
        return {};
    const QVariant& lastSettledOn = arguments.at(1);
    return qlonglong(lastSettledOn.isNull() ||
                     lastSettledOn.toString() <= arguments.at(2).toString());
}

const bool kBillClearedAsOnRegistered =
    RegisterSqlFunction("BillClearedAsOn", 3, &BillClearedAsOnOfArguments);

} // namespace
