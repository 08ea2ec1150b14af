#pragma once

#include "Worker.h"

#include <QList>

// A worker on the test's own thread. By default each job and its completion
// run at once, inside run(), so a caller sees the work done when run()
// returns. Held, jobs wait until the test runs them.
class ManualWorker final : public Worker
{
public:
    void hold(bool held = true) { m_held = held; }
    bool isHeld() const { return m_held; }
    // Jobs waiting while held.
    int pendingCount() const { return static_cast<int>(m_jobs.size()); }
    // Runs the oldest waiting job and its completion; false when none waits.
    bool runNext();
    // Runs the newest waiting job and its completion, so that an older one finishes last.
    bool runNewest();
    // Runs every waiting job, and those their completions start, oldest first.
    void runAll();

protected:
    void submit(Job job) override;

private:
    bool m_held = false;
    QList<Job> m_jobs;
};
