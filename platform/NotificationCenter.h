#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Named announcements without payload, delivered synchronously to every
// observer in the posting thread.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void post(const QString &name);
    // Calls handler for every post of name while context lives.
    QMetaObject::Connection observe(const QString &name, QObject *context, std::function<void()> handler);

signals:
    void posted(const QString &name);
};

namespace Notifications {
inline const QString gameStatusChanged = QStringLiteral("GameStatusChangedNotification");
inline const QString gameLayoutChanged = QStringLiteral("gameLayoutChanged");
}
