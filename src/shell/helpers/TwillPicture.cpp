/*
 * Paints in layers, each over the one before: gradient, faint diagonals, then the two texts. It
 * opens a painter on the widget itself, so it must be called from that widget's paint event.
 */
#include "shell/helpers/TwillPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

void PaintTwillPicture(QWidget& widget, int nameTop, int nameHeight, int namePointSize)
{
    QPainter p(&widget);
    const int w = widget.width();
    const int h = widget.height();
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(20, 44, 96));
    g.setColorAt(1, QColor(60, 110, 180));
    p.fillRect(widget.rect(), g);
    p.setPen(QColor(255, 255, 255, 30));
    // Each line climbs from the bottom edge to a point h further right at the top; starting at 0
    // instead of -h would leave the upper left triangle bare.
    for (int x = -h; x < w; x += 11)
        p.drawLine(x, h, x + h, 0);
    p.setPen(Qt::white);
    QFont name = widget.font();
    name.setPointSize(namePointSize);
    name.setBold(true);
    p.setFont(name);
    p.drawText(QRect(0, nameTop, w, nameHeight), Qt::AlignCenter, QStringLiteral("Ruvo"));
    QFont sub = widget.font();
    sub.setPointSize(11);
    p.setFont(sub);
    p.drawText(QRect(0, nameTop + nameHeight, w, 60), Qt::AlignCenter,
               QStringLiteral("Accounts, Bills and Weaving Mill Records\nfor Textile Firms"));
}
