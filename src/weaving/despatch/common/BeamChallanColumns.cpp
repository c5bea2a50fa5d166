/*
 * Describes the line grid of a beam challan as an ordered list of columns, built anew on each
 * call.
 */
#include "platform/ui/FlexGrid.h"
#include "weaving/despatch/common/ChallanVoucher.h"

std::vector<ChallanLineColumn> BeamChallanColumns()
{
    const int right = flexAlignRightCenter;
    // The position in this list is the column's place, so inserting an entry shifts those after
    // it. Weights take 3 decimals, metres 2, takas and pootha 0. Yarn, Lot No. and Ends name no
    // stored column, and only Beam No., Takas, Meters and Net. Wt. carry a text for a missing
    // entry.
    return {
        {{QString(), 500}},
        {{QStringLiteral("Dummy"), 0}},
        {{QStringLiteral("Beam No."), 1300},
         QStringLiteral("BeamNo"),
         false,
         QStringLiteral("Beam No. Not Entered...")},
        {{QStringLiteral("Yarn"), 1000}, QString(), true},
        {{QStringLiteral("Lot No."), 800}, QString(), true},
        {{QStringLiteral("Ends"), 600, right}, QString(), true},
        {{QStringLiteral("Takas"), 550, right, 0},
         QStringLiteral("Takas"),
         false,
         QStringLiteral("Takas Not Entered...")},
        {{QStringLiteral("Meters"), 1050, right, 2},
         QStringLiteral("Mtrs"),
         false,
         QStringLiteral("Mtrs Not Entered...")},
        {{QStringLiteral("G. Wt."), 1100, right, 3}, QStringLiteral("GWt")},
        {{QStringLiteral("T. Wt."), 900, right, 3}, QStringLiteral("TWt")},
        {{QStringLiteral("Net. Wt."), 1100, right, 3},
         QStringLiteral("NetWt"),
         false,
         QStringLiteral("Net. Wt. Not Entered...")},
        {{QStringLiteral("Pootha"), 600, right, 0}, QStringLiteral("Poothas")},
        {{QStringLiteral("Remarks"), 750}, QStringLiteral("Remarks")},
    };
}
