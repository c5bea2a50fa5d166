#include "platform/report/ReportWrap.h"

#include "platform/report/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr double kPixelsPerMm = 20; // measuring resolution
constexpr int kMemoTexts = 4096;    // texts remembered in a generation of the memo
constexpr int kMetSlots = 16384;    // texts marked as met lately
// A text of plain letters is laid out as its letters' own widths and the kerning of each pair of
// them; its width from them is left to the exact measure when it comes this close to the room, mm.
constexpr double kPairTolerance = 0.02;
constexpr char16_t kFirstPlain = u' ';
constexpr char16_t kLastPlain = u'~';
constexpr int kPlainLetters = kLastPlain - kFirstPlain + 1;
// A word a little wider than its room stays whole on a line of its own, which the renderer draws
// condensed (down to 80 % of its width); it is broken inside only when it does not fit even so.
// The wrapper keeps a margin of its own below the renderer's narrowest, for the letters' rounding
// at the screen's pixel sizes.
constexpr double kCondensedWord = 0.85;
} // namespace

// The plain letters of a font and size: their own widths, measured at once, and the kerning of
// each pair of them, measured when a wrapper first meets the pair (two wrappers meeting it at once
// measure it alike).
struct TextWrapper::PlainLetters
{
    PlainLetters()
    {
        for (std::atomic<double>& k : kerning)
            k.store(std::numeric_limits<double>::quiet_NaN(), std::memory_order_relaxed);
    }
    std::array<double, 128> widths{};
    std::array<std::atomic<double>, kPlainLetters * kPlainLetters> kerning; // NaN: not measured
};

WrapMemo::WrapMemo() : m_met(std::make_unique<std::atomic<std::size_t>[]>(kMetSlots)) {}

std::size_t WrapMemo::Hash(const QString& text, double width)
{
    return qHashMulti(0, text, width);
}

bool WrapMemo::MetBefore(std::size_t hash)
{
    // Two threads marking one slot at once leave one mark: the other text is wrapped again when
    // it comes back, as if met for the first time.
    std::atomic<std::size_t>& slot = m_met[(hash >> 4) % kMetSlots];
    if (slot.load(std::memory_order_relaxed) == hash)
        return true;
    slot.store(hash, std::memory_order_relaxed);
    return false;
}

bool WrapMemo::Find(const QString& text, double width, std::size_t hash, QStringList* lines)
{
    Stripe& stripe = StripeOf(hash);
    const Key key{text, width};
    Memo dropped;
    const std::lock_guard<std::mutex> hold(stripe.lock);
    if (const auto found = stripe.memo.constFind(key); found != stripe.memo.constEnd()) {
        *lines = *found;
        return true;
    }
    const auto older = stripe.older.constFind(key);
    if (older == stripe.older.constEnd())
        return false;
    *lines = *older;
    dropped = Insert(stripe, key, *lines); // it came back: kept into the next generation
    return true;
}

void WrapMemo::Keep(const QString& text, double width, std::size_t hash, const QStringList& lines)
{
    Stripe& stripe = StripeOf(hash);
    Memo dropped;
    const std::lock_guard<std::mutex> hold(stripe.lock);
    dropped = Insert(stripe, Key{text, width}, lines);
}

WrapMemo::Memo WrapMemo::Insert(Stripe& stripe, const Key& key, const QStringList& lines)
{
    Memo dropped;
    if (stripe.memo.size() >= kMemoTexts / kStripes)
        dropped = std::exchange(stripe.older, std::exchange(stripe.memo, {}));
    stripe.memo.insert(key, lines);
    return dropped;
}

// The plain letters' own widths in a font and size, measured once in the program: a report's
// pages are counted on a thread made for the run, and a font loaded there is loaded again for the
// next run. While its texts are short and plain, a wrapper needs no metrics of its own.
std::shared_ptr<TextWrapper::PlainLetters> TextWrapper::PlainLetterWidths()
{
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<PlainLetters>> known;
    const QString key = m_font.family() + u'\n' + QString::number(m_font.pixelSize());
    const std::lock_guard<std::mutex> hold(lock);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    auto letters = std::make_shared<PlainLetters>();
    for (std::size_t c = 0; c < letters->widths.size(); ++c)
        letters->widths[c] = Metrics().horizontalAdvance(QChar(char16_t(c))) / kPixelsPerMm;
    known.insert(key, letters);
    return letters;
}

TextWrapper::TextWrapper(const QString& family, double points, std::shared_ptr<WrapMemo> memo,
                         bool remember)
    : m_points(points), m_measured(qobject_cast<QGuiApplication*>(QCoreApplication::instance())),
      m_font(family), m_memo(memo       ? std::move(memo)
                             : remember ? std::make_shared<WrapMemo>()
                                        : nullptr)
{
    if (m_measured) {
        m_font.setPixelSize(std::max(1, qRound(points * kMmPerPoint * kPixelsPerMm)));
        m_ascii = PlainLetterWidths();
    }
}

TextWrapper::~TextWrapper() = default;

QFontMetricsF& TextWrapper::Metrics()
{
    if (!m_metrics)
        m_metrics = std::make_unique<QFontMetricsF>(m_font);
    return *m_metrics;
}

double TextWrapper::Width(const QString& text)
{
    return m_measured ? Metrics().horizontalAdvance(text) / kPixelsPerMm
                      : AverageWidth(text.size());
}

double TextWrapper::AverageWidth(qsizetype letters) const
{
    return letters * m_points * kMmPerPoint * 0.55;
}

QStringList TextWrapper::Wrap(const QString& text, double widthMm)
{
    if (FitsForSure(text, widthMm))
        return {text};
    // A line with blanks at its ends or doubled: its words on one line, as the wrapping gives
    // them, when they fit for sure.
    if (WordsSurelyFit(text, widthMm))
        return {text.split(u' ', Qt::SkipEmptyParts).join(u' ')};
    if (!m_memo)
        return Lines(text, widthMm);
    const std::size_t hash = WrapMemo::Hash(text, widthMm);
    return m_memo->MetBefore(hash) ? KeptLines(text, widthMm, hash) : Lines(text, widthMm);
}

QStringList TextWrapper::KeptLines(const QString& text, double widthMm, std::size_t hash)
{
    QStringList lines;
    if (!m_memo->Find(text, widthMm, hash, &lines)) {
        lines = Lines(text, widthMm);
        m_memo->Keep(text, widthMm, hash, lines);
    }
    return lines;
}

// As Wrap, the memo met and kept alike; a text met for the first time is counted without its
// lines being made. Words that fit on one line count as one line without the look Wrap takes
// first.
int TextWrapper::LineCount(const QString& text, double widthMm)
{
    if (FitsForSure(text, widthMm))
        return 1;
    const auto counted = [&] {
        const int lines = LinesCounted(text, widthMm);
        return lines >= 0 ? lines : int(Lines(text, widthMm).size());
    };
    if (!m_memo)
        return counted();
    const std::size_t hash = WrapMemo::Hash(text, widthMm);
    return m_memo->MetBefore(hash) ? int(KeptLines(text, widthMm, hash).size()) : counted();
}

namespace {

// The next word of `text` from `at` on, blanks before it skipped, `at` moved past it; empty when
// no word is left. Words are found as split at blanks finds them.
QStringView NextWord(QStringView text, qsizetype& at)
{
    const qsizetype n = text.size();
    while (at < n && text[at] == u' ')
        ++at;
    const qsizetype first = at;
    while (at < n && text[at] != u' ')
        ++at;
    return text.mid(first, at - first);
}

} // namespace

bool TextWrapper::WordsSurelyFit(const QString& text, double widthMm)
{
    if (text.contains(u'\n'))
        return false;
    PairRun words;
    bool any = false;
    qsizetype at = 0;
    for (QStringView word = NextWord(text, at); !word.isEmpty(); word = NextWord(text, at)) {
        if (any)
            AddPairs(&words, u" ");
        AddPairs(&words, word);
        any = true;
    }
    return any && SurelyFits(words, widthMm);
}

inline double TextWrapper::Advance(char16_t letter)
{
    if (letter < m_ascii->widths.size())
        return m_ascii->widths[letter];
    auto found = m_advances.constFind(letter);
    if (found == m_advances.constEnd())
        found =
            m_advances.insert(letter, Metrics().horizontalAdvance(QChar(letter)) / kPixelsPerMm);
    return *found;
}

double TextWrapper::Estimate(QStringView text)
{
    if (!m_measured)
        return AverageWidth(text.size());
    double width = 0;
    for (const QChar c : text)
        width += Advance(c.unicode());
    return width;
}

bool TextWrapper::FitsForSure(const QString& text, double widthMm)
{
    // Kept as it stands only where the wrapping would give it back unchanged: no line break, no
    // blank at either end or doubled. Letters outside plain ASCII may be shaped together or
    // come from another font, so they are measured.
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ')
        return false;
    char16_t before = 0;
    for (const QChar letter : text) {
        const char16_t c = letter.unicode();
        if (c < u' ' || c > u'~' || (c == u' ' && before == u' '))
            return false;
        before = c;
    }
    PairRun pairs;
    AddPairs(&pairs, text);
    return SurelyFits(pairs, widthMm);
}

double TextWrapper::Kerning(char16_t left, char16_t right)
{
    std::atomic<double>& kept =
        m_ascii->kerning[std::size_t((left - kFirstPlain) * kPlainLetters + (right - kFirstPlain))];
    double kerning = kept.load(std::memory_order_relaxed);
    if (std::isnan(kerning)) {
        const QString pair = QString(QChar(left)) + QChar(right);
        kerning = Metrics().horizontalAdvance(pair) / kPixelsPerMm - Advance(left) - Advance(right);
        kept.store(kerning, std::memory_order_relaxed);
    }
    return kerning;
}

void TextWrapper::AddPairs(PairRun* run, QStringView text)
{
    run->size += text.size();
    if (!m_measured)
        run->plain = false; // no letters' widths without the font's metrics
    if (!run->plain)
        return;
    // Every letter of every text laid out passes here: the widths and the pairs measured already
    // are read straight from the shared table, in the order Advance and Kerning would add them.
    const PlainLetters& ascii = *m_ascii;
    double width = run->width;
    char16_t before = run->before;
    for (const QChar letter : text) {
        const char16_t c = letter.unicode();
        // A font joins an f with the letters after it (ff, fi, fl) into one glyph of its own
        // width: a text with one is left to the exact measure.
        if (c < kFirstPlain || c > kLastPlain || c == u'f') {
            run->width = width;
            run->before = before;
            run->plain = false;
            return;
        }
        width += ascii.widths[c];
        if (before) {
            const double kerning = ascii
                                       .kerning[std::size_t((before - kFirstPlain) * kPlainLetters +
                                                            (c - kFirstPlain))]
                                       .load(std::memory_order_relaxed);
            width += std::isnan(kerning) ? Kerning(before, c) : kerning;
        }
        before = c;
    }
    run->width = width;
    run->before = before;
}

bool TextWrapper::SurelyFits(const PairRun& pairs, double widthMm) const
{
    if (!m_measured) // every letter as wide as the next: the estimate is exact
        return AverageWidth(pairs.size) <= widthMm;
    return pairs.plain && pairs.width + kPairTolerance <= widthMm;
}

template <typename MakeText>
bool TextWrapper::Fits(const PairRun& pairs, const MakeText& text, double widthMm)
{
    if (!m_measured)
        return AverageWidth(pairs.size) <= widthMm;
    if (pairs.plain) {
        if (pairs.width + kPairTolerance <= widthMm)
            return true;
        if (pairs.width - kPairTolerance > widthMm)
            return false;
    }
    return Width(text()) <= widthMm;
}

bool TextWrapper::Fits(const QString& text, double widthMm)
{
    PairRun pairs;
    AddPairs(&pairs, text);
    return Fits(
        pairs, [&text] { return text; }, widthMm);
}

int TextWrapper::WordsThatFit(const QString& line, const QList<QStringView>& words, int from,
                              double widthMm)
{
    const int left = int(words.size()) - from;
    const auto joined = [&](int count) {
        QString text = line;
        for (int k = from; k < from + count; ++k) {
            if (!text.isEmpty())
                text += u' ';
            text += words[k];
        }
        return text;
    };
    // The line with 0, 1, 2... of the words after it, measured by its pairs a word at a time as
    // they are asked for (the text itself is made only for the exact measure).
    m_runs.clear();
    m_runs.emplace_back();
    AddPairs(&m_runs.back(), line);
    const auto pairs = [&](int count) {
        while (int(m_runs.size()) <= count) {
            PairRun next = m_runs.back();
            const int added = int(m_runs.size()) - 1;
            if (!line.isEmpty() || added > 0)
                AddPairs(&next, u" ");
            AddPairs(&next, words[from + added]);
            m_runs.push_back(next);
        }
        return m_runs[std::size_t(count)];
    };
    const auto fits = [&](int count) {
        return count == 0 || Fits(
                                 pairs(count), [&] { return joined(count); }, widthMm);
    };
    // A guess from the letters' own widths, then measured: the line's width grows with its words,
    // so the guess is right when `count` words fit and one more does not.
    const double blank = Estimate(u" ");
    double estimate = line.isEmpty() ? -blank : Estimate(line);
    int count = 0;
    while (count < left) {
        estimate += blank + Estimate(words[from + count]);
        if (estimate > widthMm)
            break;
        ++count;
    }
    if (!fits(count)) {
        do
            --count;
        while (!fits(count));
        return count;
    }
    while (count < left && fits(count + 1))
        ++count;
    return count;
}

QStringList TextWrapper::Lines(const QString& text, double widthMm)
{
    QStringList out;
    for (const QStringView paragraph : QStringView(text).split(u'\n')) {
        const QList<QStringView> words = paragraph.split(u' ', Qt::SkipEmptyParts);
        // Words are added to the line while it fits; a word that does not fit starts the next.
        QString line;
        for (int next = 0; next < words.size();) {
            const int fit = WordsThatFit(line, words, next, widthMm);
            for (int k = next; k < next + fit; ++k) {
                if (!line.isEmpty())
                    line += u' ';
                line += words[k];
            }
            next += fit;
            if (next == words.size())
                break;
            // The next word, found not to fit on this line, starts the next one.
            if (!line.isEmpty())
                out << line;
            line = words[next++].toString();
            // A word wider than the column even condensed is broken where it reaches the edge.
            if (line.size() > 1 && Fits(line, widthMm / kCondensedWord))
                continue;
            while (line.size() > 1 && !Fits(line, widthMm)) {
                int cut = line.size() - 1;
                while (cut > 1 && !Fits(line.left(cut), widthMm))
                    --cut;
                out << line.left(cut);
                line = line.mid(cut);
            }
        }
        out << line;
    }
    return out;
}

// The same lines as Lines, counted as they are filled: each word is added to the line's run of
// letters and pairs and the line measured with it, as WordsThatFit measures the line with one
// word more (the line's width grows with its words, so the words that fit are the same).
int TextWrapper::LinesCounted(const QString& text, double widthMm)
{
    int count = 0;
    const QStringView all(text);
    for (qsizetype start = 0;;) {
        // A paragraph at a time, its words found in place as split finds them.
        const qsizetype end = all.indexOf(u'\n', start);
        const QStringView paragraph = all.mid(start, (end < 0 ? all.size() : end) - start);
        QList<QStringView>& words = m_words;
        words.clear();
        qsizetype at = 0;
        for (QStringView word = NextWord(paragraph, at); !word.isEmpty();
             word = NextWord(paragraph, at))
            words.push_back(word);
        // The line holds the words from `from` up to `to`; `run` is its letters and pairs.
        int from = 0, to = 0;
        PairRun run;
        const auto lineText = [&](int upTo) {
            QString line;
            for (int k = from; k < upTo; ++k) {
                if (k > from)
                    line += u' ';
                line += words[k];
            }
            return line;
        };
        for (int k = 0; k < words.size(); ++k) {
            PairRun longer = run;
            if (to > from)
                AddPairs(&longer, u" ");
            AddPairs(&longer, words[k]);
            if (Fits(
                    longer, [&] { return lineText(k + 1); }, widthMm)) {
                run = longer;
                to = k + 1;
                continue;
            }
            // The word starts the next line; one wider than the column even condensed would be
            // broken inside, which is left to Lines.
            if (to > from) {
                ++count;
                from = to = k;
                run = {};
                AddPairs(&run, words[k]);
            } else {
                run = longer;
            }
            if (words[k].size() > 1 &&
                !Fits(
                    run, [&] { return words[k].toString(); }, widthMm / kCondensedWord))
                return -1;
            to = k + 1;
        }
        ++count;
        if (end < 0)
            return count;
        start = end + 1;
    }
}

QStringList WrapText(const QString& text, double widthMm, const QString& family, double points)
{
    return TextWrapper(family, points, nullptr, false).Wrap(text, widthMm);
}
