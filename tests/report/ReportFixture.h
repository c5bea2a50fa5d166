// A small record source and report files for the report tests, and checks of laid-out pages.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"

#include <QStringList>

// Five records of "qry_Fixture": AccName, Date (ISO text), Damt, Camt, Type, LoomName (null in
// rows 0 and 3), BalBeamTakas, AgentName (null in row 2), SerialNo 1..5.
RecordTable FixtureRecords();

// A ledger-like report over qry_Fixture: page header with {@Title} and page numbers, a group per
// AccName with debit/credit sums, a running balance and report totals.
QByteArray LedgerReportJson();

ReportDefinition ParseFixtureReport(const QByteArray& json,
                                    const QString& name = QStringLiteral("48.rpt"));

// Whether a laid-out line is of the report's body: not of the page header or footer, nor a
// form's printed text.
bool InTheBody(const LaidOutLine& line);

// The body's lines that run over a line above them, into the page footer or past the bottom
// margin: "page N runs over: " and the line's text.
QStringList LinesRunningOver(const LaidOutReport& report, double bottomMargin);
