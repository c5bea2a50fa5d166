// A company opened for the report forms: the shipped report files in the program folder, the
// report connect string, and the company name on the main window's status bar.
#pragma once

#include "support/MastersFixture.h"

class ReportFormFixture : public MastersFixture
{
protected:
    void SetUp() override;
};
