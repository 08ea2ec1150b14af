#include "Worker.h"

#include <QMetaObject>

ThreadPoolWorker::ThreadPoolWorker(QObject *parent) : QObject(parent)
{
}

ThreadPoolWorker::~ThreadPoolWorker()
{
    m_pool.clear(); // what has not started yet never will
    m_pool.waitForDone();
}

void ThreadPoolWorker::start(std::function<void()> work, std::function<void()> finished)
{
    // The destructor waits for every started work, so `this` outlives it.
    m_pool.start([this, work = std::move(work), finished = std::move(finished)]() mutable {
        work();
        // Queued to this object: the callback runs on the GUI thread, and not
        // at all once the worker is gone.
        QMetaObject::invokeMethod(this, std::move(finished), Qt::QueuedConnection);
    });
}
