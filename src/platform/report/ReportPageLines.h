// The texts of a page header's or footer's line side by side: the title and period at the left,
// "Page 1 of 5" at the right. Each text has a room of its own on the line, and a text longer than
// its room breaks at its blanks onto the lines below, in its room; the line is as many lines high
// as its longest text needs. The page's header and footer keep their height from page to page, so
// the rooms and the lines are worked out once for the run.
#pragma once
#include <QString>
#include <array>
#include <vector>

// mm each side of a cell's text, as the renderer draws a cell.
inline constexpr double kCellPadding = 0.8;
// What bold letters take more than the wrapper's regular ones.
inline constexpr double kBoldWidth = 1.1;
// The blank kept between two texts of one line, mm.
inline constexpr double kPageTextGap = 2;
// The page number and count a line's room is made for: "Page 9999 of 9999".
inline constexpr int kWidestPageNumber = 9999;

// A line's left, center and right texts.
using PageLineTexts = std::array<QString, 3>;

struct PageLineRooms
{
    std::array<double, 3> width{}; // mm, each text's room with its padding; 0 for none
    int lines = 1;

    // Where each text's room starts on a line of `width` mm that starts at `x`.
    double Left(int text, double x, double width) const;
};

// The rooms of a line `width` mm wide whose texts print as `samples` (one for a line of formulas
// and page numbers, one per record shown for a line that reads them), in a font of `points` points,
// bold or not, and the lines the longest needs.
PageLineRooms FitPageLine(const std::vector<PageLineTexts>& samples, double width,
                          const QString& family, double points, bool bold);
