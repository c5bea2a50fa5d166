#include "platform/ui/PlainTextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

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

bool PlainTextWidths::Agrees(const QString& text)
{
    int whole = 0;
    int word = 0;
    const bool was = taken_;
    taken_ = true;
    const bool measured = Measure(text, whole, word);
    taken_ = was;
    if (!measured)
        return false;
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
    // padded with the most kerning any letter before it gives it.
    const QFontMetricsF metrics(font_);
    int widest = 0;
    for (int b = kFirst; b <= kLast; ++b) {
        int most = kUnknown;
        for (int a = kFirst; a <= kLast; ++a) {
            int& pair = pairs_[std::size_t(a - kFirst) * kLetters + std::size_t(b - kFirst)];
            if (pair == kUnknown) {
                const QChar both[] = {QChar(a), QChar(b)};
                pair = Sixtyfourths(metrics.horizontalAdvance(QString(both, 2))) -
                       advance_[a - kFirst] - advance_[b - kFirst];
            }
            most = std::max(most, pair);
        }
        padded_[b - kFirst] = advance_[b - kFirst] + most;
        widest = std::max(widest, most);
    }
    widestPair_ = widest;
    return widestPair_;
}

bool PlainTextWidths::Within(const QString& text, int room, bool words)
{
    if (!taken_)
        return false;
    WidestPair();
    // A text (or word) is its first letter's advance, then each letter's advance with the pair
    // it makes with the letter before: never more than the letter padded with the most any
    // letter before it is kerned by. A width of w sixtyfourths shows as (w + 32) / 64 whole
    // pixels, within the room up to room * 64 + 31.
    const long long limit = (long long)(room)*64 + 31;
    long long sum = 0;
    bool first = true;
    const QChar* letter = text.constData();
    const QChar* const end = letter + text.size();
    for (; letter != end; ++letter) {
        const int c = int(letter->unicode()) - kFirst;
        if (unsigned(c) >= unsigned(kLetters))
            return false;
        if (words && c == 0) {
            sum = 0; // a blank ends the word
            first = true;
            continue;
        }
        sum += first ? advance_[c] : padded_[c];
        first = false;
        if (sum > limit)
            return false;
    }
    return true;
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
