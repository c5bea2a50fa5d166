// Where the focus goes after a refusal of MovementDates.h: to the entry's date, the box that mends
// it (or the user moves on to the line that names the thing).
#pragma once

#include <QString>

// True when the first finding of a refusal is a thing that came in after its movement's date or
// moved before its entry's date.
bool FirstFindingIsMovementDate(const QString& refusal);
