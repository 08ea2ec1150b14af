#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

// The per-user key-value store, in QSettings' INI format. Reads are typed the
// way the game needs them: an absent key or a value that is not a number reads
// as 0, and a string read of an absent key yields no string.
//
// QSettings owns the file: it locks it, writes it atomically and takes up
// other processes' changes at every read. A change is written before the
// setter returns (a few milliseconds). What QSettings does not do is look
// before it opens: it would wait for ever on a pipe and read any file whole.
// So the item is checked first; one that is no regular file, is too large or
// cannot be read is left as it is, with a console line, and the game runs on
// what it read before (or on defaults), for the session only. A file that
// does not parse is set aside before the first change is written, as
// QSettings would drop what it did not understand.
class SettingsStore
{
public:
    static constexpr qint64 maxFileBytes = qint64(4) << 20;

    // The user's store ($XDG_CONFIG_HOME/Vendralo/Vendralo.ini).
    SettingsStore();
    // A store in a file of its own, for tests and tools.
    explicit SettingsStore(const QString &iniFile);
    ~SettingsStore();

    bool contains(const QString &key) const;
    qint64 integer(const QString &key) const;
    float floatValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    QVariant value(const QString &key) const;

    void setInteger(const QString &key, qint64 value) { change(key, QVariant(value)); }
    void setString(const QString &key, const QString &value) { change(key, QVariant(value)); }
    void remove(const QString &key) { change(key, std::nullopt); }

    // Takes up changes another process made to the file; every read does this too.
    void sync() { refresh(); }
    QString fileName() const { return m_path; }

private:
    void refresh() const;
    void open() const;
    QVariantMap allValues() const;
    void change(const QString &key, const std::optional<QVariant> &value);
    bool setAsideUnreadable() const;
    void report(const QString &line) const;

    // The store follows the user's file also on reads, hence mutable.
    QString m_path;
    mutable std::unique_ptr<QSettings> m_settings; // none while the item at the path is refused
    mutable QVariantMap m_session;                 // the values meanwhile
    mutable bool m_unreadable = false;             // the file did not parse as it was last read
    mutable std::pair<qint64, qint64> m_readAs{-1, -1}; // size and time QSettings compares
    bool m_writeFailing = false;                   // said on the console; quiet until a write works
    mutable QString m_lastReport;
};
