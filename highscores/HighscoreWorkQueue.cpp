#include "HighscoreWorkQueue.h"

#include "Worker.h"

#include <malloc.h>
#include <utility>

struct HighscoreWorkQueue::Job
{
    enum class State { Waiting, Running, Done };

    std::function<void()> work;
    std::function<void()> done;
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Waiting;
    bool abandoned = false; // finished at quit: no callback

    // Whoever claims the job first runs it: the worker, or finishAll() at quit.
    bool claim()
    {
        const std::lock_guard lock(mutex);
        if (state != State::Waiting)
            return false;
        state = State::Running;
        return true;
    }
    void runClaimed()
    {
        work();
        // A job reads the whole file and keeps only what the lists show: the
        // heap it grew to is given back, or the process keeps it for good.
        malloc_trim(0);
        const std::lock_guard lock(mutex);
        state = State::Done;
        changed.notify_all();
    }
    void waitUntilDone()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return state == State::Done; });
    }
};

HighscoreWorkQueue::HighscoreWorkQueue(Worker *worker)
    : m_worker(worker), m_self(std::make_shared<HighscoreWorkQueue *>(this))
{
}

HighscoreWorkQueue::~HighscoreWorkQueue()
{
    finishAll();
    *m_self = nullptr;
}

void HighscoreWorkQueue::run(std::function<void()> work)
{
    enqueue(std::move(work), [] {});
}

void HighscoreWorkQueue::enqueue(std::function<void()> work, std::function<void()> done)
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

void HighscoreWorkQueue::startNext()
{
    if (m_running || m_waiting.isEmpty())
        return;
    m_running = m_waiting.takeFirst();
    const std::shared_ptr<Job> job = m_running;
    const std::weak_ptr<HighscoreWorkQueue *> self = m_self;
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
            const std::shared_ptr<HighscoreWorkQueue *> queue = self.lock();
            if (queue && *queue)
                (*queue)->finished(job);
        });
}

void HighscoreWorkQueue::finished(const std::shared_ptr<Job> &job)
{
    if (job != m_running)
        return; // finished at quit already
    m_running.reset();
    if (!job->abandoned)
        job->done();
    startNext();
}

void HighscoreWorkQueue::finishAll()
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

qsizetype HighscoreWorkQueue::pending() const
{
    return m_waiting.size() + (m_running ? 1 : 0);
}
