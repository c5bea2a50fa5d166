// Draws a laid-out report: on the preview, on a printer, into a PDF file.
#pragma once
#include "platform/report/ReportLayout.h"

class QFontMetricsF;
class QPainter;
class QPrinter;
class ReportPages;

// The text of a cell as it is drawn in `width`: whole when it fits; else shortened with an
// ellipsis at its end, but for a right-aligned column caption, which keeps its end (a caption
// padded on the left, "......VAT", still shows its name over its numbers).
QString FittedCellText(const QString& text, ReportLineKind kind, ReportAlign align,
                       const QFontMetricsF& metrics, double width);

// The cells of a page the painter cannot show whole at pixelsPerMm even condensed, as
// "caption \"Cleared\" 14 mm": what a reader sees cut on the preview. A right-aligned caption
// that only gives up dots of its leader ("......VAT" drawn "...VAT") shows whole.
QStringList CutCells(const LaidOutReport& frame, const LaidOutPage& page, double pixelsPerMm);

// One of those cells: its text, what the painter shows of it (ending in the ellipsis), its width
// in millimetres, whether it is a column caption, and the report file's column it prints in (-1:
// a text over the line).
struct CutCell
{
    QString text;
    QString shown;
    double width = 0;
    bool caption = false;
    int column = -1;
};
std::vector<CutCell> CutCellsShown(const LaidOutReport& frame, const LaidOutPage& page,
                                   double pixelsPerMm);

// One line of a cell's text as the painter draws it at a scale: the text, what is shown of it
// (whole, or ending in the ellipsis), and the box its letters take on the page, in millimetres.
// `line` and `cell` are the places of its line on the page and of its cell on the line; a
// wrapped cell gives one for each of its lines.
struct DrawnText
{
    QString text;
    QString shown;
    QRectF box;
    bool cut = false;
    bool caption = false;
    int column = -1;
    int line = 0, cell = 0;
};
std::vector<DrawnText> TextsDrawn(const LaidOutReport& frame, const LaidOutPage& page,
                                  double pixelsPerMm);

// Paints one page with its top-left corner at the painter's origin, pixelsPerMm device pixels to
// the millimetre.
void PaintReportPage(QPainter& painter, const LaidOutReport& report, int page, double pixelsPerMm);
// The same for a page laid out on its own; `frame` gives the report's margins and font.
void PaintLaidOutPage(QPainter& painter, const LaidOutReport& frame, const LaidOutPage& page,
                      double pixelsPerMm);

// Writes every page into a PDF file. False, with the reason in *error, when the file cannot be
// written.
bool ExportReportPdf(const LaidOutReport& report, const QString& path, QString* error);
// The same, each page laid out as it is written, so that only one is held at a time.
bool ExportReportPdf(const ReportPages& report, const QString& path, QString* error);

// Prints the pages the printer's range asks for (all when it names none).
void PrintReport(const LaidOutReport& report, QPrinter& printer);
void PrintReport(const ReportPages& report, QPrinter& printer);
