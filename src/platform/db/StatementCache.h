// A connection's cache of prepared statements, keyed by their SQL text, so that a statement run
// many times (an insert in a loop, a form's requery) is compiled once.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

struct CachedStatement
{
    sqlite3_stmt* Stmt = nullptr;
    bool InUse = false;
    std::uint64_t LastUse = 0;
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
    CachedStatement* Add(const std::string& sql, sqlite3_stmt* stmt);
    // Finalizes every statement that is not in use.
    void Clear();

private:
    void TrimIfFull();

    std::unordered_map<std::string, CachedStatement> m_entries;
    std::uint64_t m_clock = 0;
};
