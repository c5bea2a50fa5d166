// A carton, taka, beam, roll or yarn moves only on or after the day it came in. Each entry that
// moves one checks the day its thing came in, inside the transaction that writes, and an entry
// that brings things in checks, when it is updated, that none of them moved before its new date.
// Both refusals name the thing and the date in one wording, whichever form says them.
#pragma once

#include <QDate>
#include <QString>

// "Carton No. K-11 Came In On 20-Dec-24. It Cannot Move Before That Date..."
// `kind` is the thing as the forms name it ("Carton", "Taka", "Beam", "Roll").
QString CameInLaterMessage(const QString& kind, const QString& number, const QDate& cameIn);

// "Carton No. K-11 Moved On 10-Dec-24. This Entry Cannot Be Dated After That..."
QString MovedEarlierMessage(const QString& kind, const QString& number, const QDate& movedOn);

// The refusal of a thing that came in on `cameIn` and moves on `movedOn`: CameInLaterMessage
// where it moves before that day, empty where it moves on or after it or either date is unknown
// (an invalid date).
QString MovesBeforeCameIn(const QString& kind, const QString& number, const QDate& cameIn,
                          const QDate& movedOn);

// The refusal of an entry that brings in on `cameIn` a thing that first moved on `movedOn`:
// MovedEarlierMessage where it moved before that day, empty otherwise or where either date is
// unknown.
QString CameInAfterMoved(const QString& kind, const QString& number, const QDate& cameIn,
                         const QDate& movedOn);

// Whether a line of a refusal is one of the two above, of any kind: the entry's date is then the
// box the user mends.
bool IsMovementDateFinding(const QString& finding);
