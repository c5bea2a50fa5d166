// Dates typed into a date picker as people type them, on a plain picker and on one with a tick
// box: "-", "/", "." and the blank go on to the next part of the same date and never out of the
// picker, the month is typed by number or by name, the year in two digits or four. What cannot be
// a date is shown as typed and refused aloud: the picker keeps the date it had and the focus until
// a date is typed or Esc takes the old one back. A time's separators stay in its picker too.
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A window with a picker and the box after it, as a form has them.
class PickerWindow
{
public:
    explicit PickerWindow(bool tickBox, int format = dtpShortDate)
    {
        auto* layout = new QVBoxLayout(&window);
        dtDate = new DTPicker(&window);
        dtDate->setObjectName(QStringLiteral("dtDate"));
        dtDate->SetFormat(format);
        dtDate->SetCheckBox(tickBox);
        auto* txtNext = new QLineEdit(&window);
        txtNext->setObjectName(QStringLiteral("txtNext"));
        auto* cmdOK = new QPushButton(QStringLiteral("OK"), &window);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        QObject::connect(cmdOK, &QPushButton::clicked, [this] { ++clicks; });
        layout->addWidget(dtDate);
        layout->addWidget(txtNext);
        layout->addWidget(cmdOK);
        window.setObjectName(QStringLiteral("PickerWindow"));
        window.setWindowTitle(QStringLiteral("Date Entry"));
        window.show();
        Activate(window);
    }

    // Shows the date, and focuses the picker as the user does; a picker with a tick box starts
    // unticked and Space ticks it, as with a leaving date.
    void Begin(const QDate& shown)
    {
        dtDate->SetValue(shown);
        if (dtDate->CheckBox())
            dtDate->SetValue(QVariant());
        Focus(window, QStringLiteral("dtDate"));
        if (dtDate->CheckBox()) {
            Press(Qt::Key_Space);
            EXPECT_TRUE(dtDate->Checked());
        }
    }

    QWidget window;
    DTPicker* dtDate = nullptr;
    int clicks = 0; // of the OK button
};

struct TypedDate
{
    const char* shown;
    const char* typed;
    const char* kept;
};

QDate IsoDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// What the picker holds, as "2026-04-01" ("" when unticked), for readable failures.
QString Held(const DTPicker& picker)
{
    return picker.Value().toDate().toString(Qt::ISODate);
}

TEST(DateTyping, ADateTypedWithAnySeparatorIsTheDateTyped)
{
    const TypedDate cases[] = {
        {"2026-12-15", "01-Apr-26", "2026-04-01"},
        {"2026-12-15", "01/04/26", "2026-04-01"},
        {"2026-12-15", "01-04-26", "2026-04-01"},
        {"2026-12-15", "1/4/26", "2026-04-01"},
        {"2026-12-15", "01-Apr-2026", "2026-04-01"},
        {"2026-12-15", "1.4.26", "2026-04-01"},
        {"2026-12-15", "01 Apr 26", "2026-04-01"},
        {"2026-12-15", "01Apr26", "2026-04-01"},
        {"2026-12-15", "1Apr26", "2026-04-01"},
        {"2026-12-15", "010426", "2026-04-01"},
        {"2026-12-15", "4-5-26", "2026-05-04"},           // a 4 fills the day; the "-" closes it
        {"2026-12-15", "5 september 2026", "2026-09-05"}, // the whole month name
        {"2026-12-15", "7", "2026-12-07"},                // a day alone keeps the month and year
        {"2026-12-15", "-4", "2026-04-15"},               // a separator first passes over the day
        {"2026-12-15", "+01-Apr-26", "2026-04-01"},       // a stray key before the date alone
        {"2026-02-15", "31/3/26", "2026-03-31"},          // the 31st waits for its month
        {"2026-02-15", "29.2.24", "2024-02-29"},          // the 29th of February for its year
        {"2026-12-15", "1/4/99", "1999-04-01"},
        {"2026-12-15", "1/1/30", "1930-01-01"},
        {"2010-04-01", "31-3-29", "2029-03-31"},
    };
    // On the main keys, then with the number pad's digits, point and minus.
    for (const int run : {0, 1, 2, 3}) {
        const bool tickBox = run & 1;
        const bool keypad = run & 2;
        for (const TypedDate& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (tickBox ? " (tick box)" : "") +
                         (keypad ? " (number pad)" : ""));
            PickerWindow picker(tickBox);
            picker.Begin(IsoDate(c.shown));
            if (keypad)
                TypeOnKeypad(QString::fromLatin1(c.typed));
            else
                TypeKeys(QString::fromLatin1(c.typed));
            EXPECT_EQ(FocusedName(), "dtDate"); // no separator left the picker
            EXPECT_EQ(Held(*picker.dtDate), c.kept);
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusedName(), "txtNext");
            EXPECT_EQ(Held(*picker.dtDate), c.kept);
            EXPECT_EQ(picker.dtDate->text(), FormatDate(IsoDate(c.kept)));
        }
    }
}

// Nothing typed after the key that makes no date lands in another part: "32-04-26" is not the 3rd
// of April. The picker shows what was typed and holds the date it had; Enter, Tab, Shift+Tab and a
// click on the box or the button after it each say "Not A Valid Date..." and leave the focus in
// the picker, the button unpressed. Esc takes back the date shown before, and then the picker is
// left as ever.
TEST(DateTyping, WhatCannotBeADateIsRefusedAloudAndThePickerKeepsItsDateAndTheFocus)
{
    struct Impossible
    {
        const char* typed;
        const char* shown;
    };
    const Impossible cases[] = {
        {"32-04-26", "32-Apr-26"}, // no 32nd
        {"00-04-26", "00-Apr-26"}, // no day 0
        {"31-04-26", "31-Apr-26"}, // April has 30 days
        {"31Apr26", "31-Apr-26"},
        {"29-02-25", "29-Feb-25"},        // 2025 has no 29th of February
        {"29-02-27", "29-Feb-27"},        // nor 2027
        {"1-13-26", "01-13-26"},          // no 13th month
        {"1-Xyz-26", "01-Xyz-26"},        // no such month
        {"01-Apr-20266", "01-Apr-20266"}, // five digits of year
        {"01-Apr-202", "01-Apr-202"},     // three
        {"31", "31-Feb-26"},              // the 31st of the month shown
        {"310426", "31-Apr-26"},          // without separators
        {"31/4/2026", "31-Apr-2026"},     // the year as typed
    };
    const QDate shown(2026, 2, 15);
    const std::pair<const char*, std::function<void(PickerWindow&)>> ways[] = {
        {"Enter", [](PickerWindow&) { Press(Qt::Key_Return); }},
        {"Tab", [](PickerWindow&) { Press(Qt::Key_Tab); }},
        {"Shift+Tab", [](PickerWindow&) { Press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the next box",
         [](PickerWindow& picker) { PointAndClick(picker.window, QStringLiteral("txtNext")); }},
        {"a click on the button",
         [](PickerWindow& picker) { PointAndClick(picker.window, QStringLiteral("cmdOK")); }},
    };
    for (const bool tickBox : {false, true}) {
        for (const Impossible& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (tickBox ? " (tick box)" : ""));
            BoxScript boxes;
            PickerWindow picker(tickBox);
            picker.Begin(shown);
            TypeKeys(QString::fromLatin1(c.typed));
            EXPECT_EQ(FocusedName(), "dtDate");
            EXPECT_EQ(Held(*picker.dtDate), "2026-02-15");
            EXPECT_EQ(picker.dtDate->text(), QString::fromLatin1(c.shown));
            std::size_t told = 0;
            for (const auto& [way, leave] : ways) {
                SCOPED_TRACE(way);
                leave(picker);
                ASSERT_EQ(boxes.Shown().size(), ++told);
                EXPECT_EQ(boxes.Shown().back().prompt, "Not A Valid Date...");
                EXPECT_EQ(boxes.Shown().back().title, "Date Entry");
                EXPECT_EQ(boxes.Shown().back().icon, vbCritical);
                EXPECT_EQ(FocusedName(), "dtDate");
                EXPECT_EQ(Held(*picker.dtDate), "2026-02-15");
                EXPECT_EQ(picker.dtDate->text(), QString::fromLatin1(c.shown));
                EXPECT_EQ(picker.clicks, 0);
            }
            Press(Qt::Key_Escape);
            EXPECT_EQ(FocusedName(), "dtDate");
            EXPECT_EQ(picker.dtDate->text(), FormatDate(shown));
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusedName(), "txtNext");
            EXPECT_EQ(Held(*picker.dtDate), "2026-02-15");
            EXPECT_EQ(boxes.Shown().size(), told);
        }
    }
}

// After the message the next key begins a new date over the date held, from the day: that date is
// kept, a day alone with the month and year held.
TEST(DateTyping, ADateTypedAfterTheMessageIsKept)
{
    const TypedDate cases[] = {
        {"2026-02-15", "30-04-26", "2026-04-30"},
        {"2026-02-15", "7", "2026-02-07"},
        {"2026-02-15", "1/12/2026", "2026-12-01"},
    };
    for (const bool tickBox : {false, true}) {
        for (const TypedDate& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (tickBox ? " (tick box)" : ""));
            BoxScript boxes;
            PickerWindow picker(tickBox);
            picker.Begin(IsoDate(c.shown));
            TypeKeys(QStringLiteral("31-04-26"));
            Press(Qt::Key_Return);
            ASSERT_EQ(boxes.Prompts(), QStringList{QStringLiteral("Not A Valid Date...")});
            TypeKeys(QString::fromLatin1(c.typed));
            EXPECT_EQ(Held(*picker.dtDate), c.kept);
            Press(Qt::Key_Tab);
            EXPECT_EQ(FocusedName(), "txtNext");
            EXPECT_EQ(Held(*picker.dtDate), c.kept);
            EXPECT_EQ(picker.dtDate->text(), FormatDate(IsoDate(c.kept)));
            EXPECT_EQ(boxes.Shown().size(), 1u);
        }
    }
}

// While a date is typed the picker shows the parts typed and the parts of the date it had, never a
// year made of the digits typed so far ("29-Feb-02" for a "2" of 27).
TEST(DateTyping, WhileADateIsTypedNoYearIsShownThatNobodyTyped)
{
    struct Steps
    {
        const char* shown;
        const char* typed;
        std::vector<const char*> texts; // after each key
    };
    const Steps cases[] = {
        {"2026-04-01",
         "29-02-27",
         {"02-Apr-26", "29-Apr-26", "29-Apr-26", "29-0-26", "29-Feb-26", "29-Feb-26", "29-Feb-2",
          "29-Feb-27"}},
        {"2026-12-16",
         "31-04-26",
         {"03-Dec-26", "31-Dec-26", "31-Dec-26", "31-0-26", "31-Apr-26", "31-Apr-26", "31-Apr-2",
          "31-Apr-26"}},
        {"2026-12-16",
         "1-4-2026",
         {"01-Dec-26", "01-Dec-26", "01-Apr-26", "01-Apr-26", "01-Apr-2", "01-Apr-20", "01-Apr-202",
          "01-Apr-2026"}},
    };
    for (const Steps& c : cases) {
        SCOPED_TRACE(c.typed);
        BoxScript boxes;
        PickerWindow picker(false);
        picker.Begin(IsoDate(c.shown));
        const QString typed = QString::fromLatin1(c.typed);
        ASSERT_EQ(std::size_t(typed.size()), c.texts.size());
        for (qsizetype i = 0; i < typed.size(); ++i) {
            TypeKeys(typed.mid(i, 1));
            EXPECT_EQ(picker.dtDate->text(), QString::fromLatin1(c.texts[i])) << "after " << i + 1;
        }
        Press(Qt::Key_Escape);
    }
}

// Every month typed in digits, in one digit or two, after each separator, with a year of two digits
// or four: the date typed is the date kept. The 1 that begins months 10 to 12 is a month too.
TEST(DateTyping, EveryMonthTypedInDigitsIsTheMonthKept)
{
    BoxScript boxes; // a date refused would say so
    PickerWindow picker(false);
    const QDate shown(2026, 6, 15);
    picker.Begin(shown);
    for (int month = 1; month <= 12; ++month) {
        const int last = QDate(2025, month, 1).daysInMonth();
        for (const int day : {1, 15, last}) {
            for (const bool twoDigitMonth : {false, true}) {
                for (const QChar separator : QStringLiteral("-/. ")) {
                    for (const bool fourDigitYear : {false, true}) {
                        const QString typed =
                            QStringLiteral("%1%2%3%2%4")
                                .arg(day)
                                .arg(separator)
                                .arg(month, twoDigitMonth ? 2 : 1, 10, QLatin1Char('0'))
                                .arg(fourDigitYear ? QStringLiteral("2025") : QStringLiteral("25"));
                        SCOPED_TRACE(typed.toStdString());
                        TypeKeys(typed);
                        Press(Qt::Key_Tab);
                        EXPECT_EQ(FocusedName(), "txtNext");
                        EXPECT_EQ(Held(*picker.dtDate),
                                  QDate(2025, month, day).toString(Qt::ISODate));
                        picker.dtDate->SetValue(shown);
                        Press(Qt::Key_Backtab, Qt::ShiftModifier); // back to its day
                    }
                }
            }
        }
    }
    EXPECT_TRUE(boxes.Prompts().isEmpty()) << boxes.Prompts().join(u'|').toStdString();
}

// An arrow key after typing goes on from the part being typed; Space on a picker with a tick box
// unticks it while no date is being typed.
TEST(DateTyping, ArrowsAndTheTickBoxAfterTyping)
{
    PickerWindow picker(true);
    picker.Begin(QDate(2026, 11, 15));
    TypeKeys(QStringLiteral("01-"));
    Press(Qt::Key_Up); // the month
    EXPECT_EQ(Held(*picker.dtDate), "2026-12-01");
    Press(Qt::Key_Tab);
    Focus(picker.window, QStringLiteral("dtDate"));
    Press(Qt::Key_Space);
    EXPECT_TRUE(picker.dtDate->Value().isNull());
}

TEST(DateTyping, ATimeTypedWithItsSeparatorsStaysInThePicker)
{
    PickerWindow picker(false, dtpTime);
    picker.dtDate->SetValue(QTime(10, 30, 0));
    Focus(picker.window, QStringLiteral("dtDate"));
    TypeKeys(QStringLiteral("9:05:07 PM"));
    EXPECT_EQ(FocusedName(), "dtDate");
    EXPECT_EQ(picker.dtDate->Value(), QVariant(QTime(21, 5, 7)));
}

} // namespace
