#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Work that must not hold up the GUI thread: it runs on a worker thread, and
// its result is handed to a callback on the GUI thread (the thread that called
// run) afterwards. The work must not touch GUI-thread objects; the callback
// may. Tests use a manual worker that runs work when they say.
class Worker
{
public:
    virtual ~Worker() = default;

    // Runs work() on a worker thread, then done(result) on the GUI thread.
    template<typename Work, typename Done>
    void run(Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &>;
        if constexpr (std::is_void_v<Result>) {
            start(std::move(work), std::move(done));
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            start([result, work = std::move(work)]() mutable { result->emplace(work()); },
                  [result, done = std::move(done)]() mutable { done(std::move(**result)); });
        }
    }

protected:
    // work on a worker thread; when it has returned, finished on the GUI thread.
    virtual void start(std::function<void()> work, std::function<void()> finished) = 0;
};

// The desktop worker: a pool of threads of its own; results come back through
// the GUI thread's event loop. Made and destroyed on the GUI thread; its
// destructor waits for work that has started.
class ThreadPoolWorker final : public QObject, public Worker
{
public:
    explicit ThreadPoolWorker(QObject *parent = nullptr);
    ~ThreadPoolWorker() override;

protected:
    void start(std::function<void()> work, std::function<void()> finished) override;

private:
    QThreadPool m_pool;
};
