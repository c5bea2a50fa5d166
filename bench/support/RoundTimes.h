// Times of a benchmark's rounds read against each other: this thread's CPU time, and the median of
// per-round figures, so that a round the machine slowed (another program, a busy host) is read
// apart rather than into a ratio of two sums taken at different moments.
#pragma once
#include <algorithm>
#include <ctime>
#include <vector>

// This thread's CPU time, in nanoseconds.
inline double ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The CPU time of every thread of the process, in nanoseconds: a report counts its pages on
// threads of its own.
inline double ProcessNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The middle figure (the upper of the two middle ones); 0 where there are none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}
