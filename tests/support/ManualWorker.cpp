/*
 * Calls each job and then, at once, the completion it returns. While held, jobs queue instead, and
 * each leaves the queue before it runs.
 */
#include "ManualWorker.h"

void ManualWorker::submit(Job job)
{
    if (!m_held) {
        job()();
        return;
    }
    m_jobs.append(std::move(job));
}

bool ManualWorker::runNext()
{
    if (m_jobs.isEmpty())
        return false;
    Job job = m_jobs.takeFirst();
    job()();
    return true;
}

bool ManualWorker::runNewest()
{
    if (m_jobs.isEmpty())
        return false;
    Job job = m_jobs.takeLast();
    job()();
    return true;
}

void ManualWorker::runAll()
{
    while (runNext()) {
    }
}
