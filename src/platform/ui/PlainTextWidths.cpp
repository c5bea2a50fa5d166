#include "platform/ui/PlainTextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A width in 1/64 pixel, as the font's shaping keeps it.
int Sixtyfourths(qreal pixels)
{
    return int(std::lround(pixels * 64));
}

// Whole pixels from 1/64 pixel, rounded as QFontMetrics rounds a text's width.
int WholePixels(int sixtyfourths)
{
    return (sixtyfourths + 32) >> 6;
}

// The glyphs the font's shaping makes of a text on one line.
qsizetype Glyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e7);
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs;
}

} // namespace

std::shared_ptr<PlainTextWidths> PlainTextWidths::Of(const QFont& font)
{
    static QHash<QString, std::shared_ptr<PlainTextWidths>> fonts;
    const QString key =
        font.key() + QLatin1Char('|') + QString::number(QFontMetricsF(font).height());
    auto& widths = fonts[key];
    if (!widths)
        widths.reset(new PlainTextWidths(font));
    return widths;
}

PlainTextWidths::PlainTextWidths(const QFont& font)
    : font_(font), pairs_(new int[std::size_t(kLetters) * kLetters])
{
    std::fill_n(pairs_.get(), std::size_t(kLetters) * kLetters, kUnknown);
    const QFontMetricsF metrics(font_);
    for (int c = kFirst; c <= kLast; ++c)
        advance_[c - kFirst] = Sixtyfourths(metrics.horizontalAdvance(QString(QChar(c))));
    FindJoinedPairs();
    // Texts a grid shows, and runs where a font's shaping may reach past a pair: ligatures of
    // three letters, kerning around blanks and stops.
    static const char* const samples[] = {
        "SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 05",
        "RAMA TEXT",
        "1250.00",
        "25.000",
        "01-04-2024",
        "-1234567.89",
        "Office Raffle waffle affluent fjord",
        "AVATAR WAVY Ty. To, LT Yo P. F. V.",
        "\"Quoted\" 'single' (brackets) [x] {y}",
        "Invoice Date  Amount Adjusted / Bill Clear",
        "a.b,c;d:e!f?g@h#i$j%k^l&m*n_o+p=q~r|s\\t<u>v`w",
        "mmmmm iiiii WWWWW 11111 .....",
    };
    taken_ = true;
    for (const char* sample : samples)
        if (!Agrees(QString::fromLatin1(sample))) {
            taken_ = false;
            break;
        }
}

void PlainTextWidths::FindJoinedPairs()
{
    // The pairs a letter begins are shaped at once, each pair followed by a blank; where they make
    // fewer glyphs than letters, halves of them are shaped until the pairs joined are found.
    std::vector<int> seconds;
    const std::function<void(int, std::size_t, std::size_t)> find = [&](int a, std::size_t from,
                                                                        std::size_t to) {
        QString text;
        text.reserve(qsizetype(to - from) * 3);
        for (std::size_t i = from; i < to; ++i)
            text += QString(QChar(a)) + QChar(seconds[i]) + QLatin1Char(' ');
        if (Glyphs(text, font_) == text.size())
            return;
        if (to - from == 1) {
            pairs_[std::size_t(a - kFirst) * kLetters + std::size_t(seconds[from] - kFirst)] =
                kJoined;
            return;
        }
        const std::size_t middle = from + (to - from) / 2;
        find(a, from, middle);
        find(a, middle, to);
    };
    for (int b = kFirst + 1; b <= kLast; ++b)
        seconds.push_back(b);
    for (int a = kFirst + 1; a <= kLast; ++a)
        find(a, 0, seconds.size());
}

bool PlainTextWidths::Agrees(const QString& text)
{
    int whole = 0;
    int word = 0;
    const bool was = taken_;
    taken_ = true;
    const bool measured = Measure(text, whole, word);
    taken_ = was;
    if (!measured)
        return true; // letters the shaping joins: such a text is shaped, not worked out
    const QFontMetrics metrics(font_);
    int widest = 0;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(part));
    return whole == metrics.horizontalAdvance(text) && word == widest;
}

int PlainTextWidths::Pair(int a, int b)
{
    int& pair = pairs_[std::size_t(a - kFirst) * kLetters + std::size_t(b - kFirst)];
    if (pair == kUnknown) {
        const QChar both[] = {QChar(a), QChar(b)};
        pair = Sixtyfourths(QFontMetricsF(font_).horizontalAdvance(QString(both, 2))) -
               advance_[a - kFirst] - advance_[b - kFirst];
    }
    return pair;
}

int PlainTextWidths::WidestPair()
{
    if (widestPair_ != kUnknown)
        return widestPair_;
    // Every pair, once for the font: a few thousand shapings of two letters. Each letter is
    // padded with the most kerning any letter before it gives it; two letters joined into one
    // glyph, with what the glyph adds to their advances.
    const QFontMetricsF metrics(font_);
    int widest = 0;
    for (int b = kFirst; b <= kLast; ++b) {
        int most = kUnknown;
        for (int a = kFirst; a <= kLast; ++a) {
            int& pair = pairs_[std::size_t(a - kFirst) * kLetters + std::size_t(b - kFirst)];
            int kerned = pair;
            if (pair == kUnknown || pair == kJoined) {
                const QChar both[] = {QChar(a), QChar(b)};
                kerned = Sixtyfourths(metrics.horizontalAdvance(QString(both, 2))) -
                         advance_[a - kFirst] - advance_[b - kFirst];
                if (pair == kUnknown)
                    pair = kerned;
            }
            most = std::max(most, kerned);
        }
        padded_[b - kFirst] = advance_[b - kFirst] + most;
        bounds_[b] = std::max(advance_[b - kFirst], padded_[b - kFirst]);
        widestBound_ = std::max(widestBound_, bounds_[b]);
        widest = std::max(widest, most);
    }
    widestPair_ = widest;
    return widestPair_;
}

namespace {

// The letters of a text read at a time by PlainWithBlanks: a name of a master, a date, an amount.
constexpr qsizetype kShortText = 64;

// Whether every letter is printable ASCII, a blank to a tilde: read on whole registers, with no
// early leaving (a cell's text is a few cache lines at most).
bool Printable(const char16_t* letters, qsizetype count)
{
    unsigned outside = 0;
    for (qsizetype i = 0; i < count; ++i)
        outside |= unsigned(char16_t(letters[i] - u' ') > char16_t(u'~' - u' '));
    return outside == 0;
}

// Printable for a text of at most kShortText letters, and its blanks: bit i set where letter i is
// one. Eight letters at a time where the processor reads them so, the rest one by one.
bool PlainWithBlanks(const char16_t* letters, qsizetype count, quint64& blanks)
{
    quint64 found = 0;
    bool outside = false;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(short(u' '));
    // Letters from the blank on, compared as signed numbers: past the tilde is past `last`.
    const __m128i flip = _mm_set1_epi16(short(0x8000));
    const __m128i last = _mm_set1_epi16(short((u'~' - u' ') ^ 0x8000));
    __m128i wrong = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letters + i));
        wrong = _mm_or_si128(
            wrong, _mm_cmpgt_epi16(_mm_xor_si128(_mm_sub_epi16(eight, blank), flip), last));
        const __m128i blanksOf =
            _mm_packs_epi16(_mm_cmpeq_epi16(eight, blank), _mm_setzero_si128());
        found |= quint64(unsigned(_mm_movemask_epi8(blanksOf))) << i;
    }
    outside = _mm_movemask_epi8(wrong) != 0;
#endif
    for (; i < count; ++i) {
        outside |= char16_t(letters[i] - u' ') > char16_t(u'~' - u' ');
        found |= quint64(letters[i] == u' ') << i;
    }
    blanks = found;
    return !outside;
}

// The end of the run of letters from `from`: the next blank, or the text's end.
qsizetype RunEnd(quint64 blanks, qsizetype from, qsizetype count)
{
    const quint64 ahead = blanks >> from; // from < count <= kShortText
    return ahead != 0 ? from + std::countr_zero(ahead) : count;
}

// The starts of the runs of letters between blanks longer than `most`, as bits, in a text of
// `count` letters (at most kShortText) whose blanks are `blanks`: a run's first letter is the first
// from which `most` + 1 letters hold no blank. Worked on the whole text at once, the windows
// doubled in length at each step.
quint64 LongRunStarts(quint64 blanks, qsizetype count, qsizetype most)
{
    if (count <= most)
        return 0;
    const quint64 letters = count == kShortText ? ~quint64(0) : (quint64(1) << count) - 1;
    quint64 starts = ~blanks & letters; // bit i: letters i .. i + held - 1 hold no blank
    for (qsizetype held = 1; held <= most && starts != 0;) {
        const qsizetype step = std::min(held, most + 1 - held);
        starts &= starts >> step;
        held += step;
    }
    return starts;
}

// The windows from letters before `end` dropped: the starts of the long runs after it.
quint64 StartsFrom(quint64 starts, qsizetype end)
{
    return end >= kShortText ? 0 : starts & (~quint64(0) << end);
}

} // namespace

bool PlainTextWidths::Within(const QString& text, int room, bool words)
{
    if (!taken_)
        return false;
    WidestPair();
    const auto* letters = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype count = text.size();
    if (count == 0)
        return true;
    // A text (or word) is its first letter's advance, then each letter's advance with the pair
    // it makes with the letter before: never more than the sum of its letters' bounds, each the
    // larger of the letter's advance and its advance padded with the most any letter before it
    // is kerned by. A width of w sixtyfourths shows as (w + 32) / 64 whole pixels, within the
    // room up to room * 64 + 31. A run of no more letters than `surely` is within whatever its
    // letters are: only a longer run is summed.
    const long long limit = (long long)(room)*64 + 31;
    const qsizetype surely = qsizetype(limit / widestBound_);
    const auto within = [&](qsizetype from, qsizetype to) {
        long long sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += bounds_[letters[i]];
        return sum <= limit;
    };
    if (count <= kShortText) {
        quint64 blanks = 0;
        if (!PlainWithBlanks(letters, count, blanks))
            return false;
        if (count <= surely)
            return true;
        if (!words)
            return within(0, count);
        for (quint64 starts = LongRunStarts(blanks, count, surely); starts != 0;) {
            const qsizetype from = std::countr_zero(starts);
            const qsizetype end = RunEnd(blanks, from, count);
            if (!within(from, end))
                return false;
            starts = StartsFrom(starts, end);
        }
        return true;
    }
    if (!Printable(letters, count))
        return false;
    if (!words)
        return within(0, count);
    // Each word's end is looked for back from the furthest letter a run of `surely` reaches: a
    // few letters read for a short word. A longer word is summed to its end.
    qsizetype from = 0;
    while (count - from > surely) {
        qsizetype at = from + surely;
        while (at >= from && letters[at] != u' ')
            --at;
        if (at >= from) {
            from = at + 1;
            continue;
        }
        qsizetype end = from + surely + 1;
        while (end < count && letters[end] != u' ')
            ++end;
        if (!within(from, end))
            return false;
        from = end + 1;
    }
    return true;
}

bool PlainTextWidths::RaiseWidestWord(const QString& text, int& widest)
{
    if (!taken_)
        return false;
    WidestPair();
    const auto* letters = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype count = text.size();
    quint64 blanks = 0;
    if (count <= kShortText ? !PlainWithBlanks(letters, count, blanks) : !Printable(letters, count))
        return false;
    const int* pairs = pairs_.get();
    // A word is measured as Measure measures it only where its letters' bounds may make it wider
    // than the widest so far; false for a word of letters the shaping joins.
    const auto raise = [&](qsizetype from, qsizetype end) {
        const long long limit = (long long)(widest)*64 + 31;
        if ((long long)(end - from) * widestBound_ <= limit)
            return true;
        long long bound = 0;
        for (qsizetype i = from; i < end; ++i)
            bound += bounds_[letters[i]];
        if (bound <= limit)
            return true;
        int run = advance_[letters[from] - kFirst];
        for (qsizetype i = from + 1; i < end; ++i) {
            const int c = letters[i] - kFirst;
            const int pair = Known(pairs, letters[i - 1] - kFirst, c);
            if (pair == kJoined)
                return false;
            run += advance_[c] + pair;
        }
        widest = std::max(widest, WholePixels(run));
        return true;
    };
    const int was = widest;
    bool raised = true;
    if (count <= kShortText) {
        // Only the words of more letters than the widest bound fills the widest so far with.
        const auto most = qsizetype(((long long)(widest)*64 + 31) / widestBound_);
        for (quint64 starts = LongRunStarts(blanks, count, most); raised && starts != 0;) {
            const qsizetype from = std::countr_zero(starts);
            const qsizetype end = RunEnd(blanks, from, count);
            raised = raise(from, end);
            starts = StartsFrom(starts, end);
        }
    } else {
        for (qsizetype from = 0; raised && from < count;) {
            qsizetype end = from;
            while (end < count && letters[end] != u' ')
                ++end;
            raised = raise(from, end);
            from = end + 1;
        }
    }
    if (!raised)
        widest = was;
    return raised;
}

inline int PlainTextWidths::Known(const int* pairs, int a, int b)
{
    const int pair = pairs[a * kLetters + b];
    return pair != kUnknown ? pair : Pair(a + kFirst, b + kFirst);
}

bool PlainTextWidths::Measure(const QString& text, int& whole, int& word)
{
    if (!taken_)
        return false;
    const int* pairs = pairs_.get();
    int line = 0;    // the whole text so far, in 1/64 pixel
    int run = 0;     // the word so far
    int widest = 0;  // the widest word so far
    int before = -1; // the letter before (from kFirst), -1 at the start
    const QChar* letter = text.constData();
    const QChar* const end = letter + text.size();
    for (; letter != end; ++letter) {
        const int c = int(letter->unicode()) - kFirst;
        if (unsigned(c) >= unsigned(kLetters))
            return false;
        const int advance = advance_[c];
        if (c == 0) { // a blank ends the word
            widest = std::max(widest, run);
            run = 0;
            if (before >= 0)
                line += Known(pairs, before, 0);
            line += advance;
        } else if (before > 0) {
            const int pair = Known(pairs, before, c);
            if (pair == kJoined)
                return false; // one glyph, kerned with its neighbours as one
            line += advance + pair;
            run += advance + pair;
        } else {
            if (before == 0)
                line += Known(pairs, 0, c); // after a blank
            line += advance;
            run += advance;
        }
        before = c;
    }
    widest = std::max(widest, run);
    whole = WholePixels(line);
    word = WholePixels(widest);
    return true;
}
