// Where a beam or a carton may not leave on a despatch challan although no other despatch line
// holds it: the beam is with a jobworker or on an own loom; the carton has left the stock by
// another way. Run inside the challan's writing transaction; each failed rule appends its line
// followed by MsgLineBreak.
#pragma once

#include <QString>

class Connection;

void BeamLeavesElsewhere(Connection& connection, const QString& beamNo, QString& message);

// The carton-movement check of the yarn stock: the carton must have come in (an opening carton or
// a purchase line) and left by no movement but a despatch line (those of other challans are the
// frame's "issued" check; this challan's own lines are no movement elsewhere).
void CartonMovementCheck(Connection& connection, const QString& cartonNo, QString& message);
