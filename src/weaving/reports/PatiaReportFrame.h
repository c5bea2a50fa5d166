// The one patia report form, configured three ways (the patia report, the print patia with its
// heading, totals and print date, and the patia details report that no menu shows): the period,
// the date option (which changes only the sub-header's spacing), the loom, and the build of the
// patia (BuildPatia) under the flag TempLoomsPatiaReport before its report file runs.
#pragma once

#include "shell/reporting/MillReportFrame.h"

#include <QObject>

class DTPicker;
class Form;
class QCheckBox;

struct PatiaLayout
{
    const char* Caption;    // the form's caption
    const char* Title;      // its title label
    const char* ReportFile; // "\RPTFILES\173.rpt"
    bool PrintOptions;      // "Print Heading", "Print Total" and the print date
    bool TodaysDates;       // the pickers open on today's date (else on the year's)
    bool OnlineButton;      // a disabled "&Online Editing" button
};

class PatiaReportFrame : public QObject, private ReportFormRules
{
    Q_OBJECT
public:
    PatiaReportFrame(Form& form, const PatiaLayout& layout);

    void Form_Load();

    MillReportFrame* Frame;
    PickList* dbcLoomNo;
    QCheckBox* chkPrintHeading = nullptr;
    QCheckBox* chkPrintTotal = nullptr;
    DTPicker* dtPrintDate = nullptr;

    // The sub-header of a run: the period, led by two blanks (one on the salary date).
    QString SubHeaderText() const;

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QString::fromLatin1(m_layout.ReportFile); }

    PatiaLayout m_layout;
};
