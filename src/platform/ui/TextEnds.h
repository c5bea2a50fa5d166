// A name longer than its room shown by its ends: its middle left out ("..."), its last word kept
// whole where the room holds it and some letters before it, so that names alike but for their last
// word stay apart. The grids' wrapped cells and titles, and the account tree's nodes, show so.
#pragma once

#include <QFontMetricsF>
#include <QString>

// What a line of `room` pixels shows of a text longer than it. Measured to the fraction of a
// pixel, as the line is laid out when drawn.
QString TextByItsEnds(const QFontMetricsF& metrics, const QString& text, qreal room);
