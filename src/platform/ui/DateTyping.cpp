/*
 * Turns single keystrokes into a day, a month and a year laid over a shown date. The constructor
 * cuts the display format into three slots and the text around them; unless Start then finds such
 * a format, Type refuses each key. Type hands a key to Separate, to the month just filled or to
 * TypeIntoPart, and puts the old state back when the key cannot lead to a date. From then on
 * KeepAsTyped only collects characters until the next Start. Date, Text, PartStart and PartLength
 * store nothing: they work from the typed strings and fall back on the shown date.
 */
#include "platform/ui/DateTyping.h"

#include "platform/system/RegionalFormats.h"

#include <QLocale>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The months whose short or full name ("Sep", "September") begins with the letters typed.
std::vector<int> MonthsStartingWith(const QString& letters)
{
    // The C locale keeps the names English whatever language the system uses.
    const QLocale c = QLocale::c();
    std::vector<int> months;
    for (int month = 1; month <= 12; ++month)
        if (c.monthName(month, QLocale::ShortFormat).startsWith(letters, Qt::CaseInsensitive) ||
            c.monthName(month, QLocale::LongFormat).startsWith(letters, Qt::CaseInsensitive))
            months.push_back(month);
    // The months stand in calendar order, which Value relies on when it takes the first: "Ju"
    // gives 6 and 7, "Ma" gives 3 and 5. No match gives an empty list.
    return months;
}

int DaysInMonth(int year, int month)
{
    // An invalid year or month gives 0 days, so Possible finds no day that fits it.
    return QDate(year, month, 1).daysInMonth();
}

} // namespace

DateTyping::DateTyping(const QString& displayFormat)
{
    QString literal;
    bool usable = true;
    // Each slot is stored with the literal text before it, and the text after the last slot
    // follows the loop, so there is one separator more than slots. "dd-MMM-yyyy" gives the slots
    // dd, MMM, yyyy and the separators "", "-", "-", "".
    for (qsizetype i = 0; i < displayFormat.size();) {
        const QChar c = displayFormat.at(i);
        if (c == QLatin1Char('\'')) {
            qsizetype end = displayFormat.indexOf(QLatin1Char('\''), i + 1);
            // A quote that is never closed makes the rest of the format literal.
            if (end < 0)
                end = displayFormat.size();
            literal += displayFormat.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!c.isLetter()) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < displayFormat.size() && displayFormat.at(j) == c)
            ++j;
        const QString token = displayFormat.mid(i, j - i);
        i = j;
        // Three or four d's stand for a weekday's name, so they make the format unusable.
        if (c == QLatin1Char('d') && token.size() <= 2)
            slots_.push_back({Kind::Day, token});
        else if (c == QLatin1Char('M'))
            slots_.push_back({Kind::Month, token});
        else if (c == QLatin1Char('y'))
            slots_.push_back({Kind::Year, token});
        else
            usable = false; // a time, a weekday's name: not typed part by part here
        separators_.append(literal);
        literal.clear();
    }
    separators_.append(literal);
    // Three slots with each kind present means each occurs exactly once. The other methods index
    // with SlotOf unchecked and depend on this.
    if (usable && slots_.size() == 3 && SlotOf(Kind::Day) >= 0 && SlotOf(Kind::Month) >= 0 &&
        SlotOf(Kind::Year) >= 0)
        return;
    // Empty slots are how a refused format is told: Usable looks at nothing but their number.
    slots_.clear();
    separators_.clear();
}

int DateTyping::SlotOf(Kind kind) const
{
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (slots_[slot].kind == kind)
            return static_cast<int>(slot);
    return -1;
}

bool DateTyping::IsSeparator(QChar c) const
{
    if (QStringLiteral("-/. ").contains(c))
        return true;
    // A letter or digit inside a quoted literal does not separate, because it may belong to a part
    // being typed.
    if (c.isLetterOrNumber())
        return false;
    for (const QString& separator : separators_)
        if (separator.contains(c))
            return true;
    return false;
}

void DateTyping::Start(const QDate& shown, int part, const QDate& first, const QDate& last)
{
    state_ = State{};
    noDate_ = false;
    begun_ = false;
    // An index outside the slots starts the entry in the first part.
    state_.part = (part >= 0 && part < static_cast<int>(slots_.size())) ? part : 0;
    // The parts not typed take their values from this date, so it has to be a valid one.
    shown_ = shown.isValid() ? shown : QDate::currentDate();
    firstYear_ = first.isValid() ? first.year() : 1;
    lastYear_ = last.isValid() ? last.year() : 9999;
    active_ = Usable();
}

bool DateTyping::Type(QChar c)
{
    if (!active_)
        return false;
    if (noDate_) {
        KeepAsTyped(c);
        return false;
    }
    // The branches below change state_ before they know whether the key fits, so a refused key
    // needs this copy to undo them.
    const State before = state_;
    bool taken = false;
    if (IsSeparator(c)) {
        taken = Separate();
    } else if (GoesOnWithMonthName(c)) {
        state_.typed[state_.part - 1] += c; // "Apr", "April": the month that filled at "Ap"
        taken = true;
    } else {
        // "1Apr26": letters after the day's digits, or digits after the month's letters, end
        // the part and begin the next one.
        const QString& typed = state_.typed[state_.part];
        // In "1Apr26" the 1 does not fill the day, as 10 to 19 are still possible, so the A ends
        // it here. A lone "0" cannot end, and a letter after it is refused.
        if (!typed.isEmpty() && IsAsciiDigit(c) != IsAsciiDigit(typed.at(0)) &&
            state_.part + 1 < static_cast<int>(slots_.size()) && CanEnd(state_.part)) {
            ++state_.part;
            state_.afterFill = false;
        }
        taken = TypeIntoPart(c);
    }
    if (!taken) {
        state_ = before;
        if (!begun_)
            return false; // a stray key before the first part is refused alone
        // The entry stays dateless until Start. For "31-Apr-26", "A" passes because August has 31
        // days, "p" leaves only April and fails, and the remaining keys are merely collected.
        noDate_ = true;
        KeepAsTyped(c);
    }
    begun_ = true;
    return taken;
}

// A key of an entry that makes no date: shown where it was typed. A separator goes on to the next
// part; a letter after digits or a digit after letters, and a third digit of a day or a month,
// begin the next part.
void DateTyping::KeepAsTyped(QChar c)
{
    const int last = static_cast<int>(slots_.size()) - 1;
    if (IsSeparator(c)) {
        if (state_.afterFill)
            state_.afterFill = false;
        else if (state_.part < last)
            ++state_.part;
        return;
    }
    const QString& typed = state_.typed[state_.part];
    const bool digit = IsAsciiDigit(c);
    // In the last part there is nowhere to go on to, so even a key that finds the part full is
    // added to it.
    const bool full = !typed.isEmpty() &&
                      (digit != IsAsciiDigit(typed.at(0)) ||
                       (digit && typed.size() >= 2 && slots_[state_.part].kind != Kind::Year));
    if (full && state_.part < last)
        ++state_.part;
    state_.typed[state_.part] += c;
    state_.afterFill = false;
}

bool DateTyping::GoesOnWithMonthName(QChar c) const
{
    // A month that filled has already moved the entry to the next part, so its letters are found
    // one slot back.
    if (!IsAsciiLetter(c) || !state_.afterFill || state_.part == 0 ||
        slots_[state_.part - 1].kind != Kind::Month)
        return false;
    const QString& month = state_.typed[state_.part - 1];
    // Comparing the lists accepts a letter only while the name still fits: after "Ap" an "r"
    // leaves April alone, but an "x" leaves no month and is not taken here.
    return !month.isEmpty() && IsAsciiLetter(month.at(0)) &&
           MonthsStartingWith(month + c) == MonthsStartingWith(month);
}

bool DateTyping::Separate()
{
    // Typing "01" has already moved on to the next part; without this the "-" of "01-04" would
    // skip the month.
    if (state_.afterFill) {
        state_.afterFill = false; // the separator that closes the part just filled
        return true;
    }
    if (!CanEnd(state_.part))
        return false;
    // In the last part a separator is accepted but moves nothing.
    if (state_.part + 1 < static_cast<int>(slots_.size()))
        ++state_.part;
    // A part passed over keeps its shown value, which must still make a date with the others.
    return Possible();
}

bool DateTyping::TypeIntoPart(QChar c)
{
    const int slot = state_.part;
    const QString typed = state_.typed[slot] + c;
    // The first character settles whether the part is a number or a name; a mixture is refused.
    const bool digits = IsAsciiDigit(typed.at(0));
    for (const QChar x : typed)
        if (digits ? !IsAsciiDigit(x) : !IsAsciiLetter(x))
            return false;
    const int number = digits ? typed.toInt() : 0;
    switch (slots_[slot].kind) {
    case Kind::Day:
        // A single "0" is let through as the start of 01 to 09, while "00" and "32" are refused.
        if (!digits || typed.size() > 2 || (typed.size() == 2 && (number < 1 || number > 31)))
            return false;
        break;
    case Kind::Month:
        if (digits ? typed.size() > 2 || (typed.size() == 2 && (number < 1 || number > 12))
                   : MonthsStartingWith(typed).empty())
            return false;
        break;
    case Kind::Year:
        if (!digits || typed.size() > 4)
            return false;
        // Three digits are not held against the range, since the fourth still decides the year.
        if (typed.size() == 4 && (number < firstYear_ || number > lastYear_))
            return false;
        if (typed.size() <= 2 &&
            (YearOfTwoDigits(number) < firstYear_ || YearOfTwoDigits(number) > lastYear_))
            return false;
        break;
    }
    // Possible reads the new text from state_, so it is stored first; on failure Type restores the
    // copy.
    state_.typed[slot] = typed;
    state_.afterFill = false;
    if (!Possible())
        return false;
    // The last part stays current when it is full, so afterFill is set only where there is a next
    // part.
    if (Filled(slot) && slot + 1 < static_cast<int>(slots_.size())) {
        ++state_.part;
        state_.afterFill = true;
    }
    return true;
}

bool DateTyping::CanEnd(int slot) const
{
    const QString& typed = state_.typed[slot];
    // A part left empty keeps its shown value and may be passed over.
    if (typed.isEmpty())
        return true;
    // One, two or four digits make a year, three do not.
    if (slots_[slot].kind == Kind::Year)
        return typed.size() != 3;
    return Value(slots_[slot].kind) != 0;
}

bool DateTyping::Filled(int slot) const
{
    const QString& typed = state_.typed[slot];
    const bool digits = !typed.isEmpty() && IsAsciiDigit(typed.at(0));
    switch (slots_[slot].kind) {
    case Kind::Day:
        // No day of two digits begins with 4 to 9, so "4" is complete, while "3" waits for a
        // possible 30 or 31.
        return typed.size() == 2 || (typed.size() == 1 && typed.toInt() >= 4);
    case Kind::Month:
        if (!digits)
            return MonthsStartingWith(typed).size() == 1;
        // Only 10, 11 and 12 have two digits, so "2" to "9" are complete and "1" waits.
        return typed.size() == 2 || (typed.size() == 1 && typed.toInt() >= 2);
    case Kind::Year:
        // In the last place two digits leave the year open, so "20" can still grow into "2026".
        return typed.size() == 4 ||
               (typed.size() == 2 && slot + 1 < static_cast<int>(slots_.size()));
    }
    return false;
}

int DateTyping::Value(Kind kind) const
{
    const QString& typed = state_.typed[SlotOf(kind)];
    switch (kind) {
    case Kind::Day:
        return typed.isEmpty() ? shown_.day() : typed.toInt();
    case Kind::Month:
        if (typed.isEmpty())
            return shown_.month();
        if (IsAsciiDigit(typed.at(0)))
            return typed.toInt();
        // Letters that fit several months count as the earliest: "J" is January until "Ju" makes
        // it June.
        if (const std::vector<int> months = MonthsTyped(); !months.empty())
            return months.front();
        return 0;
    case Kind::Year:
        if (typed.isEmpty())
            return shown_.year();
        if (typed.size() <= 2)
            return YearOfTwoDigits(typed.toInt());
        return typed.size() == 4 ? typed.toInt() : 0;
    }
    return 0;
}

// The months the letters typed may stand for, in the order of the year: "A" shows April.
std::vector<int> DateTyping::MonthsTyped() const
{
    return MonthsStartingWith(state_.typed[SlotOf(Kind::Month)]);
}

// Whether the parts typed, with the shown values of the parts passed over, can still make a
// date once the parts ahead are typed. A part ahead that is not typed yet, or is half typed, may
// become anything: a day of 31 waits for its month, the 29th of February for its year.
bool DateTyping::Possible() const
{
    // An open part sets no limit: an untyped part from the current one on, a year of one or three
    // digits, or a lone "0". An untyped part before the current one counts with its shown value,
    // so over a shown 31 March a 4 typed in the month is refused when the day comes first.
    const auto open = [this](Kind kind) {
        const int slot = SlotOf(kind);
        const QString& typed = state_.typed[slot];
        if (typed.isEmpty())
            return slot >= state_.part;
        if (kind == Kind::Year)
            return typed.size() == 1 || typed.size() == 3;
        return IsAsciiDigit(typed.at(0)) && typed.toInt() == 0;
    };
    const int day = open(Kind::Day) ? 1 : Value(Kind::Day);
    // Letters keep all their months as candidates and one that fits is enough: day 31 with "J"
    // passes on January, day 30 with "F" fails.
    std::vector<int> months;
    if (open(Kind::Month))
        months = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    else if (const QString& typed = state_.typed[SlotOf(Kind::Month)];
             !typed.isEmpty() && !IsAsciiDigit(typed.at(0)))
        months = MonthsTyped();
    else
        months = {Value(Kind::Month)};
    // With the year open, 29 February passes; a year typed as 2026 then refuses it.
    const int year = open(Kind::Year) ? 2000 : Value(Kind::Year); // 2000: a leap year
    for (const int month : months)
        if (day <= DaysInMonth(year, month))
            return true;
    return false;
}

QDate DateTyping::Date() const
{
    if (noDate_)
        return {};
    const int day = Value(Kind::Day);
    const int month = Value(Kind::Month);
    const int year = Value(Kind::Year);
    if (day == 0 || month == 0 || year == 0)
        return {};
    // A combination such as 31 February, still waiting for its month, comes out as an invalid
    // QDate.
    return QDate(year, month, day);
}

QString DateTyping::Shown(int slot) const
{
    const Slot& part = slots_[slot];
    const QString& typed = state_.typed[slot];
    if (part.kind == Kind::Year && !typed.isEmpty())
        return typed; // "2" is no year yet, and "02" a year nobody typed
    const int value = Value(part.kind);
    // A month above 12 gets here only through KeepAsTyped, as TypeIntoPart refuses "13".
    if (value == 0 || (part.kind == Kind::Month && value > 12))
        return typed; // half typed, or no month: as it stands
    const QLocale c = QLocale::c();
    switch (part.kind) {
    case Kind::Day:
        // With "dd" a typed "4" is shown as "04", so the text may be longer than what was typed.
        return part.token.size() == 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                                      : QString::number(value);
    case Kind::Month:
        if (part.token.size() >= 4)
            return c.monthName(value, QLocale::LongFormat);
        if (part.token.size() == 3)
            return c.monthName(value, QLocale::ShortFormat);
        return part.token.size() == 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                                      : QString::number(value);
    case Kind::Year:
        if (part.token.size() >= 4)
            return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
        return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
    }
    return {};
}

QString DateTyping::Text() const
{
    // An unusable format has no separators and no slots, so the text is empty.
    QString text = separators_.value(0);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        text += Shown(static_cast<int>(slot)) + separators_.value(static_cast<int>(slot) + 1);
    return text;
}

int DateTyping::PartStart() const
{
    int start = static_cast<int>(separators_.value(0).size());
    // Adds up the same pieces as Text, so the position holds for the shown text: in "dd-MMM-yyyy"
    // the year starts at 2 + 1 + 3 + 1 = 7.
    for (int slot = 0; slot < state_.part; ++slot)
        start += static_cast<int>(Shown(slot).size() + separators_.value(slot + 1).size());
    return start;
}

int DateTyping::PartLength() const
{
    // Measures the shown part: "A" under "MMM" appears as "Apr" and counts 3.
    return static_cast<int>(Shown(state_.part).size());
}
