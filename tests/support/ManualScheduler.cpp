/*
 * Keeps posted functions in one queue and timed ones in a list of entries. advance empties the
 * queue, then repeatedly runs the earliest entry due by the target time, so work scheduled by a
 * callback can still run in the same call.
 */
#include "ManualScheduler.h"

#include <algorithm>

struct ManualScheduler::Entry final : ScheduledTask
{
    qint64 due = 0;
    qint64 interval = 0; // 0: once
    quint64 sequence = 0;
    bool active = true;
    std::function<void()> fn;

    void stop() override { active = false; }
    bool isActive() const override { return active; }
};

void ManualScheduler::post(std::function<void()> fn)
{
    m_posted.append(std::move(fn));
}

TaskHandle ManualScheduler::after(int ms, std::function<void()> fn)
{
    return schedule(ms, 0, std::move(fn));
}

TaskHandle ManualScheduler::repeating(int ms, std::function<void()> fn)
{
    // An interval of 0 would mean once, so a repeating task gets at least 1 ms.
    return schedule(ms, std::max(ms, 1), std::move(fn));
}

TaskHandle ManualScheduler::schedule(qint64 delay, qint64 interval, std::function<void()> fn)
{
    auto entry = std::make_shared<Entry>();
    entry->due = m_now + std::max<qint64>(delay, 0);
    entry->interval = interval;
    entry->sequence = m_sequence++;
    entry->fn = std::move(fn);
    m_entries.append(entry);
    return entry;
}

void ManualScheduler::runPosted()
{
    while (!m_posted.isEmpty()) {
        auto fn = m_posted.takeFirst();
        fn();
    }
}

void ManualScheduler::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    runPosted();
    for (;;) {
        m_entries.removeIf([](const std::shared_ptr<Entry> &e) { return !e->active; });
        std::shared_ptr<Entry> next;
        for (const auto &e : m_entries) {
            if (e->due <= target && (!next || e->due < next->due || (e->due == next->due && e->sequence < next->sequence)))
                next = e;
        }
        if (!next)
            break;
        // The clock stands at the due time during the callback, so delays started there count from
        // it.
        m_now = next->due;
        // Rescheduling comes before the call, so a stop from inside holds. Repeating every 400 ms,
        // advance(1000) from 0 runs at 400 and 800, leaving 1200 due.
        if (next->interval > 0) {
            next->due += next->interval;
            next->sequence = m_sequence++;
        } else {
            next->active = false;
        }
        auto fn = next->fn; // the entry may be stopped from inside
        fn();
        runPosted();
    }
    m_now = target;
}

int ManualScheduler::pendingCount() const
{
    // Stopped entries stay listed until advance removes them, so only active ones count.
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const std::shared_ptr<Entry> &e) { return e->active; }));
}
