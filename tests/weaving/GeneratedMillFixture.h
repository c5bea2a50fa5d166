// A mill's generated quarter (four looms, three jobworkers, from 1 April 2024) in a company of that
// year with the report files installed, for reading the mill's reports as they print. Each test
// works out what a report must print from the entries themselves.
#pragma once

#include "MillReportsFixture.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

struct LaidOutReport;
class QWidget;
class ReportControl;

class GeneratedMillFixture : public MillReportsFixture
{
public:
    // Texts in the order a report sorts them: letter case aside.
    static bool TextBefore(const QString& a, const QString& b);
    // A stored date as the reports print it ("01-May-24"), blank for none.
    static QString PrintedDate(const QString& stored);

protected:
    void SetUp() override;

    // "&Reports" pressed: the laid-out report of the run, or null when none ran.
    const LaidOutReport* RunReport(QWidget& form, ReportControl& control);
    // The rows of a query over the entries, each column as stored.
    QList<QVariantMap> Entries(const QString& sql, const QVariantList& params = {});

    // The generated quarter's first day.
    static QDate Start() { return {2024, 4, 1}; }
};
