/*
 * Opens the master-list report form for a key, runs it and returns the printed lines for a test to
 * filter.
 */
#include "MasterReportRun.h"

#include "finreports/masterlists/frmMasterReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <gtest/gtest.h>

frmMasterReports& OpenMasterReports(const char* key)
{
    ReportKey = QString::fromLatin1(key);
    frmMasterReports& form = frmMasterReports::Get();
    form.Show();
    return form;
}

QStringList RunMasterReport(frmMasterReports& form, const BoxScript& boxes)
{
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* report = form.CrystalReport1->LastReport();
    if (!report) {
        // ADD_FAILURE does not stop the test, so the caller goes on with an empty list. The last
        // box's prompt usually tells why nothing printed.
        ADD_FAILURE() << (boxes.Shown().empty() ? std::string("no report")
                                                : boxes.Shown().back().prompt.toStdString());
        return {};
    }
    QStringList lines;
    for (int page = 0; page < int(report->pages.size()); ++page)
        lines << report->PageText(page);
    return lines;
}

// A line holding two of the names is returned twice, as the inner loop does not stop at the first
// match.
QStringList LinesNaming(const QStringList& lines, const QStringList& names)
{
    QStringList found;
    for (const QString& line : lines)
        for (const QString& name : names)
            if (line.contains(name))
                found << line;
    return found;
}
