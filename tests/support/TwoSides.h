// A company of two sides, for walks that check a choice narrows its report to what it names:
// every master has one record on each side and every kind of entry has one on each side (a kind
// that stands in several ways, one for each: a beam loaded, woven off, in the store, sold, at the
// jobworker), an entry of a side naming only its own side's masters. Every text of a side holds
// its word, "NORTH" or "SOUTH" ("FIRM NORTH", "NORTH-T1", "BEAM NORTH LOADED"), so a printed report
// shows which side each line is of; what is no side's (the cash account, the grade "NONE", the
// company's own books) holds neither word. The south's quantities are twice the north's.
//
// The masters are found in the data file: each table of a code and a name (a "...Code" and a
// "...Name" column) but the fixed group categories gets one record per side, its code the side's
// code and its name the table's own words and the side's word ("FIRM NORTH", "JOBWORK LOOMS
// NORTH"); its other code columns name the side's record of their masters. So a master added
// later has its two records without a change here. One record serves each role of its master: the
// side's item is its grey and its yarn; its employee weaves, warps, draws, folds and is paid; its
// party buys, sells and does its jobwork. Only the accounts hold more than one record of a side:
// beside the party, an agent and a sale and a purchase book.
#pragma once

#include <QDate>
#include <QString>
#include <array>

class Connection;

struct Side
{
    int Index;      // 0 or 1
    QString Word;   // "NORTH" or "SOUTH"
    qlonglong Code; // every master's record of the side: 801 or 802
};

const std::array<Side, 2>& TwoSides();

// The other side's word.
QString OtherSide(const QString& word);

// Writes the masters and entries of both sides into the open company, every entry dated `day`.
void WriteTwoSides(Connection& db, const QDate& day);
