// Wrapping a long text (a narration, an address) into the lines that fit a column.
#pragma once
#include <QHash>
#include <QStringList>
#include <array>
#include <memory>

class QFontMetricsF;

// Wraps texts in one font: each text is broken at blanks (a word longer than the width is broken
// inside) into lines no wider than the width; line breaks in the text are kept. Measured with the
// font's metrics when the program has a GUI, else with an average character width.
//
// A wrapper keeps metrics of its own, so each thread that lays out pages uses its own wrapper.
// It remembers the lines of the texts it wrapped lately: party names and narrations repeat down a
// ledger, and the same text in the same width is measured once.
class TextWrapper
{
public:
    TextWrapper(const QString& family, double points);
    ~TextWrapper();
    TextWrapper(const TextWrapper&) = delete;
    TextWrapper& operator=(const TextWrapper&) = delete;

    QStringList Wrap(const QString& text, double widthMm);

private:
    double Width(const QString& text) const;
    // A letter's own width, measured once.
    double Advance(char16_t letter);
    // The width from the letters measured one by one: close to Width, but not exact (letters
    // are kerned in pairs).
    double Estimate(const QString& text);
    // True when the text stays whole on one line for sure: plain letters and single blanks
    // whose own widths, with the most any pair of letters could be kerned apart, fit. A text
    // near the width is left to the exact measure.
    bool FitsForSure(const QString& text, double widthMm);
    // How many of the words from `from` on fit after `line` (joined by blanks); when not all,
    // one more has been measured and does not fit.
    int WordsThatFit(const QString& line, const QStringList& words, int from, double widthMm);
    QStringList Lines(const QString& text, double widthMm);

    double m_points = 0;
    std::unique_ptr<QFontMetricsF> m_metrics; // null without a GUI
    double m_pairSlack = 0;                   // the most a pair of letters is kerned apart, mm
    std::array<double, 128> m_ascii;          // the plain letters' own widths (< 0: not yet)
    QHash<char16_t, double> m_advances;       // the other letters' own widths
    QHash<QString, QStringList> m_memo;       // by the width and the text
    QHash<QString, QStringList> m_older;      // the memo's generation before
};

// One text wrapped as TextWrapper does.
QStringList WrapText(const QString& text, double widthMm, const QString& family, double points);
