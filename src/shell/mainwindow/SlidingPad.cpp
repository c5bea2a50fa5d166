/*
 * Animates a report pad with two 5 ms timers that share height_: Load starts the growing one, and
 * Close swaps it for the shrinking one, whose last tick unloads the pad.
 */
#include "shell/mainwindow/SlidingPad.h"

#include "platform/ui/Form.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/PadStyle.h"

#include <QTimer>

SlidingPad::SlidingPad(Form& pad, int left, int width, int stopAt)
    : QObject(&pad), pad_(pad), left_(left), width_(width), stopAt_(stopAt),
      timer1_(new QTimer(this)), timer2_(new QTimer(this))
{
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer1_->setInterval(5);
    timer2_->setInterval(5);
    connect(timer1_, &QTimer::timeout, this, &SlidingPad::Timer1_Timer);
    connect(timer2_, &QTimer::timeout, this, &SlidingPad::Timer2_Timer);
}

void SlidingPad::Place()
{
    pad_.Move(left_, top_, width_, height_);
}

void SlidingPad::Load()
{
    MakePadWindow(pad_);
    top_ = Form1::IsLoaded() ? Form1::Get().Height() : 915;
    height_ = 0;
    Place();
    timer1_->start();
}

void SlidingPad::Close()
{
    // Pressed while still growing: the growing stops, so the pad always ends by sliding up.
    timer1_->stop();
    timer2_->start();
}

void SlidingPad::Timer1_Timer()
{
    // The test comes before the step, so the pad can end past stopAt_: with 1000 it reaches 1050
    // in seven ticks and the eighth stops the timer.
    if (height_ >= stopAt_) {
        timer1_->stop();
        return;
    }
    height_ += 150;
    Place();
}

void SlidingPad::Timer2_Timer()
{
    if (height_ <= 0) {
        timer2_->stop();
        pad_.Unload();
        return;
    }
    // The same step as the growth, so the height comes back to exactly 0.
    height_ -= 150;
    Place();
}
