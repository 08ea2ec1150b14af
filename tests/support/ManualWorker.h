#pragma once

#include "Worker.h"

#include <QList>
#include <functional>

// A worker that the test drives. Each work runs on a thread of its own, which
// the worker joins, and its callback then runs on the calling thread, as the
// GUI thread gets it from the pool.
//
// Running (the default), a job runs at once inside run(), as if the worker
// were never behind: tests that only look at what an operation leads to see
// it done when the operation returns. Held, jobs wait until the test runs
// them, so that it can look at the moment in between, run them in any order,
// or quit with work still pending.
class ManualWorker final : public Worker
{
public:
    void hold() { m_holding = true; }
    // Runs what is held, and from then on every job at once.
    void release();

    qsizetype pendingCount() const { return m_jobs.size(); }
    // Runs the work of the job at index and then its callback.
    void run(qsizetype index = 0);
    // Runs every held job in order, and those that their callbacks ask for.
    void runAll();
    // Runs only the work of the job at index: its result is on its way to the
    // GUI thread, whose callback deliver() hands over. -1: not started.
    void runWorkOnly(qsizetype index = 0);
    void deliver(qsizetype index = 0);
    // How many works have run, on threads other than the caller's.
    int worksRun() const { return m_worksRun; }

    using Worker::run;

protected:
    void start(std::function<void()> work, std::function<void()> finished) override;

private:
    struct Job
    {
        std::function<void()> work;
        std::function<void()> finished;
        bool worked = false;
    };
    void work(Job &job);

    bool m_holding = false;
    QList<Job> m_jobs;
    int m_worksRun = 0;
};
