/*
 * Starts a message bus of its own, reads the address the daemon prints and passes it to the
 * accessibility launcher through the environment, so that the launcher joins this bus and not the
 * desktop's.
 */
#include "AccessibilityBus.h"

#include <QProcessEnvironment>

bool AccessibilityBus::start(QString *error)
{
    m_session.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_session.waitForStarted(5000) || !m_session.waitForReadyRead(5000)) {
        *error = QStringLiteral("no D-Bus session bus (dbus-daemon)");
        return false;
    }
    // The daemon ends the address with a newline, which must not end up in the environment value.
    m_address = QString::fromUtf8(m_session.readLine().trimmed());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_launcher.setProcessEnvironment(env);
    m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    if (!m_launcher.waitForStarted(5000)) {
        *error = QStringLiteral("no AT-SPI bus launcher (at-spi2-core)");
        return false;
    }
    return true;
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher goes first, while the bus it is connected to still runs.
    for (QProcess *process : {&m_launcher, &m_session}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
}
