/*
 * All names share the posted signal, and the lambda connected by observe compares the name itself,
 * so post returns after the matching handlers have run.
 */
#include "NotificationCenter.h"

void NotificationCenter::post(const QString &name)
{
    emit posted(name);
}

QMetaObject::Connection NotificationCenter::observe(const QString &name, QObject *context,
                                                    std::function<void()> handler)
{
    return connect(this, &NotificationCenter::posted, context,
                   [name, handler = std::move(handler)](const QString &posted) {
                       if (posted == name)
                           handler();
                   },
                   Qt::DirectConnection);
}
