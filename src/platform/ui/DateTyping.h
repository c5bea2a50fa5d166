// A date typed into a date picker as people type dates: "01-04-26", "1/4/26", "01-Apr-2026",
// "1.4.26", "01 Apr 26", "01Apr26". The parts are typed in the order of the display format. A
// separator ("-", "/", ".", a blank, or one of the format's own) ends the part being typed and goes
// on to the next part of the same date; one typed right after a part that filled itself up (two
// digits of the day, "Apr") closes that part and moves nothing. The month is typed as its number or
// as the start of its name ("Apr", "April"), the year as one or two digits (YearOfTwoDigits) or as
// four.
//
// A key after which no date can come of the parts typed makes the whole entry no date. The keys
// after it still go into their parts as typed, so that the picker shows what was typed
// ("31-Apr-26"), but the entry makes no date again, and nothing typed after that key lands in
// another part than the one meant. A part whose date is still open (day 31 while February is shown
// and the month not typed yet) is shown as typed until the next parts make it a date; an entry
// left so makes no date either. A year is shown as it is typed ("2", "202"), never as a year made
// of the digits typed so far ("02").
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class DateTyping
{
public:
    explicit DateTyping(const QString& displayFormat = {});

    // Whether the display format is a day, a month and a year and nothing else to type.
    bool Usable() const { return slots_.size() == 3; }

    // A new entry over the shown date, beginning in the part at that index (display order); the
    // parts before it keep their shown values. Years outside first..last are refused.
    void Start(const QDate& shown, int part, const QDate& first, const QDate& last);
    void Stop() { active_ = false; }
    bool Active() const { return active_; }

    // One typed character; false when it makes the entry no date (it is kept as typed), or when
    // it is a stray key before the first part (nothing changed).
    bool Type(QChar c);
    // Whether a key of this entry was taken.
    bool Begun() const { return begun_; }

    // The index of the part being typed.
    int Part() const { return state_.part; }
    // The date shown when the entry began.
    QDate Before() const { return shown_; }
    // The date typed so far; invalid while a part is half typed or the parts make no date, and
    // after a key that made the entry no date.
    QDate Date() const;
    // The text a picker shows for what is typed, and where the part being typed is in it.
    QString Text() const;
    int PartStart() const;
    int PartLength() const;

    // Whether c ends a part: "-", "/", ".", a blank or a separator of the display format.
    bool IsSeparator(QChar c) const;

private:
    enum class Kind
    {
        Day,
        Month,
        Year
    };
    struct Slot
    {
        Kind kind;
        QString token; // "dd", "MMM", "yy", ...
    };
    struct State
    {
        int part = 0;
        bool afterFill = false; // the part before filled itself up and nothing is typed since
        std::array<QString, 3> typed;
    };

    bool Separate();
    bool GoesOnWithMonthName(QChar c) const;
    bool TypeIntoPart(QChar c);
    void KeepAsTyped(QChar c);
    bool CanEnd(int slot) const;
    bool Filled(int slot) const;
    bool Possible() const;
    int SlotOf(Kind kind) const;
    // The value of a part: what is typed, or the shown value; 0 while half typed.
    int Value(Kind kind) const;
    std::vector<int> MonthsTyped() const;
    QString Shown(int slot) const;

    std::vector<Slot> slots_;
    QStringList separators_; // before each part, and after the last
    QDate shown_;
    int firstYear_ = 1;
    int lastYear_ = 9999;
    bool active_ = false;
    bool noDate_ = false; // a key made the entry no date
    bool begun_ = false;  // a key of this entry was taken
    State state_;
};
