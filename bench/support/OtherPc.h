// Another PC saving small entries one after another on a connection of its own while a
// benchmark runs, until stopped: "otherMaxMs" is the longest any of its saves took, "otherSaves"
// how many it made, "otherFailed" how many failed as busy (the busy timeout is ten seconds).
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

class OtherPc
{
public:
    explicit OtherPc(const QString& file)
    {
        m_thread = std::thread([this, file] {
            Connection cn;
            cn.OpenFile(file);
            while (!m_stop) {
                QElapsedTimer timer;
                timer.start();
                try {
                    Transaction save(cn);
                    cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, "
                                              "RefAccCode, Damt, Camt) VALUES (1, 'BNC', "
                                              "'2011-09-01', 101, 102, 1, 0)"));
                    cn.Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = 'BNC'"));
                    save.Commit();
                    ++m_saves;
                } catch (const DbError&) {
                    ++m_failed;
                }
                m_maxMs = std::max(m_maxMs.load(), double(timer.nsecsElapsed()) / 1e6);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~OtherPc() { Stop(); }
    OtherPc(const OtherPc&) = delete;
    OtherPc& operator=(const OtherPc&) = delete;

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    void Report(benchmark::State& state)
    {
        Stop();
        state.counters["otherMaxMs"] = m_maxMs.load();
        state.counters["otherSaves"] = m_saves.load();
        state.counters["otherFailed"] = m_failed.load();
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_maxMs{0};
    std::atomic<int> m_saves{0};
    std::atomic<int> m_failed{0};
};
