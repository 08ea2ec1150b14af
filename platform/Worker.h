#pragma once

#include <QList>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Runs slow work (decoding, file work) off the GUI thread and hands its result
// back to the GUI thread. The job must not touch GUI-thread objects; the
// completion may. A completion that may arrive after its receiver moved on is
// the receiver's to drop (a QPointer, a generation count).
class Worker
{
public:
    virtual ~Worker() = default;

    // Runs job() on a worker thread, then onGuiThread(result) on the thread
    // that owns the worker.
    template <typename Job, typename Done>
    void run(Job job, Done onGuiThread)
    {
        using Result = std::decay_t<std::invoke_result_t<Job &>>;
        submit([job = std::move(job), done = std::move(onGuiThread)]() mutable -> std::function<void()> {
            auto result = std::make_shared<Result>(job());
            return [result, done]() mutable { done(std::move(*result)); };
        });
    }

protected:
    // job runs off the GUI thread; what it returns runs on the GUI thread.
    using Job = std::function<std::function<void()>()>;
    virtual void submit(Job job) = 0;
};

// Jobs on a worker one after the other, in the order asked for: each starts
// once the one before has finished and its completion has run. Without a
// worker each job and its completion run at once on the calling thread.
//
// finishAll() is for quitting: it runs every job not yet done on the calling
// thread, or waits for the one the worker is in the middle of, so that no
// work is lost; the completions of those jobs are not called. The destructor
// does the same.
class SerialWork
{
public:
    explicit SerialWork(Worker *worker);
    ~SerialWork();
    SerialWork(const SerialWork &) = delete;
    SerialWork &operator=(const SerialWork &) = delete;

    void run(std::function<void()> job, std::function<void()> done);
    void finishAll();
    // Jobs asked for and not finished yet.
    qsizetype pending() const;

private:
    struct Job;
    void startNext();
    void finished(const std::shared_ptr<Job> &job);

    Worker *m_worker;
    QList<std::shared_ptr<Job>> m_waiting;
    std::shared_ptr<Job> m_running;
    // Cleared by the destructor; a completion that comes later finds it so.
    std::shared_ptr<SerialWork *> m_self;
};

// The desktop worker: a thread pool of its own; completions are queued to the
// thread the worker was made in and run after the current event. Destroying
// it waits for the jobs already running and drops their completions.
class ThreadPoolWorker final : public QObject, public Worker
{
public:
    // threads: the most jobs run side by side; 0 takes the ideal thread count.
    explicit ThreadPoolWorker(int threads = 0, QObject *parent = nullptr);
    ~ThreadPoolWorker() override;

    // Blocks until every job started so far has finished (their completions
    // are queued, not run).
    void waitForDone();

    // Jobs submitted while held wait, in order, until release(): the desktop
    // holds its worker until the first frame, so that what the first frame
    // does not need (reading a large highscore file) does not slow it down.
    void hold();
    void release();

protected:
    void submit(Job job) override;

private:
    QThreadPool m_pool;
    bool m_held = false;
    QList<Job> m_heldJobs;
};

// Work that splits into pieces run side by side (decoding the pictures of a
// deal) runs on this pool of its own, never on QThreadPool::globalInstance():
// Qt's raster engine splits its large fills into jobs there, and a GUI thread
// whose fill queues behind a decode freezes the board for the whole decode.
// As many threads as the process may use cores.
QThreadPool &sideBySidePool();

// Lowers the calling thread's scheduling priority (nice 5), once per thread:
// background work takes the cores the GUI thread leaves and yields them when
// the board animates. Called by the work run on the side-by-side pool and the worker.
void runAtBackgroundPriority();

// f applied to every input, side by side on sideBySidePool(), the calling
// thread waiting; in order. One input, or a single core, runs here alone.
template <typename Result, typename Input, typename F>
QList<Result> mapSideBySide(const QList<Input> &inputs, F f)
{
    QThreadPool &pool = sideBySidePool();
    if (inputs.size() <= 1 || QThread::idealThreadCount() <= 1) {
        QList<Result> results;
        results.reserve(inputs.size());
        for (const Input &input : inputs)
            results.append(f(input));
        return results;
    }
    return QtConcurrent::blockingMapped<QList<Result>>(&pool, inputs, [&f](const Input &input) {
        runAtBackgroundPriority();
        return f(input);
    });
}
