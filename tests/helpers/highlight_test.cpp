/*
 * Checks which controls on a form carry the focus colour as highlight calls and focus changes move
 * it about. Most tests call HighlightCurrentControl on a form that is not shown and then read the
 * colours back, so the call alone must paint the new control and clear the last one. The final
 * test shows the form and moves the real focus, to see what changes without a call.
 */
#include "platform/ui/DTPicker.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A form with the kinds of controls the highlight walks.
struct HighlightForm : ::testing::Test
{
    HighlightForm()
    {
        txtName = Make<QLineEdit>("txtName");
        txtRate = Make<QLineEdit>("txtRate");
        txtGrey = Make<QLineEdit>("txtGrey");
        SetBackColor(*txtGrey, grey);
        for (int i = 0; i < 3; ++i)
            cmd[i] = Make<QPushButton>(QStringLiteral("cmd(%1)").arg(i));
        opt0 = Make<QRadioButton>("optCategory(0)");
        opt1 = Make<QRadioButton>("optCategory(1)");
        dtDate = Make<DTPicker>("dtDate");
    }
    // The object name has to match what a test passes to HighlightCurrentControl: "cmd" with index
    // 1 stands for cmd(1). The form is the parent and deletes the control.
    template <class T> T* Make(const QString& name)
    {
        auto* w = new T(&form);
        w->setObjectName(name);
        return w;
    }
    static bool Green(const QWidget* w) { return BackColor(*w) == FocusColour; }

    const QColor grey{192, 192, 192};
    QWidget form;
    QLineEdit *txtName, *txtRate, *txtGrey;
    QPushButton* cmd[3];
    QRadioButton *opt0, *opt1;
    DTPicker* dtDate;
};

TEST_F(HighlightForm, FocusMovesTheGreenFromBoxToRecordButtonToTheNextButton)
{
    HighlightCurrentControl(form, "txtName", 0);
    EXPECT_TRUE(Green(txtName));

    HighlightCurrentControl(form, "cmd", 1);
    EXPECT_FALSE(Green(txtName));
    EXPECT_EQ(BackColor(*txtName), QPalette().color(QPalette::Base));
    EXPECT_TRUE(Green(cmd[1]));
    EXPECT_FALSE(Green(cmd[0]));

    HighlightCurrentControl(form, "cmd", 2);
    EXPECT_TRUE(Green(cmd[2]));
    EXPECT_FALSE(Green(cmd[1]));
    EXPECT_EQ(BackColor(*cmd[1]), QPalette().color(QPalette::Button));
}

TEST_F(HighlightForm, ABoxColouredByItsFormKeepsItsColour)
{
    HighlightCurrentControl(form, "txtName", 0);
    HighlightCurrentControl(form, "txtRate", 0);
    EXPECT_EQ(BackColor(*txtGrey), grey);
    EXPECT_TRUE(Green(txtRate));
    EXPECT_FALSE(Green(txtName));
}

// Index 1 is passed, yet both buttons turn green, unlike the cmd array, where only the indexed
// button does.
TEST_F(HighlightForm, AnOptionArrayTurnsGreenTogether)
{
    HighlightCurrentControl(form, "optCategory", 1);
    EXPECT_TRUE(Green(opt0));
    EXPECT_TRUE(Green(opt1));
    HighlightCurrentControl(form, "txtName", 0);
    EXPECT_FALSE(Green(opt0));
    EXPECT_FALSE(Green(opt1));
}

TEST_F(HighlightForm, DatePickerCalendarGoesGreenAndBackToWindowColourOnEveryChange)
{
    HighlightCurrentControl(form, "dtDate", 0);
    EXPECT_EQ(CalendarBackColor(*dtDate), FocusColour);
    // This overwrites the green, so the next call cannot tell by its colour that the calendar was
    // highlighted.
    SetCalendarBackColor(*dtDate, QColor(10, 20, 30)); // never green, still reset
    HighlightCurrentControl(form, "txtName", 0);
    EXPECT_EQ(CalendarBackColor(*dtDate), QPalette().color(QPalette::Base));
}

// Inside the shown form the green follows the focus: a control without a highlight of its own
// takes it away, and moving within an option array keeps the array green.
TEST_F(HighlightForm, AFocusChangeLeavesTheGreenOnTheFocusedControlOnly)
{
    // setFocus gives a widget the focus only in the active window, so the form is shown and
    // activated first.
    form.show();
    QApplication::setActiveWindow(&form);
    txtName->setFocus();
    HighlightCurrentControl(form, "txtName", 0);
    ASSERT_TRUE(Green(txtName));
    txtRate->setFocus(); // no highlight of its own
    EXPECT_FALSE(Green(txtName));

    opt1->setFocus();
    HighlightCurrentControl(form, "optCategory", 1);
    // No highlight call follows here or for cmd[0]: the focus change alone must keep the array
    // green, then clear it.
    opt0->setFocus();
    EXPECT_TRUE(Green(opt0));
    EXPECT_TRUE(Green(opt1));
    cmd[0]->setFocus();
    EXPECT_FALSE(Green(opt0));
    EXPECT_FALSE(Green(opt1));
}

} // namespace
