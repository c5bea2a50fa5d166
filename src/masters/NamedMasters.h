// A save names only masters the file holds when it commits. Between the moment a form showed a
// party, an item or an item group and the moment its save commits, another PC may delete that
// master (nothing stored named it yet, so its delete guard let it go); the save would then store
// a bill, a ledger row or a line that names a record the file no longer holds.
//
// While a watch is in place, every row the save inserts, and every row of its own table it
// changes, is noted; Check() then reads, inside the save's transaction, each column of those rows
// that names a master (the columns of the masters' delete guards, MasterUses.h) and throws
// MasterGoneError for a code no master of its kind holds. A code meaning "none" (0, empty) names
// nothing. Rows of other entries a save only marks (a carton despatched, an order's quantity) are
// not its names and are not read.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QString>
#include <map>
#include <vector>

struct MasterKind;
struct MasterUse;

// The refusal of a save that names a master another PC deleted; its text names the master.
class MasterGoneError : public DbError
{
public:
    explicit MasterGoneError(const QString& text) : DbError(text) {}
};

// The words of the refusal: "Party GAMMA MILLS Has Been Deleted On Another PC. Not Saved...",
// the master named as a pick list showed it (shell/data/ShownNames.h), else "(Code 105)".
QString MasterGoneMessage(const QString& caption, const QString& name);

class NamedMastersWatch
{
public:
    // Watches the rows written through `connection` from now on; `ownTable` is the table of the
    // record being saved, whose changed rows count as well as the inserted ones.
    NamedMastersWatch(Connection& connection, QString ownTable);
    ~NamedMastersWatch();
    NamedMastersWatch(const NamedMastersWatch&) = delete;
    NamedMastersWatch& operator=(const NamedMastersWatch&) = delete;

    // Throws MasterGoneError for the first code of the rows written so far that names no master.
    void Check();

private:
    void Note(bool inserted, const char* table, qint64 rowid);
    void CheckUse(const MasterKind& kind, const MasterUse& use);

    Connection& m_connection;
    QString m_ownTable;
    Connection::RowWatch m_previous;
    // The rows written, by table (as the engine names it).
    std::map<QString, std::vector<qint64>> m_rows;
};
