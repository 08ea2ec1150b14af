#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <memory>
#include <optional>

class QSettings;

// The per-user key-value store, in QSettings' INI format. Reads are typed the
// way the game needs them: an absent key or a value that is not a number reads
// as 0, and a string read of an absent key yields no string.
//
// QSettings owns the file: it locks it, writes it atomically before the setter
// returns and, at each read, takes up other processes' changes. What it does
// not do is look before it opens: it would wait for ever on a pipe and read any
// file whole. So the item is checked first; one that is no regular file, is
// too large or cannot be read is left as it is, with a console line, and the
// game runs on what it read before (or on defaults), for the session only. A
// file that does not parse is set aside before the first change is written, as
// QSettings would drop what it did not understand.
class SettingsStore
{
public:
    static constexpr qint64 maxFileBytes = qint64(4) << 20;

    // A store in a file of its own, for tests and tools; empty: the user's
    // store ($XDG_CONFIG_HOME/Vendralo/Vendralo.ini).
    explicit SettingsStore(const QString &iniFile = QString());
    ~SettingsStore();

    bool contains(const QString &key) const;
    qint64 integer(const QString &key) const;
    float floatValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    QVariant value(const QString &key) const;

    void setInteger(const QString &key, qint64 value) { set({{key, QVariant(value)}}); }
    void setString(const QString &key, const QString &value) { set({{key, QVariant(value)}}); }
    void remove(const QString &key) { set({{key, QVariant()}}); }
    // Several changes in one write; an invalid value removes its key.
    void set(QVariantMap changes);

    QString fileName() const { return m_path; }

private:
    bool refresh() const;
    void open() const;
    void noteUnreadable() const;
    QVariantMap allValues() const;

    // The store follows the user's file also on reads, hence mutable.
    QString m_path;
    mutable std::unique_ptr<QSettings> m_settings; // none while the item at the path is refused
    mutable QVariantMap m_session;                 // the values meanwhile
    mutable std::optional<std::pair<qint64, QDateTime>> m_unreadableAs; // size and time of a file that did not parse
    bool m_writeFailing = false; // said on the console; quiet until a write works
    mutable QString m_lastReport; // the console line on the refused item; empty while none is
};
