// The frame "Purchase / General Purchase" of the tax reports and the type test of its choice.
#pragma once

#include <QString>

class QGroupBox;
class QLayout;
class QRadioButton;
class QWidget;

struct PurchaseChoice
{
    QGroupBox* Frame;
    QRadioButton* OnlyPurchase;
    QRadioButton* OnlyGenPurchase;
    QRadioButton* Both;

    // "<column> = 'PUR' AND ", "<column> = 'GPR' AND " or, for both, "<column> IN ('PUR', 'GPR')
    // AND ": returns are no purchases.
    QString TypeTerm(const QString& column) const;
};
PurchaseChoice AddPurchaseChoice(QWidget* parent, QLayout* into);
