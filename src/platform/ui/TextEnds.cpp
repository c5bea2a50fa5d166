/*
 * Takes Qt's own middle elision when that keeps the last word whole, and otherwise joins as many
 * leading letters as fit to that word.
 */
#include "platform/ui/TextEnds.h"

QString TextByItsEnds(const QFontMetricsF& metrics, const QString& text, qreal room)
{
    const QString middle = metrics.elidedText(text, Qt::ElideMiddle, room);
    const QString end = QChar(0x2026) + text.section(QLatin1Char(' '), -1);
    if (middle.endsWith(end.mid(1)) && metrics.horizontalAdvance(middle) <= room)
        return middle;
    const qreal headRoom = room - metrics.horizontalAdvance(end);
    qsizetype head = 0;
    while (head < text.size() && metrics.horizontalAdvance(text.left(head + 1)) <= headRoom)
        ++head;
    // With no room for even one leading letter, the cut moves to the left end.
    return head > 0 ? text.left(head) + end : metrics.elidedText(text, Qt::ElideLeft, room);
}
