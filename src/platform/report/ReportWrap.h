// Wrapping a long text (a narration, an address) into the lines that fit a column.
#pragma once
#include <QFont>
#include <QHash>
#include <QStringList>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

class QFontMetricsF;

// The lines of the texts wrapped lately in one font, by the width and the text. Texts met once (a
// bill's own narration) pass through; those that come back (a party's name) are kept from one
// generation to the next. Wrappers on different threads may share one: a report's count and the
// pages laid out while it runs measure each text once between them.
class WrapMemo
{
public:
    bool Find(const QString& key, QStringList* lines);
    void Keep(const QString& key, const QStringList& lines);

private:
    void Insert(const QString& key, const QStringList& lines); // under the lock

    std::mutex m_lock;
    QHash<QString, QStringList> m_memo;  // this generation
    QHash<QString, QStringList> m_older; // the generation before
};

// Wraps texts in one font: each text is broken at blanks (a word longer than the width is broken
// inside) into lines no wider than the width; line breaks in the text are kept. Measured with the
// font's metrics when the program has a GUI, else with an average character width.
//
// A wrapper keeps metrics of its own, so each thread that lays out pages uses its own wrapper; it
// makes them only when a text needs the exact measure.
// It remembers the lines of the texts it wrapped lately, in a memo of its own or one it is given:
// party names and narrations repeat down a ledger, and the same text in the same width is
// measured once.
class TextWrapper
{
public:
    TextWrapper(const QString& family, double points, std::shared_ptr<WrapMemo> memo = nullptr);
    ~TextWrapper();
    TextWrapper(const TextWrapper&) = delete;
    TextWrapper& operator=(const TextWrapper&) = delete;

    QStringList Wrap(const QString& text, double widthMm);
    // The text's width on one line, mm.
    double TextWidth(const QString& text) { return Width(text); }

private:
    struct PlainLetters;
    std::shared_ptr<PlainLetters> PlainLetterWidths();
    QFontMetricsF& Metrics();
    double Width(const QString& text);
    // A letter's own width, measured once.
    double Advance(char16_t letter);
    // The width from the letters measured one by one: close to Width, but not exact (letters
    // are kerned in pairs).
    double Estimate(const QString& text);
    // How far the font moves a pair of plain letters apart (closer when below 0) beside their own
    // widths, measured once for the pair.
    double Kerning(char16_t left, char16_t right);
    // The width of a text of plain letters as its letters' own widths and the kerning of each
    // pair of them make it, which is how the font lays such a text out; nullopt for a text with
    // other letters, or an f (which a font may join with the letters after it).
    std::optional<double> PairWidth(const QString& text);
    // True when the text stays whole on one line for sure: plain letters and single blanks
    // that fit by their widths and pairs. A text near the width is left to the exact measure.
    bool FitsForSure(const QString& text, double widthMm);
    // True when the text fits for sure by its plain letters' widths and pairs alone, as above,
    // without the exact measure.
    bool SurelyFits(const QString& text, double widthMm);
    // Whether the text fits: for sure by its letters and pairs (either way), else by the exact
    // measure.
    bool Fits(const QString& text, double widthMm);
    // How many of the words from `from` on fit after `line` (joined by blanks); when not all,
    // one more has been measured and does not fit.
    int WordsThatFit(const QString& line, const QStringList& words, int from, double widthMm);
    QStringList Lines(const QString& text, double widthMm);

    double m_points = 0;
    bool m_measured = false; // measured with the font's metrics (the program has a GUI)
    QFont m_font;
    std::unique_ptr<QFontMetricsF> m_metrics; // made when first needed
    // The plain (ASCII) letters' own widths and their pairs' kerning, shared by the wrappers of
    // this font and size.
    std::shared_ptr<PlainLetters> m_ascii;
    QHash<char16_t, double> m_advances; // the other letters' own widths
    std::shared_ptr<WrapMemo> m_memo;
    double m_keyWidth = -1; // the width the key starts with, written once for a run of texts
    QString m_keyStart;
};

// One text wrapped as TextWrapper does.
QStringList WrapText(const QString& text, double widthMm, const QString& family, double points);
