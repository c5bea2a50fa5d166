// What the data layer has done since the program started: statements compiled, compiled
// statements reused from a connection's cache, errors thrown, and how much of each the opening of
// record sets took. A relaxed count per event, read by the tests, the benchmarks and tools that
// look at what an action costs; nothing in the program's own work reads it.
#pragma once
#include <cstdint>

struct DbCounts
{
    std::uint64_t Compiled = 0;     // SQL texts compiled into statements
    std::uint64_t Reused = 0;       // statements taken compiled from a connection's cache
    std::uint64_t Errors = 0;       // DbErrors made (each one is thrown)
    std::uint64_t Opens = 0;        // record sets opened or run again
    std::uint64_t OpenCompiled = 0; // of Compiled, while a record set was opening
    std::uint64_t OpenReused = 0;   // of Reused, while a record set was opening
    std::uint64_t OpenErrors = 0;   // of Errors, while a record set was opening

    DbCounts operator-(const DbCounts& earlier) const;
};

namespace DbCounters {

DbCounts Now();
void CountCompiled();
void CountReused();
void CountError();

// Counts one record set's opening: what was compiled, reused and thrown between its making and
// its end is put down to the opening.
class OpenScope
{
public:
    OpenScope();
    ~OpenScope();
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

private:
    std::uint64_t m_compiled;
    std::uint64_t m_reused;
    std::uint64_t m_errors;
};

} // namespace DbCounters
