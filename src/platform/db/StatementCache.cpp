/*
 * Lends compiled statements by their SQL text: Find hands out a free one, Add takes in a new one,
 * and both mark it in use until its borrower clears the flag. A counter raised at each loan orders
 * the entries by age. Trimming and clearing never finalize a statement in use; Clear moves it to a
 * side list and leaves its end to the borrower.
 */
#include "platform/db/StatementCache.h"

#include <algorithm>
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

CachedStatement* StatementCache::Add(const std::string& sql, sqlite3_stmt* stmt,
                                     std::uint64_t epoch)
{
    // Done before the insert, so the new entry can't be the one thrown out.
    TrimIfFull();
    auto [it, inserted] = m_entries.try_emplace(sql);
    if (!inserted)
        return nullptr; // an in-use twin holds the slot: the caller keeps its own copy
    it->second.Stmt = stmt;
    it->second.InUse = true;
    it->second.LastUse = ++m_clock;
    it->second.Epoch = epoch;
    return &it->second;
}

void StatementCache::Remove(const std::string& sql)
{
    const auto it = m_entries.find(sql);
    if (it == m_entries.end())
        return;
    // The entry goes too, so the borrower's pointer is dead after this call.
    sqlite3_finalize(it->second.Stmt);
    m_entries.erase(it);
}

void StatementCache::TrimIfFull()
{
    // The entries given back since they were dropped (each finalized by its borrower) go first.
    std::erase_if(m_dropped, [](const Entries::node_type& node) { return !node.mapped().InUse; });
    if (m_entries.size() < kCapacity)
        return;
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // With last uses 5, 9 and 3, the entry at 3 goes unless it is in use, then the one at 5.
        // When all are in use none goes, and the map grows past kCapacity.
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
    std::erase_if(m_dropped, [](const Entries::node_type& node) { return !node.mapped().InUse; });
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Taken first, as extract and erase both invalidate `it`.
        auto next = std::next(it);
        if (it->second.InUse) {
            // Taken out of the map with its node, so that its borrower's pointer stays good.
            Entries::node_type node = m_entries.extract(it);
            node.mapped().Dropped = true;
            m_dropped.push_back(std::move(node));
        } else {
            sqlite3_finalize(it->second.Stmt);
            m_entries.erase(it);
        }
        it = next;
    }
}
