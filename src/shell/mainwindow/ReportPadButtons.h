// The buttons of a report pad, stacked at left 0 one every 600 twips, each 495 high; every
// button but the last opens its report form, centred.
#pragma once

#include <QString>

class Form;
class QPushButton;
class SlidingPad;

struct ReportPadButton
{
    const char* caption;
    const char* form; // nullptr for "Close"
};

// Makes the eight buttons Command1..Command8 of the pad; the last one closes it.
void MakeReportPadButtons(Form& pad, const ReportPadButton (&buttons)[8], int width,
                          QPushButton* (&commands)[8], SlidingPad& slider);
