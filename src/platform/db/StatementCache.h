// A connection's cache of prepared statements, keyed by their SQL text, so that a statement run
// many times (an insert in a loop, a form's requery) is compiled once.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct CachedStatement
{
    sqlite3_stmt* Stmt = nullptr;
    bool InUse = false;
    // Let go of by the cache while in use (its file closed, its login changed): whoever gives it
    // back finalizes it, and no one borrows it again.
    bool Dropped = false;
    std::uint64_t LastUse = 0;
    // The connection's schema epoch when it was compiled (see Connection::SchemaEpoch).
    std::uint64_t Epoch = 0;
};

class StatementCache
{
public:
    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { Clear(); }

    // The free cached statement for `sql`, or nullptr when it is not cached or is in use.
    CachedStatement* Find(const std::string& sql);
    // Keeps `stmt` for later runs (the cache owns it from here) and marks it in use.
    CachedStatement* Add(const std::string& sql, sqlite3_stmt* stmt, std::uint64_t epoch);
    // Finalizes the statement of `sql`, which the caller has borrowed and gives up.
    void Remove(const std::string& sql);
    // Lets go of every statement: those not in use are finalized now, those in use when they are
    // given back. None of them is found again.
    void Clear();

private:
    void TrimIfFull();

    using Entries = std::unordered_map<std::string, CachedStatement>;
    Entries m_entries;
    // The entries let go of while in use, kept (at the same address) until given back.
    std::vector<Entries::node_type> m_dropped;
    std::uint64_t m_clock = 0;
};
