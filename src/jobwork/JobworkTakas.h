// Takas woven by jobworkers and received back: the number proposed for the next taka, a taka's
// weight against its quality's standard, what each beam on a jobwork loom still has to give, and
// the one write path of a beam's finished flag.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Connection;

// The number after `last` from `prefix`: the prefix followed by one more than the number the
// tail of `last` begins with, the tail being its last (length of last − length of prefix)
// characters (K0099 gives K100, M17 gives K18, K12A gives K13). A null `last` (no taka yet)
// gives the bare prefix.
QString TakaNoAfter(const QString& prefix, const QString& last);

// The number proposed for the next taka of the jobworker and quality: after the last one received
// from them (highest entry, in it the highest line), or the bare prefix for the first.
QString NextJobworkTakaNo(Connection& connection, qlonglong partyCode, qlonglong itemCode,
                          const QString& prefix);

// A taka's weight per 100 metres, the weight its metres should have at the quality's standard
// weight per 100 metres, and the difference (weight less the shown "should be"), each "#0.000".
// Metres of 0 divide by 1.
struct TakaWeights
{
    QString AvgWt;
    QString ShouldBe;
    QString WtDiff;
};
TakaWeights WeighTaka(double mtrs, double wt, double stdWt);

// A beam on a jobwork loom and the position it weaves in.
struct LoomBeam
{
    QString BeamNo;
    QString Position; // "Lower Beam", "Middle Beam" or "Top Beam"
};

// The unfinished beams loaded on the jobwork loom, lower first, then middle, then top.
QList<LoomBeam> RunningBeamsOfLoom(Connection& connection, qlonglong loomCode);
// The beams a saved taka was woven from, lower first.
QList<LoomBeam> BeamsOfTaka(Connection& connection, const QString& takaNo);

// A taka line not yet saved (or being rewritten): its metres and its three beams.
struct UnsavedTakaLine
{
    double Mtrs = 0;
    QString Lower;
    QString Middle;
    QString Top;
};

// What a beam still has to give: its length less the metres of the takas woven from it in its
// position, its planned takas less those takas (a lower-beam line on screen counts once its
// metres are in), the shortfall as a percentage of the length and the number the next taka on it
// takes. The saved lines of entry `srNo` do not count (the entry on screen gives them as
// `onScreen`); null counts every saved line.
struct BeamProduction
{
    QString BeamNo;
    QString LoadedDt; // yyyy-MM-dd, "" when not loaded
    double Length = 0;
    double PlannedTakas = 0;
    QString Completed; // "YES", else "NO"
    double ProducedMtrs = 0;
    int ProducedTakas = 0;
    double BalanceMtrs = 0;  // P.Mtrs
    int BalanceTakas = 0;    // P.Takas
    double ShortPercent = 0; // Short%
    int NextTakaOnBeam = 1;  // Beam Taka No
    // Every planned taka is in while the beam is not finished: ask whether it is.
    bool AllTakasIn() const { return BalanceTakas <= 0 && Completed != QLatin1String("YES"); }
};
BeamProduction JobworkBeamProduction(Connection& connection, const QString& beamNo,
                                     const QString& position, const QVariant& srNo,
                                     const QList<UnsavedTakaLine>& onScreen);

// Marks the beam finished or running again, in one transaction with its checks: a beam is made
// running only while no other running beam holds its loom position. Returns "" when written, else
// why not (ending with MsgLineBreak).
QString SetJobworkBeamCompleted(Connection& connection, const QString& beamNo, bool completed);
// Why the beam's flag may not be set so ("" when it may), read without writing anything.
QString JobworkBeamFlagRefusal(Connection& connection, const QString& beamNo, bool completed);

// True when the jobwork loom carries a beam that is not finished.
bool LoomHasRunningBeam(Connection& connection, qlonglong loomCode);
