#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// The per-user key-value store. Reads are typed the way the game needs them:
// an absent key or a value that is not a number reads as 0, and a string read
// of an absent key yields no string.
class SettingsStore
{
public:
    // The user's store (~/.config/Vendralo/Vendralo.conf).
    SettingsStore();
    // A store in a file of its own, for tests and tools.
    explicit SettingsStore(const QString &iniFile);

    bool contains(const QString &key) const;
    qint64 integer(const QString &key) const;
    float floatValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    QVariant value(const QString &key) const;

    void setInteger(const QString &key, qint64 value);
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);

    // Writes pending changes to disk; every setter already does this.
    void sync();
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
