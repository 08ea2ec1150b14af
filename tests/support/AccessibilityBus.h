#pragma once

#include <QProcess>
#include <QString>

// A session bus of the test's own with the AT-SPI bus launcher on it, as on a
// desktop where a screen reader runs. Both stop with the object.
class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // False, with error saying which part is missing, when either does not start.
    bool start(QString *error);
    // The session bus's address once it runs; empty before or without one.
    QString sessionAddress() const { return m_address; }

private:
    QProcess m_session;
    QProcess m_launcher;
    QString m_address;
};
