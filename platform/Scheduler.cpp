/*
 * Runs callbacks through the event loop of the scheduler's thread: each delayed or repeating
 * action gets its own QTimer, owned by the scheduler, while the returned handle merely watches it.
 */
#include "Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class TimerTask final : public ScheduledTask
{
public:
    explicit TimerTask(QTimer *timer) : m_timer(timer) {}
    // Dropping the handle leaves the timer running.
    ~TimerTask() override = default;
    void stop() override
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
    }
    bool isActive() const override { return m_timer && m_timer->isActive(); }

private:
    // Turns null once the timer is deleted, so an old handle can still be stopped or queried.
    QPointer<QTimer> m_timer;
};

QElapsedTimer &monotonic()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

} // namespace

QtScheduler::QtScheduler(QObject *parent) : QObject(parent)
{
    // Starts the shared clock, so nowMs() counts from the first scheduler's construction.
    monotonic();
}

void QtScheduler::post(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

TaskHandle QtScheduler::after(int ms, std::function<void()> fn)
{
    return start(ms, false, std::move(fn));
}

TaskHandle QtScheduler::repeating(int ms, std::function<void()> fn)
{
    return start(ms, true, std::move(fn));
}

TaskHandle QtScheduler::start(int ms, bool repeat, std::function<void()> fn)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [timer, repeat, fn = std::move(fn)] {
        // Deletion is deferred because the timer's connection holds fn, which runs next.
        if (!repeat)
            timer->deleteLater();
        fn();
    });
    timer->start(ms);
    return std::make_shared<TimerTask>(timer);
}

qint64 QtScheduler::nowMs() const
{
    return monotonic().elapsed();
}
