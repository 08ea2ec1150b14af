#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPalette>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

// Light or dark for every window of the game. The desktop's wish comes from
// the freedesktop "color-scheme" setting, read through the desktop portal's
// Settings interface and followed while the game runs (Qt 6.4 reads it
// nowhere); without a portal or a wish, the application palette decides.
class ColorScheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    // The application palette is itself dark.
    Q_PROPERTY(bool paletteDark READ isPaletteDark NOTIFY darkChanged)

public:
    // The values of org.freedesktop.appearance color-scheme.
    enum class Preference { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    // Over the session bus.
    explicit ColorScheme(QObject *parent = nullptr);
    // Over the given bus (tests bring a bus of their own).
    explicit ColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    // The process's one scheme, made at first use over the session bus.
    static ColorScheme *instance();
    static ColorScheme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool isDark() const;
    bool isPaletteDark() const { return m_paletteDark; }
    std::optional<Preference> portalPreference() const { return m_preference; }
    static bool isDarkPalette(const QPalette &palette);

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void portalSettingChanged(const QDBusMessage &message);

private:
    void readPortal();
    void setPreference(std::optional<Preference> preference);
    void update(const std::function<void()> &change);

    QDBusConnection m_bus;
    std::optional<Preference> m_preference;
    bool m_paletteDark = false;
};
