// The splash form: the first window of the process. Its fast timer steps the progress bar to 100
// with three captions on the way; its one-second timer runs the start-up routine, once.
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QTimer;
class ucProgressBar;

class frmWelcome : public FormOf<frmWelcome>
{
    Q_OBJECT
public:
    frmWelcome();

    ucProgressBar* ProgressBar1;
    QTimer* Timer1; // 1000 ms, running from the moment the form exists
    QTimer* Timer2; // 10 ms, started by the load event
    QLabel* lblVersion;

    void Timer1_Timer();
    void Timer2_Timer();
    bool StartUpDone() const { return startUpDone_; }

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool startUpDone_ = false;
};
