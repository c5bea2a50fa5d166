// Where a beam or a carton may not leave on a despatch challan although no other despatch line
// holds it: the beam is with a jobworker or on an own loom; the carton has left the stock by
// another way. Run inside the challan's writing transaction; each failed rule appends its line
// followed by MsgLineBreak.
#pragma once

#include <QString>
#include <QVariant>

class Connection;

void BeamLeavesElsewhere(Connection& connection, const QString& beamNo, QString& message);

// The carton-movement check of the yarn stock: the carton must stand in the carton balance and
// be in stock, or be out only on this challan's own lines (`srNo`, null for a new challan).
void CartonMovementCheck(Connection& connection, const QString& cartonNo, const QVariant& srNo,
                         QString& message);
