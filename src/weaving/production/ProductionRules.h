// The taka entry's rules that stand apart from its window: what a beam has left, the taka number
// proposed after the latest taka and the worker rate in force.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Connection;

// One beam of a loom or of a taka with what the takas recorded against it have left of it.
struct BeamFigures
{
    QString BeamNo;
    QString LoadedDate; // the mounting date in the short date format
    QString Position;
    double Length = 0;
    double Takas = 0;
    double ProducedMtrs = 0;
    int ProducedTakas = 0;
    QString Completed = QStringLiteral("NO"); // "YES" when the beam is (to be) marked complete
    QString StoredCompleted = QStringLiteral("NO"); // the beam's mark as it was read

    double PendingMtrs() const { return Length - ProducedMtrs; }
    double PendingTakas() const { return Takas - ProducedTakas; }
    // Pending metres as a share of the length, 0 for a beam of no length.
    double ShortPercent() const { return Length == 0 ? 0 : PendingMtrs() / Length * 100; }
    // The running number of the next taka woven from the beam.
    int NextBeamTakaNo() const { return ProducedTakas + 1; }
};

// The open beams a loom carries, lower beam first, then by position.
QList<BeamFigures> OpenBeamsOfLoom(Connection& connection, const QVariant& loomCode);
// The beams a saved taka records, lower beam first, with their present figures.
QList<BeamFigures> BeamsOfTaka(Connection& connection, const QVariant& srNo);

// A taka as its entry shows it, for the checks its save and update run inside their writing
// transaction.
struct TakaAsShown
{
    QVariant LoomCode;
    QVariant SrNo;  // the saved taka's serial; null for a new taka
    QString TakaNo; // the number in the Taka No. box
    // Read by OpenBeamsOfLoom for a new taka, by BeamsOfTaka for a saved one.
    QList<BeamFigures> Beams;
};

// What keeps a taka's number (its box closed): the challan line that despatched it, or its
// re-measurement. "Challan No. 1", "T.P. Entry"; empty when nothing does.
QString WhatHoldsTakaNo(Connection& connection, const QString& takaNo);

// Inside a taka's writing transaction: empty while the file holds what the entry showed. Each
// beam's complete mark as it was read, for a new taka the loom's open beams the ones shown, and
// the place of a beam the taka reopens still free; a saved taka renumbered only while nothing
// holds its stored number (a challan or a re-measurement another PC wrote since would keep naming
// the old number). Else what to tell the user: the taka would be recorded on beams the loom no
// longer carries (or would reopen a beam beside another), or renamed under a challan.
QString TakaChangedSinceShown(Connection& connection, const TakaAsShown& shown);

// "Taka No. A1 Has Been Put On Challan No. 1 On Another PC Since It Was Shown. Its Number Cannot
// Be Changed...": a stored record renamed on one PC while another PC put it on an entry that
// keeps naming it.
QString PutOnSinceShownMessage(const QString& numbered, const QString& holder, const QString& kept);

// A stored beam as its entry shows it, for its update's check inside the writing transaction.
struct BeamAsShown
{
    QVariant SrNo; // the beam entry's serial; null for a new beam
    QString BeamNo;
    QVariant LoomCode;
    QString Position;
};

// Empty while the beam's number, loom and position are kept, or nothing uses its stored number.
// Else what to tell the user: another PC wove a taka on the beam, issued or despatched it since it
// was shown, and what names it would keep naming the stored number and loom.
QString BeamChangedSinceShown(Connection& connection, const BeamAsShown& shown);

// The taka number proposed after the latest taka of all looms for a loom with `prefix`; nothing
// when there is no taka yet.
std::optional<QString> ProposedTakaNo(Connection& connection, const QString& prefix);
// The same from the latest number itself: A105 gives A106 with prefix A and B106 with prefix B;
// without a prefix 105 gives 106 and A105 an empty number.
QString NextTakaNo(const QString& latest, const QString& prefix);

// The worker rate per metre: the beam's own, else the loom's, else the grey's labour cost; 0 when
// none is set.
double WorkerRateFor(Connection& connection, const QString& beamNo, const QVariant& loomCode,
                     const QVariant& greyCode);
