#include "Worker.h"

#include <QThread>
#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

ThreadPoolWorker::ThreadPoolWorker(int threads, QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(threads > 0 ? threads : std::max(1, QThread::idealThreadCount()));
}

ThreadPoolWorker::~ThreadPoolWorker()
{
    // No job may outlive the object its completion is queued to.
    m_pool.waitForDone();
}

void ThreadPoolWorker::waitForDone()
{
    m_pool.waitForDone();
}

void ThreadPoolWorker::hold()
{
    m_held = true;
}

void ThreadPoolWorker::release()
{
    m_held = false;
    const QList<Job> jobs = std::exchange(m_heldJobs, {});
    for (const Job &job : jobs)
        submit(job);
}

void ThreadPoolWorker::submit(Job job)
{
    if (m_held) {
        m_heldJobs.append(std::move(job));
        return;
    }
    m_pool.start([this, job = std::move(job)]() mutable {
        runAtBackgroundPriority();
        std::function<void()> done = job();
        // Queued to this object's thread; dropped if it is destroyed first.
        QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
    });
}

QThreadPool &sideBySidePool()
{
    // Made once and kept for the process: its idle threads end on their own.
    static QThreadPool *const pool = [] {
        auto *threads = new QThreadPool;
        threads->setObjectName(QStringLiteral("Side by side"));
        // The thread that maps only waits for the pieces.
        threads->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return threads;
    }();
    return *pool;
}

void runAtBackgroundPriority()
{
    // On Linux a nice value belongs to the thread, not to the process.
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const int tid = int(::gettid());
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (errno == 0 && current < 5)
        ::setpriority(PRIO_PROCESS, tid, 5);
}
