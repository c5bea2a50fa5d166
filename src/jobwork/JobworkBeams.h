// Own beams with jobworkers: where a beam may be sent from, whether the jobworker has loaded it,
// and the one write path that loads a beam on a jobwork loom or takes it off again. Each write
// runs its checks and its update in one transaction and returns what refused it.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// The refusal of a line whose beam the jobworker has loaded, ending with a line break; "" while
// the beam is on no jobwork loom.
QString BeamLoadedAtJobworker(Connection& connection, const QString& beamNo);

// A beam is sent to a jobworker only from the mill: not from an own loom, nor while it stands on
// a beam despatch challan. Each failed rule appends its line followed by MsgLineBreak.
void BeamSentFromElsewhere(Connection& connection, const QString& beamNo, QString& message);

// True when a taka received from a jobworker names the beam at any of its positions.
bool BeamInJobworkTaka(Connection& connection, const QString& beamNo);

struct JobworkBeamLoading
{
    QString BeamNo;
    qlonglong LoomCode = 0;
    QString LoomName; // "" when no loom is picked
    QDate LoadedDate;
    QString Position;
    bool Completed = false;
};

// Loads the beam on the loom at the position (or changes the date, position or finished flag of
// a loaded beam). Returns "" when written, else every failed rule, each followed by MsgLineBreak,
// or the loom another PC deleted meanwhile.
QString LoadJobworkBeam(Connection& connection, const JobworkBeamLoading& loading);
// Takes the beam off its loom. Returns "" when written, else why not.
QString UnloadJobworkBeam(Connection& connection, const QString& beamNo);
