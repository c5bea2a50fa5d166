// What the beam and taka entries share about beams: the positions a beam stands at on a loom, the
// column of a taka that records the beam at each, and whether anything already uses a beam.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Connection;

// The eleven positions in the order they stand on a loom: "Not Loaded", "Lower Beam", "Middle
// Beam", "Top Beam", "4. Fourth Beam" ... "9. Ninth Beam", "Tenth Beam".
const QStringList& BeamPositions();
// A position's place in that order (the lower beam before the middle and top ones); positions
// outside the list come last.
int BeamPositionRank(const QString& position);
// The column of tbl_LoomsProductionMan that records a beam at the position ("BeamNo" for the lower
// beam, "BeamNoOfPosition2" for the middle one, ...); empty for a position without one.
QString BeamColumnOfPosition(const QString& position);

// The condition of an open beam: BeamCompleted is not "YES" (an empty flag is open).
inline constexpr const char* OpenBeamCondition = "coalesce(BeamCompleted, '') <> 'YES'";

// True when a taka records the beam, a jobwork issue sent it out or a beam despatch challan names
// it (the tables of the last two count only once they are in the file).
bool BeamInUse(Connection& connection, const QString& beamNo);
// What uses the beam, as a user knows it: "Taka No. 12", "Beam Issue Challan No. J-1 (Jobwork)",
// "Beam Despatch Challan No. B-1"; empty when nothing does.
QString WhatHoldsBeamNo(Connection& connection, const QString& beamNo);

// ---- The days a beam came in and moved (MovementDates.h) ----------------------------------------
// An own beam comes in on its beam entry's received date and moves out on a beam despatch challan
// or a jobwork beam issue challan.

// The received date of the beam's entry (the latest entry of the number); nothing when no beam
// entry holds it or its entry has no date.
std::optional<QDate> BeamCameIn(Connection& connection, const QString& beamNo);
// The earliest date of a despatch or jobwork issue challan that carries the beam out.
std::optional<QDate> BeamFirstMoved(Connection& connection, const QString& beamNo);

// An entry that moves the beam on `movedOn`: the refusal, followed by MsgLineBreak, when the beam
// came in later. Run inside the writing transaction.
void BeamMovesAfterCameIn(Connection& connection, const QString& beamNo, const QDate& movedOn,
                          QString& message);
// The beam entry bringing the beam in on `cameIn`: the refusal, followed by MsgLineBreak, when a
// challan already carried it out before that day. Run inside the writing transaction.
void BeamCameInBeforeMoved(Connection& connection, const QString& beamNo, const QDate& cameIn,
                           QString& message);
