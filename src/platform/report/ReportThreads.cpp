/*
 * Start queues a job under the shared lock and wakes a kept thread, Serve takes jobs in order and
 * runs them, and EndAll joins the threads.
 */
#include "platform/report/ReportThreads.h"

namespace ReportRun {

std::shared_ptr<KeptThreads::Job> KeptThreads::Start(std::function<void()> work)
{
    auto job = std::make_shared<Job>(std::move(work));
    KeptThreads& kept = Instance();
    {
        const std::lock_guard<std::mutex> hold(kept.m_lock);
        kept.m_jobs.push_back(job);
        // Compared with the whole queue, since a woken thread counts as idle until it retakes the
        // lock: with one idle and two jobs queued, 1 < 2 adds a thread.
        if (kept.m_idle < int(kept.m_jobs.size()))
            kept.m_threads.emplace_back([&kept] { kept.Serve(); });
    }
    kept.m_wake.notify_one();
    return job;
}

void KeptThreads::EndAll()
{
    KeptThreads& kept = Instance();
    std::vector<std::thread> threads;
    {
        const std::lock_guard<std::mutex> hold(kept.m_lock);
        kept.m_ending = true;
        // Taken out so the joins run without the lock, which Serve needs to finish.
        threads.swap(kept.m_threads);
    }
    kept.m_wake.notify_all();
    for (std::thread& t : threads)
        t.join();
    const std::lock_guard<std::mutex> hold(kept.m_lock);
    kept.m_ending = false;
}

KeptThreads& KeptThreads::Instance()
{
    static KeptThreads* kept = new KeptThreads; // never destroyed: its threads may outlive main
    return *kept;
}

void KeptThreads::Serve()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
        --m_idle;
        // Tests the queue, not m_ending, so jobs still queued at the end are run first.
        if (m_jobs.empty())
            return; // ending
        const std::shared_ptr<Job> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job->Run();
        lock.lock();
    }
}

} // namespace ReportRun
