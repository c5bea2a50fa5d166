// A weaver's wage, worked one way wherever it is shown, stored or printed (the taka entry's
// amount and its stored total, the worker rate change, the wage views and every wage print):
// - a line (a weaver's metres on one day of a taka) pays its metres at the rate per metre,
//   worked exactly and rounded to the paisa, halves away from zero (AmountAtRate, beside the money
//   type): 25.47 m at 1.50 pay 38.21;
// - a total (a taka's, a weaver's month) adds its lines so rounded: 25.47 + 25.47 + 25.46 m at
//   1.50 pay 38.21 + 38.21 + 38.19 = 114.61, not 76.40 x 1.50 = 114.60.
// The stored queries call the same rule as the SQL function WorkerWage(metres, rate).
#pragma once

#include "shell/helpers/Money.h"

#include <QString>
#include <functional>

class Form;
class QLineEdit;

// The wage of one line: its metres at its rate (AmountAtRate).
Money WorkerWage(double metres, double rate);

// The wage of several lines, each to the paisa, added up exactly.
class WorkerWageTotal
{
public:
    // A line by its metres and rate.
    void Add(double metres, double rate) { m_amount += WorkerWage(metres, rate); }
    // A line whose wage was worked by the rule already (a wage view's line).
    void AddWage(double wage) { m_amount += Money::FromDouble(wage).Paise(); }
    Money Amount() const { return m_amount; }

private:
    Money m_amount;
};

// A rate per metre as its box shows it: "#0.00", with the further decimals the rate holds
// (0.333 stays 0.333), so that what a beam, a loom, a quality or a rate change holds, or what the
// user typed, is the rate the lines are paid at (RateDecimals.h).
QString WorkerRateText(double rate);

// A worker rate box (the taka entry's, the beam's, the loom's): a rate box (RateDecimals.h) that
// keeps every typed decimal up to three and refuses more aloud. `changed` runs after each change.
void WorkerRateBox(Form& form, QLineEdit* box, std::function<void()> changed = {});

// The name a worker rate box's refusal gives it.
inline const char* const kWorkerRateName = "Worker Rate";
