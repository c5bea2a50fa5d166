/*
 * Builds the title label as a child of the form, which owns it.
 */
#include "vouchers/VoucherTitle.h"

#include <QLabel>

QLabel* VoucherTitle(QWidget* form, const QString& text, const QString& name)
{
    auto* title = new QLabel(text, form);
    title->setObjectName(name);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setBold(true);
    // A 10-point font becomes 13 points.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    return title;
}
