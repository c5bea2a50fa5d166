// A taka number names one taka in the whole mill: the takas woven on own looms, the opening takas,
// the takas received back and the takas received from jobworkers share one set of numbers. Numbers
// are stored trimmed and compared without regard to case. Each form that takes a taka number asks
// which of the four tables already hold it and says so in its own words.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Connection;

enum class TakaTable
{
    Production,      // tbl_LoomsProductionMan
    OpeningStock,    // tbl_LoomsTakaOpBal
    Received,        // tbl_LoomsTakaReturnTrn
    JobworkReceived, // tbl_LoomsJbwkTakaRecdTrn
};

// The table's name in the data file.
QString TakaTableName(TakaTable table);

// The entry that is asking: its own table and the rows it may hold the number in already (an
// update of the entry whose `KeyColumn` is `Key`); a null key for a new entry.
struct TakaAsker
{
    TakaTable Table;
    QString KeyColumn = QStringLiteral("SrNo");
    QVariant Key;
};

// The tables, in the order above, that hold the number on a row that is not the asker's own; an
// empty number clashes with nothing.
QList<TakaTable> TakaNumberClashes(Connection& connection, const QString& takaNo,
                                   const TakaAsker& asker);

// ---- The days a taka came in and moved (MovementDates.h) ----------------------------------------
// A taka number is matched here exactly, as the taka stock matches a challan line to its taka.

// The day the mill's stock took the taka in: its folding day (woven on an own loom), its opening
// day (a taka the year end carried), or the date of the challan that brought it back from a party
// or from a jobworker; the latest where two sources hold the number. Nothing when no source holds
// it (a taka a challan takes without stock) or none gives it a date.
std::optional<QDate> TakaCameIn(Connection& connection, const QString& takaNo);

// The earliest date of a taka challan that carries the taka out; nothing while none does.
std::optional<QDate> TakaFirstMoved(Connection& connection, const QString& takaNo);

// An entry that moves the taka on `movedOn`: the refusal, followed by MsgLineBreak, when the taka
// came in later. Run inside the writing transaction.
void TakaMovesAfterCameIn(Connection& connection, const QString& takaNo, const QDate& movedOn,
                          QString& message);
// An entry that brings the taka in on `cameIn`: the refusal, followed by MsgLineBreak, when a
// challan already carried it out before that day. Run inside the writing transaction.
void TakaCameInBeforeMoved(Connection& connection, const QString& takaNo, const QDate& cameIn,
                           QString& message);
