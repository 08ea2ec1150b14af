/*
 * Starts the game once per data row with a chosen set of locale variables and looks for the
 * expected start panel text among the names on the accessibility bus. The expected text comes from
 * startPanelText(), so no translation is spelled out here. initTestCase() has to bring up the X
 * session and the bus first: each run hands the bus address to the game, and accessibility()
 * connects through the same address. accessibleNames() then walks the tree with childrenOf() and
 * nameOf(), again and again until the text appears or the time is up.
 */
#include "AccessibilityBus.h"
#include "GameProcess.h"
#include "Localization.h"
#include "X11Session.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <memory>

// The build tree's game started with the language of a desktop in its
// environment: the start panel speaks that language. What the panel says is
// read from outside, as a screen reader reads it, over AT-SPI.
namespace {

const QString atspiAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// An object on the bus needs both parts: a path is unique only within its service.
struct Node
{
    QString service;
    QString path;
};

QList<Node> childrenOf(QDBusConnection &bus, const Node &node)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, atspiAccessible,
                                                             QStringLiteral("GetChildren"));
    // An error, a timeout or an empty reply gives no children, so the walk treats such a node as a
    // leaf and goes on.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    QList<Node> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    // The reply is an array of (service, path) structures, which is taken apart by hand; the reads
    // must keep that order.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

QString nameOf(QDBusConnection &bus, const Node &node)
{
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    // Get takes the interface first, then the property.
    call << atspiAccessible << QStringLiteral("Name");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    // Get wraps the value in a D-Bus variant, hence the two steps to reach the string.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

// Every accessible name of the applications on the bus.
QStringList accessibleNames(QDBusConnection &bus)
{
    QStringList names;
    QSet<QString> seen;
    QList<Node> pending = childrenOf(bus, {QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")});
    // Breadth first. The limit of 5000 visited nodes ends the walk even if the tree keeps growing,
    // as each node costs two blocking calls.
    while (!pending.isEmpty() && seen.size() < 5000) {
        const Node node = pending.takeFirst();
        // AT-SPI's null path stands for no object. The key joins service and path, since two
        // applications may use the same path; it also stops the walk from going round in a cycle.
        if (node.path == QLatin1StringView("/org/a11y/atspi/null") || seen.contains(node.service + node.path))
            continue;
        seen.insert(node.service + node.path);
        names.append(nameOf(bus, node));
        pending.append(childrenOf(bus, node));
    }
    return names;
}

QString startPanelText(const char *language)
{
    Localization::install(QLocale(QString::fromLatin1(language)));
    // qtTrId() returns the id itself when it finds no translation. With none loaded, all three
    // languages would give "enter_name", and the set in initTestCase() would hold 1 text instead
    // of 3.
    const QString text = qtTrId("enter_name");
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    return text;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    X11Session m_x;
    AccessibilityBus m_bus;
    // Connection name, empty until a connection has succeeded; after a failure the next row
    // therefore asks again.
    QString m_accessibility;

    // The accessibility bus, once the launcher has it up.
    QDBusConnection accessibility()
    {
        if (!m_accessibility.isEmpty())
            return QDBusConnection(m_accessibility);
        QDBusConnection session = QDBusConnection::connectToBus(m_bus.sessionAddress(), QStringLiteral("test-session"));
        // The session bus only tells where the accessibility bus is; the tree itself is read over
        // a second connection.
        const QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusReply<QString> address = session.call(ask, QDBus::Block, 5000);
        // No connection of this name is ever opened, so the caller gets one whose isConnected() is
        // false.
        if (!address.isValid() || address.value().isEmpty())
            return QDBusConnection(QStringLiteral("none"));
        QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("test-accessibility"));
        if (bus.isConnected())
            m_accessibility = QStringLiteral("test-accessibility");
        return bus;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_x.start(QSize(1280, 800), false, &error), qPrintable(error));
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        // The languages differ, or the test could not tell them apart.
        QCOMPARE(QSet<QString>({startPanelText("en"), startPanelText("de"), startPanelText("fr")}).size(), 3);
    }

    void startPanelSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value; every other of the four unset
        QTest::addColumn<QString>("language");
        // LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG, as the README says.
        QTest::newRow("LANGUAGE before the rest")
            << QStringList{"LANGUAGE=de", "LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=fr_FR.UTF-8"} << "de";
        QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
            << QStringList{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"} << "de";
        QTest::newRow("LANG alone") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
        // "pt" is passed over and "fr" taken, although LANG names German.
        QTest::newRow("first listed language the game speaks")
            << QStringList{"LANGUAGE=pt:fr", "LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("any other language shows English") << QStringList{"LANG=sv_SE.UTF-8"} << "en";
    }

    void startPanelSpeaksTheDesktopsLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        // Compared with whole accessible names, not with parts of them.
        const QString expected = startPanelText(qPrintable(language));
        auto run = startGame(m_x, QStringLiteral(VENDRALO_GAME), {}, [&](GameProcess &, QProcessEnvironment &env) {
            // All four go first: a LANGUAGE already in env would otherwise win over the row that
            // sets LANG alone.
            for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                env.remove(QLatin1String(name));
            // Split at the first equals sign: "LANG=fr_FR.UTF-8" becomes LANG and fr_FR.UTF-8.
            for (const QString &setting : std::as_const(environment))
                env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.sessionAddress());
            // Qt otherwise keeps its accessibility bridge off until the desktop reports an
            // assistive tool.
            env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        });
        QVERIFY(run->process.waitForStarted(20000));
        QVERIFY(drawnMainWindow(m_x, *run));
        QDBusConnection bus = accessibility();
        QVERIFY2(bus.isConnected(), "no accessibility bus");
        // Declared outside the retry so that the failure message can list the names last seen.
        QStringList names;
        // Generous: the bridge registers the window a moment after it is drawn.
        QTRY_VERIFY2_WITH_TIMEOUT((names = accessibleNames(bus)).contains(expected),
                                  qPrintable(QStringLiteral("\"%1\" not among: %2").arg(expected, names.join(QStringLiteral(" | ")))),
                                  30000);
        // The game must be gone before the next row, or its names could still be found on the
        // shared bus.
        run->process.terminate();
        QVERIFY(run->process.waitForFinished(20000));
    }
};

int main(int argc, char *argv[])
{
    // No GUI application: the X session starts only in initTestCase(), and the windows belong to
    // the game's own process.
    QCoreApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
