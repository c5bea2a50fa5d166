// The widths of plain texts (printable ASCII and blanks) in one font, worked from each letter's
// advance and the kerning of each pair of letters as the font's shaping gives them, without
// shaping each text: the width QFontMetrics::horizontalAdvance gives, in a fraction of its work.
// Two letters the font's shaping joins into one glyph (a ligature: "ff", "fi") are kerned with
// their neighbours as that glyph, not as their letters: a text holding such a pair is not taken
// (Measure answers false) and the caller shapes it. A font whose shaping of longer runs differs
// from its pairs (a ligature of three letters, a contextual kerning) is found by a sample of texts
// when the font is first met, and its texts are then not taken: Measure answers false and the
// caller shapes the text.
#pragma once
#include <QFont>
#include <QString>
#include <memory>

class PlainTextWidths
{
public:
    // The widths of the grid's font, shared by every grid that shows it.
    static std::shared_ptr<PlainTextWidths> Of(const QFont& font);

    // The width of the text on one line and of its widest word (runs between blanks), in whole
    // pixels as QFontMetrics gives them; false where the text holds anything but printable ASCII
    // and blanks, or two letters the shaping joins, or the font is not taken.
    bool Measure(const QString& text, int& whole, int& word);

    // Whether the text is plain and surely no wider than `room` pixels as Measure gives it: on
    // one line, or its widest word (`words`). Worked from each letter's bound (its advance, or
    // more where a letter before it may be kerned apart from it), so that a text that may be
    // wider answers false and is measured; a run of letters too few to fill the room even of the
    // widest bound is counted, not summed. A fraction of Measure's work (after WidestPair's,
    // once for the font), and little more for a long text of short words than for a short one.
    bool Within(const QString& text, int room, bool words);

    // Where the text is plain: `widest` (whole pixels) raised to the width of the text's widest
    // word as Measure gives it, where that is wider; only the words whose letters may make them
    // so are measured. False where the text is not plain or a word measured holds two letters
    // the shaping joins, `widest` as it was.
    bool RaiseWidestWord(const QString& text, int& widest);

    // The largest kerning of any pair of plain letters, in 1/64 pixel (0 where none widens),
    // worked with each letter's largest from any letter before it (two letters the shaping
    // joins, with what their glyph adds to their advances).
    int WidestPair();

private:
    explicit PlainTextWidths(const QFont& font);
    // Kerning of the pair in 1/64 pixel, measured when first asked.
    int Pair(int a, int b);
    // The pair's kerning as the table holds it, measured where not yet known (letters from kFirst).
    int Known(const int* pairs, int a, int b);
    // Whether the text worked from its pairs is as wide as the font's shaping makes it (or holds
    // letters joined, and is shaped).
    bool Agrees(const QString& text);
    // Marks in pairs_ the pairs of letters the shaping makes one glyph of (kJoined).
    void FindJoinedPairs();

    static constexpr int kFirst = 32; // blank
    static constexpr int kLast = 126; // tilde
    static constexpr int kLetters = kLast - kFirst + 1;
    static constexpr int kUnknown = -0x7fffffff;
    static constexpr int kJoined = kUnknown + 1; // a pair shaped into one glyph

    QFont font_;
    bool taken_ = false;
    int advance_[kLetters] = {};
    int widestPair_ = kUnknown;    // WidestPair, worked when first asked
    int padded_[kLetters] = {};    // each advance with the most any letter before it adds
    int bounds_[kLast + 1] = {};   // by letter code: the most a plain letter adds (see Within)
    int widestBound_ = 1;          // the widest of bounds_
    std::unique_ptr<int[]> pairs_; // kLetters * kLetters, kUnknown until measured
};
