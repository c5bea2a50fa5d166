/*
 * Shows the splash and starts the program from a timer instead of the constructor, so the event
 * loop is already running and the window can paint before StartUp occupies the thread. The
 * progress bar runs on a timer of its own and measures nothing of the start-up work: twenty steps
 * of 10 ms take it from 0 to 100 in about 200 ms, normally well before the one-second timer fires.
 * A DbError leaving StartUp is shown and ends the program.
 */
#include "shell/company/frmWelcome.h"

#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/modStartUp.h"
#include "shell/helpers/TwillPicture.h"
#include "shell/helpers/ucProgressBar.h"
#include "shell/mainwindow/mdimain.h"

#include <QLabel>
#include <QTimer>

frmWelcome::frmWelcome()
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setFixedSize(480, 300);
    SetCaption(QStringLiteral("Ruvo"));

    ProgressBar1 = new ucProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(15, 262, 449, 17);
    ProgressBar1->SetScrolling(1);
    ProgressBar1->SetColor(QColor(49, 106, 197));
    ProgressBar1->SetColor2(QColor(49, 106, 197));
    ProgressBar1->SetBrushStyle(0);

    lblVersion = new QLabel(QStringLiteral("Version 1.0"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(15, 236, 449, 20);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setStyleSheet(QStringLiteral("color: #e8eef8;"));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10);
    connect(Timer2, &QTimer::timeout, this, &frmWelcome::Timer2_Timer);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmWelcome::Timer1_Timer);
    Timer1->start();
}

void frmWelcome::Form_Load()
{
    // Nothing sets the pointer back: the splash is soon behind the main window.
    setCursor(Qt::WaitCursor);
    Timer2->start();
}

void frmWelcome::Timer2_Timer()
{
    // Counting from 0, the tick that finds 90 moves on to 95 with the timer running; the next
    // finds 95, stops the timer and sets 100.
    if (ProgressBar1->Value() > 94)
        Timer2->stop(); // this tick still takes the bar to 100
    ProgressBar1->SetValue(ProgressBar1->Value() + 5);
    // The cases match exact values, so each must be one the step of 5 lands on: from 0, 25 comes
    // on the fifth tick and 65 on the thirteenth. A different step needs these checked again.
    switch (ProgressBar1->Value()) {
    case 25:
        SetCaption(QStringLiteral("Please Wait....."));
        break;
    case 65:
        SetCaption(QStringLiteral("Load Database....."));
        break;
    case 90:
        SetCaption(QStringLiteral("Load Reports......"));
        break;
    default:
        break;
    }
}

void frmWelcome::Timer1_Timer()
{
    if (startUpDone_)
        return;
    // Set before StartUp is called, so a tick delivered while it is still running returns at once;
    // StartUpDone() therefore tells that the routine has begun.
    startUpDone_ = true;
    Timer1->stop(); // every later tick would do nothing
    try {
        StartUp();
    } catch (const DbError& e) {
        // The company list cannot be opened: nothing can be done without it.
        MsgBox(e.Text(), vbCritical);
        mdimain::EndProgram()();
    }
}

void frmWelcome::paintEvent(QPaintEvent*)
{
    PaintTwillPicture(*this, 50, 80, 36);
}
