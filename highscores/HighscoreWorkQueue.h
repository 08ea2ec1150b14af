#pragma once

#include "Worker.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The highscore file's work, one job after the other on the worker's serial
// mode: a reload asked for after a store reads the file with the stored
// result in it, and a reset removes the file only after the stores asked for
// before it. Each job's result reaches its callback on the GUI thread, in the
// order the jobs were asked for. Without a worker each job runs at once on
// the calling thread.
//
// finishAll() is for quitting: every job not yet done is done, so that no
// result is lost; the callbacks of those jobs are not called. The destructor
// does the same.
class HighscoreWorkQueue
{
public:
    explicit HighscoreWorkQueue(Worker *worker) : m_serial(worker) {}

    template<typename Work, typename Done>
    void run(Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &>;
        auto result = std::make_shared<std::optional<Result>>();
        enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
    // A job whose result nobody needs.
    void run(std::function<void()> work) { enqueue(std::move(work), [] {}); }

    void finishAll() { m_serial.finishAll(); }
    // Jobs asked for and not finished yet.
    qsizetype pending() const { return m_serial.pending(); }

private:
    void enqueue(std::function<void()> work, std::function<void()> done);

    SerialWork m_serial;
};
