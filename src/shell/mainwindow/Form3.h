// The report pad of the jobwork reports, dropping down under "Jobworke Entry..".
#pragma once

#include "shell/mainwindow/ReportPadButtons.h"

class Form3 : public ReportPadForm<Form3>
{
public:
    Form3();
};
