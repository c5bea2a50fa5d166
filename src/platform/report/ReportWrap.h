// Wrapping a long text (a narration, an address) into the lines that fit a column.
#pragma once
#include <QFont>
#include <QHash>
#include <QStringList>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QFontMetricsF;

// The lines of the texts wrapped lately in one font, by the width and the text. Texts met once (a
// bill's own narration) pass through: only a mark that they were met is kept, and a text is kept
// with its lines when it comes again (a party's name). Those that come back are kept from one
// generation to the next. Wrappers on different threads may share one: a report's count and the
// pages laid out while it runs measure a text that comes back once between them. The texts are
// spread by their hash over stripes with a lock each, so that threads wrapping at once seldom
// wait for each other; the marks take no lock.
class WrapMemo
{
public:
    WrapMemo();

    // The hash a text in a width is marked and kept by.
    static std::size_t Hash(const QString& text, double width);

    // Whether the text was met lately (by its hash); marks it met.
    bool MetBefore(std::size_t hash);
    bool Find(const QString& text, double width, std::size_t hash, QStringList* lines);
    void Keep(const QString& text, double width, std::size_t hash, const QStringList& lines);

    struct Key
    {
        QString text;
        double width = 0;
        bool operator==(const Key& other) const
        {
            return width == other.width && text == other.text;
        }
    };

private:
    using Memo = QHash<Key, QStringList>;
    static constexpr int kStripes = 16;
    struct Stripe
    {
        std::mutex lock;
        Memo memo;  // this generation
        Memo older; // the generation before
    };
    Stripe& StripeOf(std::size_t hash) { return m_stripes[hash % kStripes]; }
    // Under the stripe's lock; returns the generation it let go of, to be dropped after the lock.
    static Memo Insert(Stripe& stripe, const Key& key, const QStringList& lines);

    std::array<Stripe, kStripes> m_stripes;
    // The hashes of the texts met lately, one a slot by the hash: a text whose slot another took
    // since is taken as met for the first time.
    std::unique_ptr<std::atomic<std::size_t>[]> m_met;
};

inline std::size_t qHash(const WrapMemo::Key& key, std::size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.width);
}

// Wraps texts in one font: each text is broken at blanks into lines no wider than the width; line
// breaks in the text are kept. A word a little wider than the width stands whole on a line of its
// own (drawn condensed); only one too wide for that is broken inside. Measured with the font's
// metrics when the program has a GUI, else with an average character width.
//
// A wrapper keeps metrics of its own, so each thread that lays out pages uses its own wrapper; it
// makes them only when a text needs the exact measure.
// It remembers the lines of the texts it wrapped lately, in a memo of its own or one it is given:
// party names and narrations repeat down a ledger, and the same text in the same width is
// measured once.
class TextWrapper
{
public:
    // Without a memo given, the wrapper keeps one of its own unless told to remember nothing
    // (a text wrapped once).
    TextWrapper(const QString& family, double points, std::shared_ptr<WrapMemo> memo = nullptr,
                bool remember = true);
    ~TextWrapper();
    TextWrapper(const TextWrapper&) = delete;
    TextWrapper& operator=(const TextWrapper&) = delete;

    QStringList Wrap(const QString& text, double widthMm);
    // The number of lines Wrap gives the text, worked out without making them where it can: a
    // count of pages needs the lines' number alone.
    int LineCount(const QString& text, double widthMm);
    // The text's width on one line, mm.
    double TextWidth(const QString& text) { return Width(text); }

private:
    struct PlainLetters;
    std::shared_ptr<PlainLetters> PlainLetterWidths();
    QFontMetricsF& Metrics();
    double Width(const QString& text);
    // The width of a text of `letters` letters without the font's metrics.
    double AverageWidth(qsizetype letters) const;
    // A letter's own width, measured once.
    double Advance(char16_t letter);
    // The width from the letters measured one by one: close to Width, but not exact (letters
    // are kerned in pairs).
    double Estimate(QStringView text);
    // How far the font moves a pair of plain letters apart (closer when below 0) beside their own
    // widths, measured once for the pair.
    double Kerning(char16_t left, char16_t right);
    // A text's width from its plain letters' own widths and the kerning of each pair of them, as
    // it is built up a piece at a time: the same sum, in the same order, as of the whole text.
    struct PairRun
    {
        double width = 0;
        qsizetype size = 0;  // letters so far
        char16_t before = 0; // the last letter so far (0: none)
        bool plain = true;   // no letter so far the pairs cannot measure
    };
    // Adds a text's letters to the run. A text of plain letters is laid out as its letters' own
    // widths and the kerning of each pair of them; a run with other letters, or an f (which a
    // font may join with the letters after it), is left to the exact measure.
    void AddPairs(PairRun* run, QStringView text);
    // True when the text stays whole on one line for sure: plain letters and single blanks
    // that fit by their widths and pairs. A text near the width is left to the exact measure.
    bool FitsForSure(const QString& text, double widthMm);
    // True when a text whose width by its pairs is `pairs` fits for sure, as above, without the
    // exact measure.
    bool SurelyFits(const PairRun& pairs, double widthMm) const;
    // Whether a text fits: for sure by its letters and pairs (`pairs`, either way), else by the
    // exact measure of the text `text` makes.
    template <typename MakeText>
    bool Fits(const PairRun& pairs, const MakeText& text, double widthMm);
    bool Fits(const QString& text, double widthMm);
    // How many of the words from `from` on fit after `line` (joined by blanks); when not all,
    // one more has been measured and does not fit.
    int WordsThatFit(const QString& line, const QList<QStringView>& words, int from,
                     double widthMm);
    QStringList Lines(const QString& text, double widthMm);
    // The lines of a text met before (its `hash` marked in the memo): the memo's, or made and
    // kept there.
    QStringList KeptLines(const QString& text, double widthMm, std::size_t hash);
    // Whether the words of a text with blanks at its ends or doubled, joined by single blanks,
    // fit on one line for sure (the lines are then those words on one line).
    bool WordsSurelyFit(const QString& text, double widthMm);
    // The number of Lines, counted without making them; -1 when a word must be broken inside
    // (Lines then counts).
    int LinesCounted(const QString& text, double widthMm);

    double m_points = 0;
    bool m_measured = false; // measured with the font's metrics (the program has a GUI)
    QFont m_font;
    std::unique_ptr<QFontMetricsF> m_metrics; // made when first needed
    // The plain (ASCII) letters' own widths and their pairs' kerning, shared by the wrappers of
    // this font and size.
    std::shared_ptr<PlainLetters> m_ascii;
    QHash<char16_t, double> m_advances; // the other letters' own widths
    std::shared_ptr<WrapMemo> m_memo;   // null: nothing remembered
    std::vector<PairRun> m_runs;        // WordsThatFit: the line with 0, 1, 2... words more
    QList<QStringView> m_words;         // LinesCounted: a paragraph's words
};

// One text wrapped as TextWrapper does.
QStringList WrapText(const QString& text, double widthMm, const QString& family, double points);
