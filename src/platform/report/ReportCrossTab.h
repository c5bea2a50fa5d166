// The cross-tab layout: the selected records turned into one line per value of the row field and
// one column per value of the column field, with the definition that lays those lines out as an
// ordinary report (its own page, headers and footers, the columns it makes).
#pragma once
#include "platform/report/ReportCalculated.h"
#include "platform/report/ReportDefinition.h"

#include <vector>

struct CrossTabReport
{
    ReportDefinition definition;
    RecordTable records;
};

// `order` holds the indexes of the records that passed the selection. Throws ReportError naming
// the file when the source lacks a field the cross-tab names.
CrossTabReport PivotCrossTab(const ReportDefinition& definition, const ReportRecords& records,
                             const std::vector<int>& order);
