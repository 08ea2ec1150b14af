#include "Worker.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <future>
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

struct SerialWork::Job
{
    std::function<void()> work;
    std::function<void()> done;
    std::atomic_flag claimed;
    std::promise<void> finished;
    std::future<void> finishedFuture = finished.get_future();
    bool abandoned = false; // finished at quit: no completion

    // Whoever claims the job first runs it: the worker, or finishAll() at quit.
    bool claim() { return !claimed.test_and_set(); }
    void runClaimed()
    {
        work();
        finished.set_value();
    }
    void waitUntilDone() { finishedFuture.wait(); }
};

SerialWork::SerialWork(Worker *worker) : m_worker(worker), m_self(std::make_shared<SerialWork *>(this)) {}

SerialWork::~SerialWork()
{
    finishAll();
    *m_self = nullptr;
}

void SerialWork::run(std::function<void()> work, std::function<void()> done)
{
    if (!m_worker) {
        work();
        done();
        return;
    }
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    m_waiting.append(std::move(job));
    if (!m_running)
        startNext();
}

void SerialWork::startNext()
{
    if (m_running || m_waiting.isEmpty())
        return;
    m_running = m_waiting.takeFirst();
    const std::shared_ptr<Job> job = m_running;
    const std::weak_ptr<SerialWork *> self = m_self;
    // The worker may call back at once (a manual worker does): nothing may
    // follow this call that assumes the job is still running.
    m_worker->run(
        [job] {
            const bool claimed = job->claim();
            if (claimed)
                job->runClaimed();
            return claimed;
        },
        [job, self](bool) {
            const std::shared_ptr<SerialWork *> serial = self.lock();
            if (serial && *serial)
                (*serial)->finished(job);
        });
}

void SerialWork::finished(const std::shared_ptr<Job> &job)
{
    if (job != m_running)
        return; // finished at quit already
    m_running.reset();
    if (!job->abandoned)
        job->done();
    startNext();
}

void SerialWork::finishAll()
{
    QList<std::shared_ptr<Job>> jobs = std::move(m_waiting);
    m_waiting.clear();
    if (m_running)
        jobs.prepend(std::exchange(m_running, nullptr));
    for (const std::shared_ptr<Job> &job : jobs) {
        job->abandoned = true;
        if (job->claim())
            job->runClaimed();
        else
            job->waitUntilDone(); // the worker is in the middle of it
    }
}

qsizetype SerialWork::pending() const
{
    return m_waiting.size() + (m_running ? 1 : 0);
}
