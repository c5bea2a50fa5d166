// The report pad of the weaving reports, dropping down under "Reports...".
#pragma once

#include "shell/mainwindow/ReportPadButtons.h"

class Form2 : public ReportPadForm<Form2>
{
public:
    Form2();
};
