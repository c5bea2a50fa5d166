/*
 * Fills in the worker card's form by keyboard, presses its report button and hands back the layout
 * that results.
 */
#include "WorkerCardFixture.h"

#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "shell/reporting/MillReportFrame.h"
#include "weaving/reports/frmLoomsWorkerCardReport.h"

#include <gtest/gtest.h>

// The two flags repeat what the option names say, so each row's names and flags must change
// together.
const std::array<WorkerCardFixture::CardLayout, 4> WorkerCardFixture::kCardLayouts = {{
    {"optPrintStylePortrait", "optNewPageNo", "219.rpt", false, false},
    {"optPrintStyleLandscape", "optNewPageNo", "220.rpt", true, false},
    {"optPrintStylePortrait", "optNewPageYes", "221.rpt", false, true},
    {"optPrintStyleLandscape", "optNewPageYes", "222.rpt", true, true},
}};

const LaidOutReport* WorkerCardFixture::PrintCard(const QDate& to, const char* style,
                                                  const char* newPage, const QString& worker)
{
    auto& form = Open<frmLoomsWorkerCardReport>();
    Focus(form, QStringLiteral("dtFrom"));
    TypeKeys(QStringLiteral("01-05-10"));
    Focus(form, QStringLiteral("dtTo"));
    // The date is typed day first with a two-digit year, so 31 May 2010 goes in as 31-05-10.
    TypeKeys(to.toString(QStringLiteral("dd-MM-yy")));
    for (const char* option : {style, newPage}) {
        Focus(form, QString::fromLatin1(option));
        Press(Qt::Key_Space);
    }
    Type(form, QStringLiteral("dbcWorkerName"), worker);
    Focus(form, QStringLiteral("cmdReport"));
    Press(Qt::Key_Space);
    // Prompts accumulate over the test, so a box shown before this call fails the check too. The
    // failure doesn't stop the method, and the report is still returned.
    EXPECT_EQ(boxes->Prompts(), QStringList());
    return form.Frame->Report().CrystalReport1().LastReport();
}
