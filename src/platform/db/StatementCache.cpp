#include "platform/db/StatementCache.h"

#include <sqlite3.h>

namespace {
constexpr std::size_t kCapacity = 64;
}

CachedStatement* StatementCache::Find(const std::string& sql)
{
    const auto it = m_entries.find(sql);
    if (it == m_entries.end() || it->second.InUse)
        return nullptr;
    it->second.InUse = true;
    it->second.LastUse = ++m_clock;
    return &it->second;
}

CachedStatement* StatementCache::Add(const std::string& sql, sqlite3_stmt* stmt)
{
    TrimIfFull();
    auto [it, inserted] = m_entries.try_emplace(sql);
    if (!inserted)
        return nullptr; // an in-use twin holds the slot: the caller keeps its own copy
    it->second.Stmt = stmt;
    it->second.InUse = true;
    it->second.LastUse = ++m_clock;
    return &it->second;
}

void StatementCache::TrimIfFull()
{
    if (m_entries.size() < kCapacity)
        return;
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->second.InUse &&
            (oldest == m_entries.end() || it->second.LastUse < oldest->second.LastUse))
            oldest = it;
    }
    if (oldest != m_entries.end()) {
        sqlite3_finalize(oldest->second.Stmt);
        m_entries.erase(oldest);
    }
}

void StatementCache::Clear()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.InUse) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.Stmt);
        it = m_entries.erase(it);
    }
}
