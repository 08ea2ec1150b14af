/*
 * Combines the portal's color-scheme value and the lightness of the application palette into one
 * dark-or-light answer. Portal values arrive through an asynchronous Read, made at construction
 * and again when the portal's name gains an owner, and through SettingChanged signals; palette
 * values arrive through an event filter on the application. After construction both kinds are
 * stored through update(), which emits darkChanged only if a visible answer changed. The
 * application object must exist first, since the constructor installs its filter there.
 */
#include "ColorScheme.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Read answers a variant that older portals wrap once more.
std::optional<ColorScheme::Preference> preferenceFrom(QVariant value)
{
    // Unwraps to any depth: a 1 inside two D-Bus variants comes out as the plain number 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint number = value.toUInt(&ok);
    // The range check keeps the cast within the enum; a 3 or a text that is no number counts as no
    // preference at all.
    if (!ok || number > 2)
        return std::nullopt;
    return ColorScheme::Preference(number);
}

} // namespace

ColorScheme::ColorScheme(QObject *parent) : ColorScheme(QDBusConnection::sessionBus(), parent) {}

ColorScheme::ColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_paletteDark(isDarkPalette(QGuiApplication::palette()))
{
    qApp->installEventFilter(this);
    if (!m_bus.isConnected())
        return;
    // From whoever holds the portal's name now or later: the path and the
    // interface say it is the portal.
    m_bus.connect(QString(), portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(portalSettingChanged(QDBusMessage)));
    // A portal that starts later (or again) is asked then; none is started for us.
    auto *watcher = new QDBusServiceWatcher(portalService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                // An empty owner means the portal has left the bus, so its last wish is dropped
                // and the palette decides again.
                if (owner.isEmpty())
                    setPreference(std::nullopt);
                else
                    readPortal();
            });
    readPortal();
}

ColorScheme *ColorScheme::instance()
{
    static ColorScheme *scheme = new ColorScheme(qApp);
    return scheme;
}

ColorScheme *ColorScheme::create(QQmlEngine *, QJSEngine *)
{
    ColorScheme *scheme = instance();
    // Without this the QML engine would own the singleton and delete it, while instance() goes on
    // handing out the same pointer.
    QQmlEngine::setObjectOwnership(scheme, QQmlEngine::CppOwnership);
    return scheme;
}

bool ColorScheme::isDark() const
{
    if (m_preference == Preference::PreferDark)
        return true;
    if (m_preference == Preference::PreferLight)
        return false;
    // Reached without a portal value and with NoPreference alike.
    return m_paletteDark;
}

bool ColorScheme::isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

void ColorScheme::readPortal()
{
    // Checking for an owner first keeps the call below from starting the portal through D-Bus
    // activation.
    const QDBusConnectionInterface *names = m_bus.interface();
    if (!names || !names->isServiceRegistered(portalService))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << appearance << colorSchemeKey;
    // Not waited for: a portal that hangs must not hold up the window.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // Deleted later because the watcher is still emitting this signal. An error or the 2000 ms
        // timeout leaves the preference unchanged, whereas a reply with an unusable value clears
        // it.
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            setPreference(preferenceFrom(reply.arguments().constFirst()));
    });
}

void ColorScheme::portalSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signal reports other settings too, so namespace and key must both match before the third
    // argument is used.
    if (arguments.size() == 3 && arguments.at(0).toString() == appearance && arguments.at(1).toString() == colorSchemeKey)
        setPreference(preferenceFrom(arguments.at(2)));
}

void ColorScheme::update(const std::function<void()> &change)
{
    // Both answers are taken before change() overwrites their source. The palette is compared
    // separately because paletteDark shares the signal: under PreferLight, a palette turning dark
    // leaves isDark() false but must still be announced.
    const bool wasDark = isDark();
    const bool wasPaletteDark = m_paletteDark;
    change();
    if (wasDark != isDark() || wasPaletteDark != m_paletteDark)
        emit darkChanged();
}

void ColorScheme::setPreference(std::optional<Preference> preference)
{
    update([&] { m_preference = preference; });
}

bool ColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        update([this] { m_paletteDark = isDarkPalette(QGuiApplication::palette()); });
    return QObject::eventFilter(watched, event);
}
