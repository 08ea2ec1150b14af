/*
 * Holds each alert back until the scheduler runs the posted call; dismissing takes the front one
 * off the shown list but leaves it in the history.
 */
#include "AlertQueue.h"

#include "Scheduler.h"

AlertQueue::AlertQueue(Scheduler *scheduler, QObject *parent) : QObject(parent), m_scheduler(scheduler) {}

void AlertQueue::enqueue(const Alert &alert)
{
    m_scheduler->post([this, alert] {
        m_shown.append(alert);
        m_history.append(alert);
        emit changed();
    });
}

void AlertQueue::dismiss()
{
    if (m_shown.isEmpty())
        return;
    m_shown.removeFirst();
    emit changed();
}
