#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Scheduler;

struct Alert
{
    QString message;
    QString informativeText; // empty: none
    QString buttonText;
};

// Warning alerts, queued to appear after the current event, shown one after
// the other in the order queued. The window shows the front one modally and
// calls dismiss() when its button is pressed.
class AlertQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString informativeText READ informativeText NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
public:
    explicit AlertQueue(Scheduler *scheduler, QObject *parent = nullptr);

    void enqueue(const Alert &alert);
    bool hasAlert() const { return !m_shown.isEmpty(); }
    // The front alert's; empty while there is none.
    QString message() const { return m_shown.value(0).message; }
    QString informativeText() const { return m_shown.value(0).informativeText; }
    QString buttonText() const { return m_shown.value(0).buttonText; }
    // Every alert that ever appeared, in order.
    const QList<Alert> &history() const { return m_history; }

    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    Scheduler *m_scheduler;
    QList<Alert> m_shown;
    QList<Alert> m_history;
};
