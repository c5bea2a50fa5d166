// Running the master-list report form for a key and reading its laid-out pages back.
#pragma once

#include <QStringList>

class BoxScript;
class frmMasterReports;

// Sets ReportKey and shows the form, as a master's Reports button does.
frmMasterReports& OpenMasterReports(const char* key);
// Clicks Reports and returns the lines of every page; an empty list (and a test failure naming
// the message shown) when no report was laid out.
QStringList RunMasterReport(frmMasterReports& form, const BoxScript& boxes);
// The lines that name one of `names`, in the order they print.
QStringList LinesNaming(const QStringList& lines, const QStringList& names);
