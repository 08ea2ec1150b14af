#pragma once

#include "Scheduler.h"

#include <QList>

// A scheduler whose clock only moves when the test says so.
class ManualScheduler final : public Scheduler
{
public:
    void post(std::function<void()> fn) override;
    TaskHandle after(int ms, std::function<void()> fn) override;
    TaskHandle repeating(int ms, std::function<void()> fn) override;
    qint64 nowMs() const override { return m_now; }

    // Runs everything posted so far (and what that posts in turn).
    void runPosted();
    // Moves the clock forward, running due actions in time order, and posted work after each.
    void advance(qint64 ms);
    // Delayed and repeating actions still waiting.
    int pendingCount() const;

private:
    struct Entry;
    TaskHandle schedule(qint64 delay, qint64 interval, std::function<void()> fn);

    qint64 m_now = 0;
    quint64 m_sequence = 0;
    QList<std::function<void()>> m_posted;
    QList<std::shared_ptr<Entry>> m_entries;
};
