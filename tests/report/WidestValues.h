// The values the walks over every report file give a record's fields and a run's formulas: the
// widest a busy firm prints for what each field is.
//
// A field's value, by its name (the first rule that fits), else by the format of the column that
// shows it:
// - named as a date (…Date, …Dt, Dated): 28 May 2026;
// - a line's place in its entry (RowNo, the small challan's SrNo…Set): 9999;
// - a number kept as text (…No, …NoOfPosition2, …no, …Code, Pin): "999999", a taka's, a beam's, a
//   bill's number; Phone: a line and a mobile, "0261-2345678, 98250 12345";
// - a rate or a cost (…Rate…, …Cost, …PerDay): 99999.99; a percentage (…Per, …Percentage):
//   100.00; days (…Days): 9999;
// - takas, pieces, cartons, rolls, beams counted: 999999;
// - metres (…Mtrs…, …Length…): 9999.99, a taka's or a day's;
// - kilograms (…Wt…, …Kgs…): 99999.999;
// - else by the column's format: "#0" a count, 999999; "#0.000" a quantity in kilograms,
//   99999.999; "#0.0000" 9999.9999; "#0.00" an amount of crores, 12345678.99, or -12345678.99
//   where it falls below zero (balances, closings, differences, movements, openings);
// - a field shown without a format is an amount when named as one (…Amt…, …Amount…, …Value…),
//   else a text: a name (or an address), 100 letters.
//
// A busy year laid out over kYearLines lines of one group gives its totals the year's scale, each
// line a share of it no single entry goes past: kilograms 99,999.999 a line (9,999,999.900 in
// all), metres 99,999.99 (9,999,999.00), takas, pieces and other counts 9,999 (999,900), amounts
// 123,456.79 (12,345,679.00, crores as above), or -123,456.79 where they fall below zero; every
// other field (a date, a number kept as text, a rate, a ratio such as a weight per metre, a
// name) holds its widest.
//
// The formulas a page line prints that hold a text (HeadingFormulas) hold the longest its forms
// write: the second heading the longest a form builds (an employee type's and an employee's names,
// the period and the upar dates: "Type = ... (From ... to ...)  (Upar Only Between ... And ...)"),
// a date the widest day, every other (a company's name and address, a tax number) a text of a
// name's length.
//
// The formulas that carry a figure (the gross profit and its percentage, the upar total, the
// balance brought forward, the production days, the standard weight, a voucher's amount) hold
// theirs; the others keep their defaults, or their other value where they are switches.
#pragma once
#include "platform/report/ReportDefinition.h"

#include <QDate>
#include <QHash>
#include <QVariant>

class ReportFormulaValues;

// The day every date field holds.
inline const QDate kWidestDay(2026, 5, 28);

// A loom's, beam's, taka's, bill's or challan's number at its widest, by the field that holds it
// (a loom's number is its name: LoomName, and the worker card's loom headings McNameField1...): a
// prefix of capitals, a dash and a serial of five digits, as the mill numbers them ("LOOM-10025",
// "TAKA-10025"); "" for any other field.
QString WidestCode(const QString& field);

// The field's widest value by the rules above.
QVariant WidestFigure(const QString& field, const ReportDefinition& def);
// True when the rules above give the field a text (a name or an address), not a figure or a date.
bool HoldsAText(const QString& field, const ReportDefinition& def);

// The lines of a busy year, and a field's value on each of them by the rules above.
inline constexpr int kYearLines = 100;
QVariant YearLineFigure(const QString& field, const ReportDefinition& def);

// A field's value on line `line` (0, 1, ...) of a report whose figures show their paise: what a
// user types or an entry keeps, each at its own decimals (amounts 235.59, 78.33, ...; balances
// also below zero; metres 100.25, 33.33, 25.47, 76.40; kilograms 12.345, 7.125; rates 2.35, 0.333,
// 1.50, 0.10; days 11, 10, 9); the other fields (dates, numbers kept as text, names) hold their
// widest, alike on every line, so that the lines fall in one group of each level.
QVariant PaisaLineFigure(const QString& field, const ReportDefinition& def, int line);

// The formulas that carry a figure set to their widest, as the forms write them.
void WidestFormulas(const ReportDefinition& def, ReportFormulaValues& formulas);

// A text of kNameLength letters: `stem` (cut or lengthened) and a number of three digits.
QString NameLongText(const char* stem, int number);

// The formulas a page line of the file prints that hold a text set as above (the figures and
// switches keep their values); the texts set, by formula.
QHash<QString, QString> HeadingFormulas(const ReportDefinition& def, ReportFormulaValues& values);

// Every switch of the file ("1"/"0", "YES"/"NO", a tax column's leader of dots) turned to its
// other value in *formulas (when given); false when the file has none.
bool SwitchAll(const ReportDefinition& def, ReportFormulaValues* formulas);
