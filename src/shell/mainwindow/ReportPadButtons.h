// The two report pads that drop down from the shortcut pad: eight buttons stacked at left 0, one
// every 600 twips, each 495 high; every button but the last opens its report form, centred, and
// the last ("Close") slides the pad up and unloads it.
#pragma once

#include "platform/ui/Form.h"
#include "shell/mainwindow/SlidingPad.h"

class QPushButton;

struct ReportPadButton
{
    const char* caption;
    const char* form; // nullptr for "Close"
};

// Makes the eight buttons Command1..Command8 of the pad.
void MakeReportPadButtons(Form& pad, const ReportPadButton (&buttons)[8], int width,
                          QPushButton* (&commands)[8], SlidingPad& slider);

template <class T> class ReportPadForm : public FormOf<T>
{
public:
    QPushButton* Command(int n) const { return commands_[n - 1]; }
    SlidingPad& Pad() const { return *pad_; }

protected:
    // left and width in twips; the pad stops growing once its height reaches stopAt.
    ReportPadForm(const char* name, int left, int width, int stopAt,
                  const ReportPadButton (&buttons)[8])
        : pad_(new SlidingPad(*this, left, width, stopAt))
    {
        this->setObjectName(QString::fromLatin1(name));
        MakeReportPadButtons(*this, buttons, width, commands_, *pad_);
    }
    void Form_Load() override { pad_->Load(); }

private:
    QPushButton* commands_[8] = {};
    SlidingPad* pad_;
};
