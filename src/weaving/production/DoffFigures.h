// The figures of a TFO doff: the time the machine ran for it and the production it should have
// given in that time by the machine's constants.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

struct DoffElapsed
{
    int Minutes = 0;  // whole minutes; 0 when the end lies before the start
    double Hours = 0; // Minutes / 60 to two decimals
    QString Text;     // "1Days 6Hrs 20Mins"
};

// Calendar days between the dates times 1440 plus the clock minutes between the times of day.
DoffElapsed DoffElapsedTime(const QDate& startDate, const QTime& startTime, const QDate& endDate,
                            const QTime& endTime);

struct TwistingConstants
{
    double Rpm = 1;
    double Denier = 1;
    double Tpm = 1;
    double SpindleWaredia = 1;
};

// Kilograms a day: 2 x (25.4 / Spindle Waredia) x (RPM x 1440 x Denier x rolls) / (TPM x
// 9,000,000); 0 for a machine whose TPM or Spindle Waredia is 0.
double StandardProductionPerDay(const TwistingConstants& constants, double rolls);
// The per-day figure / 24 as the text "#0.0000".
QString StandardProductionPerHour(const TwistingConstants& constants, double rolls);

// Exact decimal figures of the production analysis, as plain number texts: the should-be
// production (per hour x hours) and the variation (should-be - net weight).
struct DoffAnalysis
{
    QString ShouldBe;
    QString Variation;
};
DoffAnalysis AnalyseDoff(const QString& perHour, double hours, const QString& netWt);
