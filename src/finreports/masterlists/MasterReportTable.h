// What the master-list report form prints for each master kind: the captions and options of its
// load, and the report file, sub-header and sort fields of every choice of type and sort.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The options a kind leaves off at load.
enum MasterReportOff : unsigned
{
    OffList = 1u << 0,
    OffBalance = 1u << 1,
    OffOutstanding = 1u << 2,
    OffCategory = 1u << 3,
    OffSelective = 1u << 4,
    OffSimple = 1u << 5,
    OffDetailed = 1u << 6,
};

struct MasterReportKind
{
    QString Key;                                       // ReportKey
    QString Title;                                     // caption of the form and lblTitle
    QString CodeCaption, NameCaption, CategoryCaption; // "" keeps the control's own caption
    unsigned Off = 0;
    bool CodeWiseAtLoad = false; // else Name Wise
    bool SimpleAtLoad = false;
};

struct MasterReportRow
{
    QString Key;
    QString Type;   // "List", "Balance", "OutStanding"; "" for any
    QString Sort;   // "Code", "Name", "Category", "Selective"
    QString Detail; // "Simple", "Detailed"; "" for either
    QString SubHeader;
    QStringList SortFields;
    QString File; // in RPTFILES
};

// The kind of a ReportKey; nullptr for a key the form does not know.
const MasterReportKind* FindMasterReportKind(const QString& key);

// The row for the chosen options; nullptr when none applies.
const MasterReportRow* FindMasterReportRow(const QString& key, const QString& type,
                                           const QString& sort, const QString& detail);

// The field a selective report compares the picked group names with; "" when the kind and type
// have none.
QString SelectiveField(const QString& key, const QString& type);
