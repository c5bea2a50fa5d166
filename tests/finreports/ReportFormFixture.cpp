/*
 * Readies each test to print reports, on top of the masters set-up.
 */
#include "ReportFormFixture.h"

#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"
#include "support/ReportFiles.h"

void ReportFormFixture::SetUp()
{
    // Base first: Home() is read only after its set-up.
    MastersFixture::SetUp();
    ReadyToPrint(Home(), QStringLiteral("ABC"));
}
