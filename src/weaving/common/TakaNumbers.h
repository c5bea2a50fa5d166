// A taka number names one taka in the whole mill: the takas woven on own looms, the opening takas,
// the takas received back and the takas received from jobworkers share one set of numbers. Numbers
// are stored trimmed and compared without regard to case. Each form that takes a taka number asks
// which of the four tables already hold it and says so in its own words.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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

// The tables, in the order above, that hold the number on a row that is not the asker's own. A
// table not yet in the file holds nothing; an empty number clashes with nothing.
QList<TakaTable> TakaNumberClashes(Connection& connection, const QString& takaNo,
                                   const TakaAsker& asker);
