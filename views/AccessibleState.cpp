#include "AccessibleState.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>

namespace {

// The item whose interface Qt Quick is making for us right now: the factory
// leaves that one to Qt Quick's own factory.
QObject *g_creating = nullptr;

// Qt's interface stays in Qt's cache under its own id (the cache owns it and
// deletes it on its way down); the wrapper, inserted after it, is what the
// cache then gives for the item (Qt 6.4's cache keeps the later insert). The
// wrapper reaches Qt's interface through that id and has it deleted with itself.
class AccessibleItemState final : public QAccessibleInterface
{
public:
    AccessibleItemState(QQuickItem *item, QAccessible::Id inner) : m_item(item), m_inner(inner) {}

    ~AccessibleItemState() override
    {
        // Gone already when the cache, on its way down, deleted Qt's first.
        if (QAccessible::accessibleInterface(m_inner))
            QAccessible::deleteAccessibleInterface(m_inner);
    }

    bool isValid() const override
    {
        QAccessibleInterface *i = inner();
        return m_item && i && i->isValid();
    }
    QObject *object() const override { return m_item; }
    QWindow *window() const override { return call(&QAccessibleInterface::window); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->relations(match) : decltype(i->relations(match))();
    }
    QAccessibleInterface *focusChild() const override { return call(&QAccessibleInterface::focusChild); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->childAt(x, y) : nullptr;
    }
    QAccessibleInterface *parent() const override { return call(&QAccessibleInterface::parent); }
    QAccessibleInterface *child(int index) const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->child(index) : nullptr;
    }
    int childCount() const override { return call(&QAccessibleInterface::childCount); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->text(t) : QString();
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (QAccessibleInterface *i = inner())
            i->setText(t, text);
    }
    QRect rect() const override { return call(&QAccessibleInterface::rect); }
    QAccessible::Role role() const override
    {
        QAccessibleInterface *i = inner();
        return i ? i->role() : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessibleInterface *i = inner();
        QAccessible::State s = i ? i->state() : QAccessible::State();
        if (m_item && !m_item->isEnabled())
            s.disabled = true;
        return s;
    }
    QColor foregroundColor() const override { return call(&QAccessibleInterface::foregroundColor); }
    QColor backgroundColor() const override { return call(&QAccessibleInterface::backgroundColor); }

    // Actions, value, text and the rest are Qt's own: they act on the same item.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        QAccessibleInterface *i = inner();
        return i ? i->interface_cast(type) : nullptr;
    }
    void virtual_hook(int id, void *data) override
    {
        if (QAccessibleInterface *i = inner())
            i->virtual_hook(id, data);
    }

private:
    QAccessibleInterface *inner() const { return QAccessible::accessibleInterface(m_inner); }

    template<typename R>
    R call(R (QAccessibleInterface::*f)() const) const
    {
        QAccessibleInterface *i = inner();
        return i ? (i->*f)() : R();
    }

    QPointer<QQuickItem> m_item;
    QAccessible::Id m_inner;
};

QAccessibleInterface *itemStateFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || object == g_creating)
        return nullptr;
    // Not cached yet (the cache is asked first), so this makes and caches Qt's own.
    QObject *const outer = g_creating;
    g_creating = object;
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(object);
    g_creating = outer;
    if (!qtOwn)
        return nullptr; // not accessible, as Qt Quick decided
    return new AccessibleItemState(item, QAccessible::uniqueId(qtOwn));
}

} // namespace

void installAccessibleState()
{
    // Factories made later are asked first, so this one is asked before Qt
    // Quick's; installing the same factory again does nothing.
    QAccessible::installFactory(&itemStateFactory);
}
