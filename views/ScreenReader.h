#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What the views tell screen readers beyond the names of their items.
class ScreenReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Has a screen reader speak item's new name although the focus is
    // elsewhere, as a live region would. Qt 6.4 has no announcement event, and
    // screen readers on AT-SPI ignore a name change away from the focus; what
    // they do speak is a notification that is shown. So item takes the
    // Notification role, and each change of its name reports it shown anew.
    // An empty name is not announced.
    Q_INVOKABLE void announce(QQuickItem *item) const;
};
