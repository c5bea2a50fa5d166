// The threads a report run does its background work on, kept from one run to the next.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ReportRun {

// Threads kept for the work a report does in the background (its count, the wrapping ahead of
// it) from one run to the next. A thread measures text with fonts it loads for itself: a thread
// made for each run loaded the report's font again, measured its first texts with empty caches
// and freed it all at the end, for every run. A job goes to an idle kept thread, or to a new one
// when none is idle, so jobs never wait for each other. The threads end, with the fonts they
// hold, before the application goes (BackgroundCounts).
class KeptThreads
{
public:
    // A job given to a kept thread; Wait is to a job what join is to a thread.
    class Job
    {
    public:
        explicit Job(std::function<void()> work) : m_work(std::move(work)) {}
        void Wait()
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_ran.wait(lock, [this] { return m_done; });
        }

    private:
        friend class KeptThreads;
        void Run()
        {
            m_work();
            m_work = {};
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                m_done = true;
            }
            m_ran.notify_all();
        }

        std::function<void()> m_work; // catches what it throws
        std::mutex m_lock;
        std::condition_variable m_ran;
        bool m_done = false;
    };

    static std::shared_ptr<Job> Start(std::function<void()> work);

    // Ends every kept thread once its job, if any, is done.
    static void EndAll();

private:
    static KeptThreads& Instance();

    void Serve();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0; // threads waiting for a job
    bool m_ending = false;
};

} // namespace ReportRun
