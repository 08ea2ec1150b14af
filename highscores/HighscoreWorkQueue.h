#pragma once

#include <QList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

class Worker;

// The highscore file's work, one job after the other on a worker: a reload
// asked for after a store reads the file with the stored result in it, and a
// reset removes the file only after the stores asked for before it. Each job's
// result reaches its callback on the GUI thread, in the order the jobs were
// asked for. Without a worker each job runs at once on the calling thread.
//
// finishAll() is for quitting: it runs every job not yet done on the calling
// thread, or waits for the one the worker is in the middle of, so that no
// result is lost; the callbacks of those jobs are not called. The destructor
// does the same.
class HighscoreWorkQueue
{
public:
    explicit HighscoreWorkQueue(Worker *worker);
    ~HighscoreWorkQueue();
    HighscoreWorkQueue(const HighscoreWorkQueue &) = delete;
    HighscoreWorkQueue &operator=(const HighscoreWorkQueue &) = delete;

    template<typename Work, typename Done>
    void run(Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &>;
        auto result = std::make_shared<std::optional<Result>>();
        enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
    // A job whose result nobody needs.
    void run(std::function<void()> work);

    void finishAll();
    // Jobs asked for and not finished yet.
    qsizetype pending() const;

private:
    struct Job;
    void enqueue(std::function<void()> work, std::function<void()> done);
    void startNext();
    void finished(const std::shared_ptr<Job> &job);

    Worker *m_worker;
    QList<std::shared_ptr<Job>> m_waiting;
    std::shared_ptr<Job> m_running;
    // Cleared by the destructor; a callback of the worker that comes later finds it so.
    std::shared_ptr<HighscoreWorkQueue *> m_self;
};
