// Dates typed into a date picker as people type them, on a plain picker and on one with a tick
// box: "-", "/", "." and the blank go on to the next part of the same date and never out of the
// picker, the month is typed by number or by name, the year in two digits or four. What cannot be
// a date is refused whole: the picker keeps the date it had. A time's separators stay in its
// picker too.
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "support/FormDriver.h"

#include <QDate>
#include <QLineEdit>
#include <QTime>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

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
        layout->addWidget(dtDate);
        layout->addWidget(txtNext);
        window.setObjectName(QStringLiteral("PickerWindow"));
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
    for (const bool tickBox : {false, true}) {
        for (const TypedDate& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (tickBox ? " (tick box)" : ""));
            PickerWindow picker(tickBox);
            picker.Begin(IsoDate(c.shown));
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

// Nothing typed after a refused key lands in another part: "32-04-26" is not the 3rd of April.
// While it is typed the picker holds the date it had, and it shows that date again on leaving.
TEST(DateTyping, WhatCannotBeADateIsRefusedAndThePickerKeepsItsDate)
{
    const char* const typings[] = {
        "32-04-26", // no 32nd
        "00-04-26", // no day 0
        "31-04-26", // April has 30 days
        "31Apr26",
        "29-02-25",     // 2025 has no 29th of February
        "1-13-26",      // no 13th month
        "1-Xyz-26",     // no such month
        "01-Apr-20266", // five digits of year
        "01-Apr-202",   // three
    };
    const QDate shown(2026, 2, 15);
    for (const bool tickBox : {false, true}) {
        for (const char* typed : typings) {
            SCOPED_TRACE(std::string(typed) + (tickBox ? " (tick box)" : ""));
            PickerWindow picker(tickBox);
            picker.Begin(shown);
            TypeKeys(QString::fromLatin1(typed));
            EXPECT_EQ(FocusedName(), "dtDate");
            EXPECT_EQ(Held(*picker.dtDate), "2026-02-15");
            Press(Qt::Key_Tab);
            EXPECT_EQ(Held(*picker.dtDate), "2026-02-15");
            EXPECT_EQ(picker.dtDate->text(), FormatDate(shown));
        }
    }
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
