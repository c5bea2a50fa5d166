// Times of a benchmark's rounds read against each other: this thread's CPU time, and the median of
// per-round figures, so that a round the machine slowed (another program, a busy host) is read
// apart rather than into a ratio of two sums taken at different moments.
#pragma once
#include <benchmark/benchmark.h>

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

// The rounds of a report beside its plain SQL, each round running both: the CPU time of each (of
// every thread of the process), and the report's first page and whole from the click. Written
// as the median round's figures, with "xPlain" the report's CPU time over the plain run's.
struct ReportRounds
{
    void Report(benchmark::State& state) const
    {
        state.counters["firstPageMs"] = Median(firstPageMs);
        state.counters["wholeMs"] = Median(wholeMs);
        state.counters["reportCpuMs"] = Median(reportCpu) / 1e6;
        state.counters["plainCpuMs"] = Median(plainCpu) / 1e6;
        state.counters["xPlain"] = Median(reportCpu) / Median(plainCpu);
    }

    std::vector<double> reportCpu, plainCpu; // ns
    std::vector<double> firstPageMs, wholeMs;
};
