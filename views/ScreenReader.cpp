#include "ScreenReader.h"

#include <QAccessible>
#include <QQuickItem>

void ScreenReader::announce(QQuickItem *item) const
{
    // Without a screen reader there is nobody to tell, and asking for the
    // item's interface would build one for nothing.
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    if (!iface || iface->text(QAccessible::Name).isEmpty())
        return;
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
