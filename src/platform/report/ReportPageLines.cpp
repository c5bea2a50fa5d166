#include "platform/report/ReportPageLines.h"

#include "platform/report/ReportWrap.h"

#include <algorithm>

double PageLineRooms::Left(int text, double x, double lineWidth) const
{
    switch (text) {
    case 0:
        return x;
    case 1:
        return x + (lineWidth - width[1]) / 2;
    default:
        return x + lineWidth - width[2];
    }
}

namespace {

// The rooms of texts as wide as `natural` (0 for none) on a line `w` mm wide. A left and a right
// text that fit side by side keep their width, the left taking the rest; else the right (the page
// count) keeps its width when it takes at most half the line and the left takes what is left, or
// the other way round, or they share the line.
std::array<double, 3> Rooms(const std::array<double, 3>& natural, double w)
{
    const double left = natural[0], center = natural[1], right = natural[2];
    const int texts = (left > 0) + (center > 0) + (right > 0);
    if (texts <= 1)
        return {left > 0 ? w : 0, center > 0 ? w : 0, right > 0 ? w : 0};
    if (center > 0) {
        // The center text in the middle, as wide as the texts beside it leave it (a third of
        // the line at least), they on either side of it.
        const double side = std::max(left, right);
        const double middle = std::max(w / 3, w - 2 * (side + kPageTextGap));
        const double beside = (w - middle) / 2 - kPageTextGap;
        return {left > 0 ? beside : 0, middle, right > 0 ? beside : 0};
    }
    if (right <= w / 2 || left + kPageTextGap + right <= w)
        return {w - right - kPageTextGap, 0, right};
    if (left <= w / 2)
        return {left, 0, w - left - kPageTextGap};
    const double half = (w - kPageTextGap) / 2;
    return {half, 0, half};
}

} // namespace

PageLineRooms FitPageLine(const std::vector<PageLineTexts>& samples, double width,
                          const QString& family, double points, bool bold)
{
    TextWrapper wrapper(family, points);
    const double factor = bold ? kBoldWidth : 1;
    std::array<double, 3> natural{};
    for (const PageLineTexts& texts : samples)
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty())
                natural[i] =
                    std::max(natural[i], wrapper.TextWidth(texts[i]) * factor + 2 * kCellPadding);
    PageLineRooms rooms;
    rooms.width = Rooms(natural, width);
    for (const PageLineTexts& texts : samples)
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const double room = (rooms.width[i] - 2 * kCellPadding) / factor;
            if (!texts[i].isEmpty() && room > 0)
                rooms.lines = std::max(rooms.lines, int(wrapper.Wrap(texts[i], room).size()));
        }
    return rooms;
}
