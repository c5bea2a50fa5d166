// A report pad that slides down from under the shortcut pad when it loads and slides up and
// unloads itself on "Close": one timer grows it 150 twips a tick, another shrinks it.
#pragma once

#include <QObject>

class Form;
class QTimer;

class SlidingPad : public QObject
{
public:
    // left and width in twips; the pad stops growing once its height reaches stopAt.
    SlidingPad(Form& pad, int left, int width, int stopAt);

    // Loading: placed under Form1 with height 0, then Timer1 starts.
    void Load();
    // "Close": the pad stops growing and starts to shrink.
    void Close();

    void Timer1_Timer();
    void Timer2_Timer();
    int PadHeight() const { return height_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* Timer2() const { return timer2_; }

private:
    void Place();

    Form& pad_;
    int left_;
    int width_;
    int stopAt_;
    int top_ = 0;
    int height_ = 0;
    QTimer* timer1_;
    QTimer* timer2_;
};
