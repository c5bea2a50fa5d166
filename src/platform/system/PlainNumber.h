// A number shown without a format of its own reads as the figure itself: plain digits, as many as
// the number has and no more, never in exponent form ("100000", "-118770", "1234567.5",
// "0.125"). Every place where a stored or computed number meets the screen unformatted (a panel,
// a label, a box, a grid cell, a list column, a message) goes through these, never through
// QVariant::toString() or an unformatted QString::number(double), which give "1e+05" for 100000
// and "1.23457e+06" for 1234567.5.
#pragma once

#include <QString>
#include <QVariant>

// The shortest plain decimal text that reads back as the same double; "0" for a zero of either
// sign.
QString PlainNumber(double value);

// A value as text: a floating-point number as PlainNumber gives it, a whole number as its digits,
// anything else as QVariant::toString() gives it; a null value as the empty text.
QString PlainText(const QVariant& value);
