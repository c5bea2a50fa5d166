/*
 * Builds the frame that chooses between purchases, general purchases or both, and turns the choice
 * into the leading condition of an SQL filter.
 */
#include "finreports/salepurchase/PurchaseChoice.h"

#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QRadioButton>

// The struct holds plain pointers and can be copied freely. No button is checked here.
PurchaseChoice AddPurchaseChoice(QWidget* parent, QLayout* into)
{
    PurchaseChoice choice;
    choice.Frame = Frame(parent, into, QStringLiteral("Purchase / General Purchase"),
                         QStringLiteral("FramePurGenPur"));
    choice.OnlyPurchase =
        Option(choice.Frame, QStringLiteral("optOnlyPurchase"), QStringLiteral("&Only Purhcase"));
    choice.OnlyGenPurchase = Option(choice.Frame, QStringLiteral("optOnlyGenPurchase"),
                                    QStringLiteral("&General Purchase"));
    choice.Both = Option(choice.Frame, QStringLiteral("optPurGenPurBoth"), QStringLiteral("&Both"));
    return choice;
}

// The term ends in AND, so the caller must put another condition after it.
QString PurchaseChoice::TypeTerm(const QString& column) const
{
    if (OnlyPurchase->isChecked())
        return column + QStringLiteral(" = 'PUR' AND ");
    if (OnlyGenPurchase->isChecked())
        return column + QStringLiteral(" = 'GPR' AND ");
    // Also the result when no button is checked.
    return column + QStringLiteral(" IN ('PUR', 'GPR') AND ");
}
