/*
 * Alerts reach the lists only through a task posted to the scheduler; the text getters then read
 * the front alert, and changed() announces each new front or addition.
 */
#include "AlertQueue.h"

#include "Scheduler.h"

#include <QTextStream>

AlertQueue::AlertQueue(Scheduler *scheduler, QObject *parent) : QObject(parent), m_scheduler(scheduler) {}

void AlertQueue::enqueue(const Alert &alert)
{
    // Captured by value, because the caller's alert may be gone when the task runs.
    m_scheduler->post([this, alert] {
        m_shown.append(alert);
        m_history.append(alert);
        emit changed();
    });
}

QString AlertQueue::message() const
{
    return m_shown.isEmpty() ? QString() : m_shown.first().message;
}

QString AlertQueue::informativeText() const
{
    return m_shown.isEmpty() ? QString() : m_shown.first().informativeText;
}

QString AlertQueue::buttonText() const
{
    return m_shown.isEmpty() ? QString() : m_shown.first().buttonText;
}

void AlertQueue::dismiss()
{
    if (m_shown.isEmpty())
        return;
    m_shown.removeFirst();
    emit changed();
}
