// What a report's layout hides, read from every laid-out page against its report file: a text
// given no width to print in (a group's caption left of a sum column at the margin), and a
// column of the report file under which nothing ever prints although the report prints its
// records (a field or running total a summary never shows).
#pragma once

#include <QStringList>

struct LaidOutReport;

// One line per fault ("110.rpt: the column Balance never prints"); empty when none.
QStringList HiddenByLayout(const LaidOutReport& report);
