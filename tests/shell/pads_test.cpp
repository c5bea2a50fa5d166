/*
 * Opens the report pads from the shortcut pad's buttons and checks how they slide down, stay open
 * and slide up again. Timer1 drives the growing and Timer2 the closing; the tests call the timer
 * handlers themselves, so the number of steps does not depend on the clock. A pad's form is
 * unloaded at the end of its upward slide, which is what the closing loops wait for.
 */
#include "ShellFixture.h"

#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/Form2.h"
#include "shell/mainwindow/Form3.h"
#include "shell/mainwindow/SlidingPad.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"

#include <QPushButton>
#include <QTimer>

namespace {

class PadTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        mdimain::Get().show();
        Form1::Get().Show();
    }
};

TEST_F(PadTest, ShortcutPadHasItsFourteenButtons)
{
    QStringList captions;
    for (int n = 1; n <= 14; ++n)
        captions << Form1::Get().Command(n)->text();
    EXPECT_EQ(captions,
              QStringList({"Purchase Entry", "Reports...", "Sales Entry", "Beam Entry",
                           "Taka Entry", "Purchase OutStanding", "T.P Entry", "Challan Entry",
                           "Jobworke Entry..", "Attendance Entry", "Return Taka Utility",
                           "SlipBook Entry", "Cheque Book Entry", "Sale OutStanding"}));
    EXPECT_EQ(Form1::Get().Left(), 0);
    EXPECT_EQ(Form1::Get().Top(), 0);
}

// Grows the pad tick by tick until its timer stops; returns the number of growing ticks.
int Grow(SlidingPad& pad)
{
    // The tick that stops the timer is not counted, so the handler runs once more than the number
    // returned.
    int ticks = 0;
    while (pad.Timer1()->isActive()) {
        pad.Timer1_Timer();
        if (pad.Timer1()->isActive())
            ++ticks;
    }
    return ticks;
}

TEST_F(PadTest, ReportPadsSlideDownToTheirHeightsAndUpUntilUnloaded)
{
    Click(Form1::Get(), "Command2");
    ASSERT_TRUE(Form2::IsLoaded());
    SlidingPad& pad2 = Form2::Get().Pad();
    pad2.Timer1()->stop();
    pad2.Timer1()->start();
    // 33 ticks to 4950 and, for the other pad below, 32 to 4800 both come to 150 a tick.
    EXPECT_EQ(Grow(pad2), 33);
    EXPECT_EQ(pad2.PadHeight(), 4950);
    EXPECT_EQ(Form2::Get().Left(), 105);

    Click(Form1::Get(), "Command9");
    SlidingPad& pad3 = Form3::Get().Pad();
    EXPECT_EQ(Grow(pad3), 32);
    EXPECT_EQ(pad3.PadHeight(), 4800);

    Click(Form2::Get(), "Command8"); // Close
    EXPECT_TRUE(pad2.Timer2()->isActive());
    // Checked before every tick, because the tick that unloads Form2 has to be the last one made
    // on its pad.
    while (Form2::IsLoaded())
        pad2.Timer2_Timer();
    EXPECT_TRUE(Form3::IsLoaded());
}

TEST_F(PadTest, ReportsPressedAgainShowsTheOpenPadUnchanged)
{
    Click(Form1::Get(), "Command2");
    SlidingPad& pad = Form2::Get().Pad();
    // Two ticks leave the pad partly grown, so a pad that started over or jumped to full height
    // would show in the comparison.
    pad.Timer1_Timer();
    pad.Timer1_Timer();
    const int height = pad.PadHeight();
    Click(Form1::Get(), "Command2");
    EXPECT_EQ(&Form2::Get().Pad(), &pad);
    EXPECT_EQ(pad.PadHeight(), height);
}

TEST_F(PadTest, ClosePressedWhileGrowingSlidesUp)
{
    Click(Form1::Get(), "Command2");
    SlidingPad& pad = Form2::Get().Pad();
    pad.Timer1_Timer();
    pad.Close();
    // Growing must stop at once, or the two timers would pull the height in opposite directions.
    EXPECT_FALSE(pad.Timer1()->isActive());
    while (Form2::IsLoaded())
        pad.Timer2_Timer();
    SUCCEED();
}

} // namespace
