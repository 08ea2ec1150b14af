#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <memory>

// A delayed or repeating action that can be stopped.
class ScheduledTask
{
public:
    virtual ~ScheduledTask() = default;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};
using TaskHandle = std::shared_ptr<ScheduledTask>;

// The main-thread run loop: queued work, delayed actions and repeating timers.
// The game never waits on a real clock directly, so tests can drive time.
class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // Runs fn after the current event has been handled.
    virtual void post(std::function<void()> fn) = 0;
    // Runs fn once, ms milliseconds from now.
    virtual TaskHandle after(int ms, std::function<void()> fn) = 0;
    // Runs fn every ms milliseconds until stopped. A late tick runs late; missed
    // ticks are not caught up.
    virtual TaskHandle repeating(int ms, std::function<void()> fn) = 0;
    // Milliseconds of a monotonic clock.
    virtual qint64 nowMs() const = 0;
};

// The desktop scheduler on QTimer, in the thread it was created in.
class QtScheduler final : public QObject, public Scheduler
{
public:
    explicit QtScheduler(QObject *parent = nullptr);
    void post(std::function<void()> fn) override;
    TaskHandle after(int ms, std::function<void()> fn) override;
    TaskHandle repeating(int ms, std::function<void()> fn) override;
    qint64 nowMs() const override;

private:
    TaskHandle start(int ms, bool repeat, std::function<void()> fn);
};
