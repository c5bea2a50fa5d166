// A report's printed page as a user reads it, read back from the engine's laid-out pages: every
// line of the body in print order (report header, group headers, details, sums, totals, report
// footer and the texts of a form-style page; not the page header and footer, the column captions
// or the group headings repeated at the top of a page, which Heading gives), each text placed
// under the column of the report file it prints in. A test compares
// what prints under "Credit" or "Balance" with figures it worked out itself from the entries,
// never with the work table the report read.
//
// A text reads as a column's when it stands exactly in that column's place and width; a sums
// caption as wide as the columns left of the first sum therefore reads as the first column's text
// where that column alone stands left of the sums (a summary of a name and a value).
#pragma once

#include "platform/report/ReportLayout.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <vector>

class PrintedPage
{
public:
    struct Line
    {
        int page = 0;
        ReportLineKind kind = ReportLineKind::Detail;
        QStringList cells;  // the text in each column of the report file, "" where none prints;
                            // a text wrapped in its column holds its lines split by "\n"
        QStringList spread; // texts set over the line rather than in one column (a group's name,
                            // "Balance Brought Forward : ...", a sums caption), in print order
        bool InColumns() const; // prints something in a column's own cell
    };

    // Reads the report file the report was laid out from for its columns; a file that cannot be
    // read fails the test.
    explicit PrintedPage(const LaidOutReport& report);

    const std::vector<Line>& Lines() const { return m_lines; }
    QString File() const { return m_file; } // "48.rpt"
    // The page header's texts of a page (title, period, "Page 1 of 2"), blank ones left out.
    QStringList Header(int page = 0) const;
    // The headings of the groups a page goes on with, repeated at its top, as Rows gives them.
    QStringList Heading(int page, const QStringList& columns) const;

    // A column by its name, its field or its caption; -1 (failing the test) when none.
    int Column(const QString& column) const;
    QString Cell(const Line& line, const QString& column) const;

    // The body lines in print order (only those of `kinds` when given), each as a row: its spread
    // texts, then the texts of the named columns when it prints in any column, joined by "|"; a
    // wrapped text as one, its lines joined by a blank.
    // A detail line of a ledger over {"Date", "Debit", "Credit", "Balance"} reads
    // "10-Apr-24|1180.00||3180.00"; its group's name line reads "RAMESH TRADERS".
    QStringList Rows(const QStringList& columns,
                     std::initializer_list<ReportLineKind> kinds = {}) const;
    // The body lines whose spread texts or cells hold `text` (as a part of a text).
    std::vector<const Line*> LinesWith(const QString& text) const;

private:
    QStringList RowsOf(const std::vector<Line>& lines, const QStringList& columns,
                       std::initializer_list<ReportLineKind> kinds) const;

    QString m_file;
    QStringList m_names, m_fields, m_captions;
    std::vector<Line> m_lines;
    std::vector<QStringList> m_headers;
    std::vector<std::vector<Line>> m_headings; // per page
};

// The scales a report is drawn at, in pixels to the millimetre: the preview at 100 % and the PDF.
struct DrawnScale
{
    const char* where;
    double pixelsPerMm;
};
inline constexpr DrawnScale kDrawnScales[] = {{"preview", 96 / 25.4}, {"PDF", 300 / 25.4}};

// The report as a reader sees it drawn at a scale: each cell's text as the painter shows it there,
// a text too wide for its cell ending in "…". Read through PrintedPage, a figure cut at that scale
// reads cut.
LaidOutReport AsDrawn(const LaidOutReport& report, double pixelsPerMm);

// Printed rows against the rows a test worked out: on a difference, every row of both, the
// first that differs marked, so the failure reads like the page.
::testing::AssertionResult SameRows(const QStringList& printed, const QStringList& expected);

// Whether `text` holds `piece` whole, a figure at either end of it included: where the piece
// begins with a figure (a digit, or a minus before one), the text has no digit, sign, decimal
// point or comma just before it; where it ends with a digit, no further digit just after it, nor a
// decimal point or comma followed by one. So "35.48 %" is not found in "-35.48 %" or "135.48 %",
// nor "Total : 780.00" in "Total : 780.005" or "Total : 7800.00". A miss shows the text.
::testing::AssertionResult HoldsWhole(const QString& text, const QString& piece);
// The first of `lines` that holds every one of `pieces` whole, or "" when none does.
QString LineHoldingAll(const QStringList& lines, const QStringList& pieces);

// A row as PrintedPage::Rows gives it over `columns`, made from a test's own figures: the spread
// text (none for a detail line), then every column's text from `cells` (blank where not given);
// the spread text alone when no column has a text. A text for a column not among `columns` fails
// the test.
QString PrintedRow(const QStringList& columns, const QString& spread,
                   const std::map<QString, QString>& cells);

// Figures as the report files print them, worked out apart from the report engine: "#0.00" with
// its minus ("1180.00", "-12.50"; never "-0.00").
QString PrintedFigure(double value, int decimals = 2);
// The same, blank for a figure that prints as zero (a column that leaves out its zeros).
QString PrintedFigureOrBlank(double value, int decimals = 2);
// A balance with its side as "#0.00 Dr/Cr" prints it: "3180.00 Dr", "500.00 Cr", "0.00 Dr".
QString PrintedSided(double value, const QString& debit = QStringLiteral("Dr"),
                     const QString& credit = QStringLiteral("Cr"), int decimals = 2);
