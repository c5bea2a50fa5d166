/*
 * Keeps process-wide totals in one array of atomics; an OpenScope notes three of them when made
 * and, when it ends, adds their growth to the matching open totals.
 */
#include "platform/db/DbCounters.h"

#include <atomic>

namespace {

enum Counter
{
    kCompiled,
    kReused,
    kErrors,
    kOpens,
    kOpenCompiled,
    kOpenReused,
    kOpenErrors,
    kCounters
};

std::atomic<std::uint64_t> counters[kCounters];

void Add(Counter counter, std::uint64_t amount = 1)
{
    counters[counter].fetch_add(amount, std::memory_order_relaxed);
}

std::uint64_t Read(Counter counter)
{
    return counters[counter].load(std::memory_order_relaxed);
}

} // namespace

// `earlier` must be the older snapshot: the fields are unsigned, so a total lower than the one
// subtracted would wrap to a huge number.
DbCounts DbCounts::operator-(const DbCounts& earlier) const
{
    return {Compiled - earlier.Compiled,
            Reused - earlier.Reused,
            Errors - earlier.Errors,
            Opens - earlier.Opens,
            OpenCompiled - earlier.OpenCompiled,
            OpenReused - earlier.OpenReused,
            OpenErrors - earlier.OpenErrors};
}

namespace DbCounters {

DbCounts Now()
{
    return {Read(kCompiled),     Read(kReused),     Read(kErrors),    Read(kOpens),
            Read(kOpenCompiled), Read(kOpenReused), Read(kOpenErrors)};
}

void CountCompiled()
{
    Add(kCompiled);
}

void CountReused()
{
    Add(kReused);
}

void CountError()
{
    Add(kErrors);
}

OpenScope::OpenScope()
    : m_compiled(Read(kCompiled)), m_reused(Read(kReused)), m_errors(Read(kErrors))
{
    Add(kOpens);
}

OpenScope::~OpenScope()
{
    // With 10 compiled at the start and 13 now, 3 are added; scopes that overlap each add the same
    // events.
    Add(kOpenCompiled, Read(kCompiled) - m_compiled);
    Add(kOpenReused, Read(kReused) - m_reused);
    Add(kOpenErrors, Read(kErrors) - m_errors);
}

} // namespace DbCounters
